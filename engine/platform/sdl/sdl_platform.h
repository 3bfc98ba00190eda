// The desktop shell: one SDL2 window showing the director's frame buffer, the mouse as the one
// finger, Escape and Backspace as the back key, and real sound.
//
//   eng::SdlPlatform platform;
//   platform.open("Quillmere");
//   ... start-up: first scene, music ...
//   platform.run({.onBackground = ..., .onForeground = ...});
//
// The frame buffer (design resolution, premultiplied RGBA) is stretched over the whole window,
// each axis on its own, like the director's view-to-world conversion. Touches are reported in
// view coordinates: window pixels, origin top left.
#pragma once

#include <functional>
#include <string>

#include "base/geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

struct AppCallbacks {
  // The window was minimised or hidden: the app stops the frame loop (and pauses its music).
  // Without a handler the platform stops the director's loop itself.
  std::function<void()> onBackground;
  // The window is back: the app restarts the frame loop.
  std::function<void()> onForeground;
};

struct WindowOptions {
  // Window size in pixels; zero picks 3:4 at 90% of the display's usable height.
  int width = 0, height = 0;
  // Opens the sound device (falling back to silent recording when there is none).
  bool audio = true;
};

class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Opens the window and tells the director its size. False (with a warning) when SDL has no
  // video; the caller decides whether to go on without a window.
  bool open(const std::string& title, const WindowOptions& options = {});
  bool isOpen() const { return window_ != nullptr; }

  // Runs frames on real time until the director ends or the window is closed.
  void run(const AppCallbacks& app = {});

  // Drawn over the game after each frame: the renderer and the window's size in pixels. The host's
  // desktop stand-ins (banner strip, ad cards) draw here.
  using Overlay = std::function<void(SDL_Renderer* renderer, int width, int height)>;
  void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }
  // Sees every left click first, in window pixels; returning true keeps the click (its drag and
  // release too) from the game.
  using ClickFilter = std::function<bool(int x, int y)>;
  void setClickFilter(ClickFilter filter) { clickFilter_ = std::move(filter); }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The window's size in pixels (the director's view size).
  Size windowSize() const;
  bool isFullscreen() const;
  void toggleFullscreen();

 private:
  void handle(const SDL_Event& e, const AppCallbacks& app);
  void goBackground(const AppCallbacks& app);
  void goForeground(const AppCallbacks& app);
  void present();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  bool vsync_ = false;
  bool audioOpened_ = false;
  bool quit_ = false;
  bool background_ = false;
  bool fingerDown_ = false;  // the left button is down and the game has the touch
  bool clickKept_ = false;   // the left button is down and the click filter kept it
  Vec2 lastMouse_;
  Overlay overlay_;
  ClickFilter clickFilter_;
};

}  // namespace eng
