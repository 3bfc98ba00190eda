#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "audio/audio.h"
#include "audio/sdl/sdl_audio.h"
#include "base/log.h"
#include "input/touch.h"
#include "resources/png.h"
#include "scene/capture.h"
#include "scene/director.h"

namespace eng {
namespace {

constexpr int kFingerId = 0;
// After a slow frame the game catches up at most this many frames (undrawn) before it gives the
// lost time up; a stall (a debugger, a suspended laptop) must not fast-forward the game.
constexpr int kMaxCatchUp = 4;

bool isBackKey(SDL_Keycode k) {
  return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK;
}

// 3:4 at 90% of the usable height, narrower if the display is narrow.
void fitToDisplay(int& w, int& h) {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) {
    w = 600;
    h = 800;
    return;
  }
  h = r.h * 9 / 10;
  w = h * 3 / 4;
  if (w > r.w * 9 / 10) {
    w = r.w * 9 / 10;
    h = w * 4 / 3;
  }
}

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  // The sound device closes first, while SDL is still there.
  if (audioOpened_) Audio::shared().setBackend(nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

bool SdlPlatform::open(const std::string& title, const WindowOptions& options) {
  if (window_) return true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    warn("no window: SDL video cannot start (%s)", SDL_GetError());
    return false;
  }
  const SurfaceFormat& f = Director::instance().surfaceFormat();
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, f.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, f.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, f.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, f.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, f.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, f.stencil);
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) fitToDisplay(w, h);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    warn("no window: %s", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    warn("no window: no renderer (%s)", SDL_GetError());
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_RendererInfo info;
  vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);

  // Opening a window on X11 reports it shown, hidden and shown again; that is not the app going
  // to the background. The window is up by now, so those reports are dropped.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  bar_[0] = options.barRed;
  bar_[1] = options.barGreen;
  bar_[2] = options.barBlue;
  relayout();
  Director::instance().createView(title);
  if (options.audio) {
    installSdlAudio();
    audioOpened_ = true;
  }
  return true;
}

void SdlPlatform::relayout() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Letterbox fitted = Letterbox::fit(w, h, Director::instance().designResolution());
  if (fitted.w <= 0) return;  // a window of no size keeps the last picture
  picture_ = fitted;
  Director::instance().setViewSize(
      {static_cast<float>(picture_.w), static_cast<float>(picture_.h)});
}

void SdlPlatform::setIcon(int width, int height, const uint32_t* rgba, bool premultiplied) {
  if (!window_ || width <= 0 || height <= 0 || !rgba) return;
  std::vector<uint32_t> straight(rgba, rgba + static_cast<std::size_t>(width) * height);
  if (premultiplied)
    for (uint32_t& p : straight) p = unpremultiplyPixel(p);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    warn("window icon not set: %s", SDL_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, s);  // SDL keeps its own copy
  SDL_FreeSurface(s);
}

Size SdlPlatform::windowSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

bool SdlPlatform::isFullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlPlatform::toggleFullscreen() {
  if (!window_) return;
  if (isFullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  } else {
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    // Without a window manager nobody resizes the window for full screen: SDL would report the
    // display's size while the window kept its own, and the picture would be laid out beside
    // it. Covering the display first does what a window manager does (and changes nothing
    // under one).
    SDL_Rect display;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0) {
      SDL_SetWindowPosition(window_, display.x, display.y);
      SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  relayout();
}

void SdlPlatform::goBackground(const AppCallbacks& app) {
  if (background_) return;
  background_ = true;
  // A finger on the glass when the app leaves is lost, as on a phone: the screen hears the
  // cancel now, before the loop stops, and a button released elsewhere is never waited for.
  Director::instance().eventDispatcher().cancelAllTouches();
  fingerDown_ = false;
  clickKept_ = false;
  if (app.onBackground) {
    app.onBackground();
  } else {
    Director::instance().stopLoop();
  }
}

void SdlPlatform::goForeground(const AppCallbacks& app) {
  if (!background_) return;
  background_ = false;
  if (app.onForeground) {
    app.onForeground();
  } else {
    Director::instance().startLoop();
  }
}

void SdlPlatform::handle(const SDL_Event& e, const AppCallbacks& app) {
  EventDispatcher& input = Director::instance().eventDispatcher();
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      goBackground(app);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      goForeground(app);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      reupload_ = true;
      stale_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          relayout();
          stale_ = true;
          break;
        // Another window taking the keyboard is the app leaving too: the button held over the
        // game may be released over that window, where the game never hears of it.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_LOST:
          goBackground(app);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          stale_ = true;
          goForeground(app);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          // An uncovered window shows its last frame again: at once while paused, else with the
          // next frame.
          stale_ = true;
          if (background_) present();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT || fingerDown_ || clickKept_) break;
      // A press on a bar touches nothing (and starts no drag).
      auto at = picture_.press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (!at) break;
      lastMouse_ = *at;
      if (clickFilter_ &&
          clickFilter_(static_cast<int>(lastMouse_.x), static_cast<int>(lastMouse_.y))) {
        clickKept_ = true;
      } else {
        fingerDown_ = true;
        input.queueTouch(TouchPhase::Began, kFingerId, lastMouse_);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (!fingerDown_) break;
      lastMouse_ = picture_.drag({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      input.queueTouch(TouchPhase::Moved, kFingerId, lastMouse_);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (fingerDown_) {
        lastMouse_ =
            picture_.drag({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        input.queueTouch(TouchPhase::Ended, kFingerId, lastMouse_);
      }
      fingerDown_ = false;
      clickKept_ = false;
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (isBackKey(e.key.keysym.sym)) {
        backKept_ = backKeyFilter_ && backKeyFilter_();
        if (!backKept_) input.queueKey(KeyCode::Back, true);
      }
      if (e.key.keysym.sym == SDLK_F11) toggleFullscreen();
      break;
    case SDL_KEYUP:
      if (isBackKey(e.key.keysym.sym) && !std::exchange(backKept_, false))
        input.queueKey(KeyCode::Back, false);
      break;
    default:
      break;
  }
}

void SdlPlatform::setPresentInWindowFormat(bool on) {
  if (windowFormat_ == on) return;
  windowFormat_ = on;
  // The texture is made anew in the other format at the next present.
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  stale_ = true;
}

namespace {

// The window's own 32-bit format where the renderer can make textures in it, so that showing the
// frame is a plain copy; else the frame's RGBA, converted by SDL at every present.
uint32_t textureFormatFor(SDL_Window* window, SDL_Renderer* renderer) {
  const Uint32 wanted = SDL_GetWindowPixelFormat(window);
  SDL_RendererInfo info{};
  if (wanted == SDL_PIXELFORMAT_UNKNOWN || SDL_ISPIXELFORMAT_INDEXED(wanted) ||
      SDL_BYTESPERPIXEL(wanted) != 4 || SDL_GetRendererInfo(renderer, &info) != 0)
    return SDL_PIXELFORMAT_RGBA32;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == wanted) return wanted;
  return SDL_PIXELFORMAT_RGBA32;
}

// Bytes R, G, B, A to the 32-bit words 0xXXRRGGBB (SDL's ARGB8888 and RGB888), row by row.
void rgbaToXrgb(const uint32_t* src, int srcPitch, void* dst, int dstPitch, int w, int h) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* s = src + static_cast<std::size_t>(y) * (srcPitch / 4);
    uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst) +
                                              static_cast<std::size_t>(y) * dstPitch);
    for (int x = 0; x < w; ++x) {
      const uint8_t* b = reinterpret_cast<const uint8_t*>(s + x);
      d[x] = 0xff000000u | (uint32_t{b[0]} << 16) | (uint32_t{b[1]} << 8) | b[2];
    }
  }
}

}  // namespace

void SdlPlatform::upload(const Image& frame, const RectI& box) {
  if (box.w <= 0 || box.h <= 0) return;
  if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
    const SDL_Rect rows{0, box.y, frame.width, box.h};
    SDL_UpdateTexture(texture_, &rows, frame.row(box.y), frame.width * 4);
    return;
  }
  const RectI part = scaled_ ? scaler_.reach(box) : RectI{0, box.y, frame.width, box.h};
  if (part.w <= 0 || part.h <= 0) return;
  const SDL_Rect rect{part.x, part.y, part.w, part.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return;
  if (scaled_)
    scaler_.scale(frame, part, pixels, pitch);
  else if (textureFormat_ == SDL_PIXELFORMAT_ARGB8888 || textureFormat_ == SDL_PIXELFORMAT_RGB888)
    rgbaToXrgb(frame.row(part.y), frame.width * 4, pixels, pitch, part.w, part.h);
  else
    SDL_ConvertPixels(part.w, part.h, SDL_PIXELFORMAT_RGBA32, frame.row(part.y), frame.width * 4,
                      textureFormat_, pixels, pitch);
  SDL_UnlockTexture(texture_);
}

bool SdlPlatform::present() {
  const Image& frame = Director::instance().frameBuffer();
  // The picture in renderer pixels (more than window pixels on a high-density display).
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const double sx = ww > 0 ? static_cast<double>(ow) / ww : 1.0,
               sy = wh > 0 ? static_cast<double>(oh) / wh : 1.0;
  const SDL_Rect dest{static_cast<int>(std::lround(picture_.x * sx)),
                      static_cast<int>(std::lround(picture_.y * sy)),
                      static_cast<int>(std::lround(picture_.w * sx)),
                      static_cast<int>(std::lround(picture_.h * sy))};
  // What was redrawn since the last upload (the whole frame after a whole redraw); the texture
  // keeps the rest from before.
  const bool changed = Director::instance().frameRedraw().takeChangedBoxes(changedBoxes_);
  // The texture: in the window's format, and of the picture's size where SDL would otherwise
  // stretch it (the frame is scaled here, only where it changed); else the frame as it is.
  uint32_t format = SDL_PIXELFORMAT_RGBA32;
  int tw = frame.width, th = frame.height;
  if (windowFormat_ && !frame.empty()) {
    format = textureFormatFor(window_, renderer_);
    const bool xrgb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (xrgb && dest.w > 0 && dest.h > 0 && (dest.w != frame.width || dest.h != frame.height)) {
      tw = dest.w;
      th = dest.h;
    }
  }
  const bool newTexture = !frame.empty() && (!texture_ || textureW_ != tw || textureH_ != th ||
                                             textureFormat_ != format);
  std::string look;
  if (overlay_ && overlayLook_) look = overlayLook_();
  // Nothing new to show: the window keeps the picture it has.
  if (windowFormat_ && !stale_ && !changed && !newTexture && !reupload_ && changedRowsOnly_ &&
      picture_ == presented_ && (!overlay_ || (overlayLook_ && look == lastLook_)))
    return false;
  stale_ = false;
  presented_ = picture_;
  lastLook_ = std::move(look);

  SDL_SetRenderDrawColor(renderer_, bar_[0], bar_[1], bar_[2], 255);
  if (windowFormat_ && !frame.empty() && texture_ && !newTexture) {
    // The picture covers its part of the window whole: only the bars beside it are filled.
    const SDL_Rect bars[4] = {{0, 0, ow, dest.y},
                              {0, dest.y + dest.h, ow, oh - dest.y - dest.h},
                              {0, dest.y, dest.x, dest.h},
                              {dest.x + dest.w, dest.y, ow - dest.x - dest.w, dest.h}};
    for (const SDL_Rect& r : bars)
      if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
  } else {
    SDL_RenderClear(renderer_);
  }
  if (!frame.empty()) {
    bool whole = !changedRowsOnly_ || reupload_;
    reupload_ = false;
    if (newTexture) {
      whole = true;
      if (texture_) SDL_DestroyTexture(texture_);
      // RGBA32 is the byte order R, G, B, A whatever the machine's endianness: the frame's own.
      texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, tw, th);
      if (!texture_ && format != SDL_PIXELFORMAT_RGBA32) {
        format = SDL_PIXELFORMAT_RGBA32;
        tw = frame.width;
        th = frame.height;
        texture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, tw, th);
      }
      textureFormat_ = format;
      textureW_ = tw;
      textureH_ = th;
      if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    scaled_ = textureW_ != frame.width || textureH_ != frame.height;
    if (scaled_) scaler_.resize(frame.width, frame.height, textureW_, textureH_);
    if (texture_) {
      if (whole) {
        upload(frame, RectI{0, 0, frame.width, frame.height});
      } else if (changed && textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
        int first = frame.height, end = 0;
        for (const RectI& b : changedBoxes_) {
          first = std::min(first, b.y);
          end = std::max(end, b.y + b.h);
        }
        upload(frame, RectI{0, first, frame.width, end - first});
      } else if (changed) {
        for (const RectI& b : changedBoxes_) upload(frame, b);
      }
      SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    }
  }
  if (overlay_) {
    // The overlay draws in window pixels, the units of the clicks it filters.
    SDL_RenderSetScale(renderer_, static_cast<float>(sx), static_cast<float>(sy));
    overlay_(renderer_, picture_);
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
  }
  SDL_RenderPresent(renderer_);
  return true;
}

void SdlPlatform::run(const AppCallbacks& app) {
  if (!window_) return;
  Director& director = Director::instance();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
  double next = now();  // when the next frame is due, in seconds
  quit_ = false;
  while (!quit_ && !director.isEnded()) {
    SDL_Event e;
    if (background_) {
      // Nothing moves in the background: wait for the window instead of spinning.
      if (SDL_WaitEventTimeout(&e, 100)) handle(e, app);
      while (SDL_PollEvent(&e)) handle(e, app);
      next = now();
      continue;
    }
    while (SDL_PollEvent(&e)) handle(e, app);
    if (quit_ || director.isEnded() || background_) continue;
    relayout();  // the game may have set its design resolution since

    const double interval = director.frameInterval();
    // Behind by whole frames after a slow one: move game time on without drawing them.
    int caughtUp = 0;
    while (now() >= next + interval && caughtUp < kMaxCatchUp) {
      director.setDrawEveryFrame(false);
      director.stepFrame();
      next += interval;
      ++caughtUp;
    }
    if (now() >= next + interval) next = now();
    director.setDrawEveryFrame(true);
    director.stepFrame();
    const bool presented = present();
    next += interval;

    // With vsync a present has already waited for the display; wait on only where the display
    // runs faster than the game (a 120 Hz screen), so frames keep to the frame interval. A frame
    // with nothing new to show presented nothing and waits the whole way.
    double ahead = next - now();
    if (ahead > (vsync_ && presented ? 0.002 : 0.0)) SDL_Delay(static_cast<Uint32>(ahead * 1000.0));
  }
  if (quit_) director.end();
  waitForCaptures();  // a photo being written when the window closed is written whole
}

}  // namespace eng
