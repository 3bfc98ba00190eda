// The desktop shell: one SDL2 window showing the director's frame buffer, the mouse as the one
// finger, Escape and Backspace as the back key, and real sound.
//
//   eng::SdlPlatform platform;
//   platform.open("Quillmere");
//   ... start-up: first scene, music ...
//   platform.run({.onBackground = ..., .onForeground = ...});
//
// The frame buffer (design resolution, premultiplied RGBA) is shown as large as the window allows
// with its own shape, centred between bars (a letterbox). The director's view is that picture:
// touches are reported in picture pixels, origin top left, and a press on a bar touches nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_scaler.h"
#include "render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

struct AppCallbacks {
  // The window was minimised, hidden or lost the focus: the app stops the frame loop (and
  // pauses its sound). The touch in progress has been cancelled by then. Without a handler the
  // platform stops the director's loop itself.
  std::function<void()> onBackground;
  // The window is back (shown, restored or focused again): the app restarts the frame loop.
  std::function<void()> onForeground;
};

struct WindowOptions {
  // Window size in pixels; zero picks 3:4 at 90% of the display's usable height.
  int width = 0, height = 0;
  // Opens the sound device (falling back to silent recording when there is none).
  bool audio = true;
  // The colour of the bars beside or above the picture when the window has another shape.
  uint8_t barRed = 0, barGreen = 0, barBlue = 0;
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

  // Drawn over the game after each frame: the renderer and the game picture's place in the
  // window, in window pixels (the renderer is scaled so that they are its units). The host's
  // desktop stand-ins (banner strip, ad cards) draw here.
  using Overlay = std::function<void(SDL_Renderer* renderer, const Letterbox& picture)>;
  // `look` names what the overlay would draw now (called once a frame, before any drawing): while
  // neither it nor the game's frame changes, the window is left as it stands. Without one the
  // window is presented anew every frame.
  using OverlayLook = std::function<std::string()>;
  void setOverlay(Overlay overlay, OverlayLook look = {}) {
    overlay_ = std::move(overlay);
    overlayLook_ = std::move(look);
    stale_ = true;
  }
  // Sees every left click on the picture first, in picture pixels; returning true keeps the
  // click (its drag and release too) from the game.
  using ClickFilter = std::function<bool(int x, int y)>;
  void setClickFilter(ClickFilter filter) { clickFilter_ = std::move(filter); }
  // Sees every press of the back key (Escape, Backspace) first; returning true keeps it and its
  // release from the game (a card over the game answers it).
  using BackKeyFilter = std::function<bool()>;
  void setBackKeyFilter(BackKeyFilter filter) { backKeyFilter_ = std::move(filter); }

  // Shows the director's frame buffer now: what run() does after each frame (a loop of one's
  // own, a benchmark). Only the rows the director redrew since the last call are uploaded.
  // Nothing is drawn when neither the frame nor the overlay changed since the last present (the
  // window keeps its picture); true when the window was presented anew.
  bool presentFrame() { return present(); }
  // Off: every frame uploads the whole frame buffer (the old way; comparisons).
  void setUploadChangedRowsOnly(bool on) { changedRowsOnly_ = on; }
  // Off: the frame is uploaded as it is (RGBA) and SDL converts it to the window's format at
  // every present, and every frame is presented, changed or not (the old way; comparisons).
  void setPresentInWindowFormat(bool on);
  // The pixel format of the texture the frame is uploaded into (SDL_PIXELFORMAT_...).
  uint32_t textureFormat() const { return textureFormat_; }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The window's size in pixels.
  Size windowSize() const;
  // Where the game picture lies in the window (its size is the director's view size).
  Letterbox picture() const { return picture_; }
  // The window's icon: a picture with straight or premultiplied alpha (`premultiplied` says).
  void setIcon(int width, int height, const uint32_t* rgba, bool premultiplied);
  bool isFullscreen() const;
  void toggleFullscreen();

 private:
  void handle(const SDL_Event& e, const AppCallbacks& app);
  void goBackground(const AppCallbacks& app);
  void goForeground(const AppCallbacks& app);
  bool present();
  void relayout();
  void upload(const Image& frame, const RectI& box);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  uint32_t textureFormat_ = 0;
  bool windowFormat_ = true;  // the texture is in the window's format, unchanged frames skipped
  bool stale_ = true;         // the window must be presented anew (exposed, resized, reset)
  std::string lastLook_;      // the overlay's look at the last present
  Letterbox presented_;       // the picture's place at the last present
  bool scaled_ = false;       // the texture has the picture's size: the frame is scaled here
  PictureScaler scaler_;
  std::vector<RectI> changedBoxes_;
  bool vsync_ = false;
  bool changedRowsOnly_ = true;
  bool reupload_ = false;  // the renderer lost its textures' contents
  bool audioOpened_ = false;
  bool quit_ = false;
  bool background_ = false;
  bool fingerDown_ = false;  // the left button is down and the game has the touch
  bool clickKept_ = false;   // the left button is down and the click filter kept it
  bool backKept_ = false;    // the back key is down and the back-key filter kept it
  Vec2 lastMouse_;           // picture pixels
  struct {
    int x = 0, y = 0, w = 0, h = 0;
  } windowed_;  // the window's place before full screen
  Letterbox picture_;
  uint8_t bar_[3] = {0, 0, 0};
  Overlay overlay_;
  OverlayLook overlayLook_;
  ClickFilter clickFilter_;
  BackKeyFilter backKeyFilter_;
};

}  // namespace eng
