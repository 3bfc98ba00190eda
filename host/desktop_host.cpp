/*
 * Carries out the game's host requests on a desktop, drawing pretend advertising over the picture
 * and copying pictures into folders. Requests for a banner or card only change the shared Ui
 * state; the overlay callback installed by attach() draws that state each frame and ends cards
 * whose time is up, while the click filter handles the player's answers. Results go back to the
 * game through the native:: entry points. Until attach() is given an open window there is no Ui,
 * so card requests do nothing and addresses are only logged. File copies work either way.
 */
#include "host/desktop_host.h"

#include <SDL.h>
#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <thread>
#include <vector>

#include "base/log.h"
#include "host/entry_points.h"
#include "platform/sdl/sdl_platform.h"

// Handed to posix_spawnp so that the browser opener inherits this process's environment.
extern char** environ;

namespace fs = std::filesystem;

// --- files -----------------------------------------------------------------------------------

fs::path DesktopHost::defaultPicturesDir() {
  // A variable that is set but empty counts as unset; with neither variable the result is relative
  // to the working directory.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / "Pictures";
  return fs::path("Pictures");
}

// The first free name wins: two copies made within one second end in, say, "-20250102-030405.png"
// and "-20250102-030405-1.png".
fs::path copyUnique(const fs::path& source, const fs::path& dir, const std::string& stem) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    eng::warn("cannot create %s: %s", dir.c_str(), ec.message().c_str());
    return {};
  }
  // The source is read completely before any target is created, so an unreadable source leaves no
  // empty file behind.
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    eng::warn("cannot read %s: %s", source.c_str(), std::strerror(errno));
    return {};
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  for (int n = 0; n < 10000; ++n) {
    std::string name = stem + "-" + stamp + (n ? "-" + std::to_string(n) : "") + ".png";
    fs::path target = dir / name;
    // O_EXCL: an earlier picture of the same name is never replaced, even by a racing copy.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      // Only a taken name moves on to the next number; any other error, such as a missing
      // permission, would fail for every name and ends the copy at once.
      if (errno == EEXIST) continue;
      eng::warn("cannot write %s: %s", target.c_str(), std::strerror(errno));
      return {};
    }
    std::size_t done = 0;
    // write() may take fewer bytes than it was offered, so the loop goes on from `done` until all
    // are written.
    while (done < bytes.size()) {
      ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (w < 0) {
        // A signal arrived before anything was written; the same bytes are simply tried again.
        if (errno == EINTR) continue;
        // The incomplete file is removed below, so a failed copy does not keep its name occupied.
        eng::warn("cannot write %s: %s", target.c_str(), std::strerror(errno));
        ::close(fd);
        ::unlink(target.c_str());
        return {};
      }
      done += static_cast<std::size_t>(w);
    }
    ::fsync(fd);
    ::close(fd);
    return target;
  }
  eng::warn("cannot find a free name for %s in %s", stem.c_str(), dir.c_str());
  return {};
}

bool isOpenableUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
  // As unsigned char, bytes from 0x80 up stay above 0x20 and pass; as signed values they would be
  // negative and count as control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

// --- the cards drawn over the game -----------------------------------------------------------

struct DesktopHost::Ui {
  // Only one card can be up at a time; the banner is separate and can show together with a card.
  enum class Card { None, Interstitial, Rewarded, Ask };
  bool banner = false;
  Card card = Card::None;
  uint32_t cardStart = 0;  // SDL ticks
  SDL_Texture* texture = nullptr;
  int texW = 0, texH = 0;
  // Describes what the texture currently shows; the overlay redraws only when the wanted key
  // differs.
  std::string drawnKey;

  ~Ui() {
    if (texture) SDL_DestroyTexture(texture);
  }
};

namespace {

// Strip height as a share of the window, also used for the squeeze. At a height of 1000 the strip
// is 60 pixels; scaling by 1 - 2 * 0.06 = 0.88 about the centre frees 60 at the top and 60 at the
// bottom, hence the factor of two.
constexpr double kBannerFraction = 0.06;

// Only builds the path, so the caller can both fill and stroke it. The corner arcs run clockwise
// from the top right, and cairo joins them with the straight edges. The new sub-path prevents a
// stray line from an earlier current point.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double pi = 3.14159265358979323846;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr);
}

void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
  cairo_select_font_face(cr, "Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The bearings are the offset from the text origin to the inked box; subtracting them centres
  // the visible glyphs on (cx, cy) rather than the baseline origin.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, text.c_str());
}

// Button rectangles of the ask card, in window pixels.
SDL_Rect askButton(int w, int h, bool watch) {
  int bw = w * 3 / 10, bh = h / 12;
  return {watch ? w / 2 - bw - w / 40 : w / 2 + w / 40, h * 6 / 10, bw, bh};
}

}  // namespace

DesktopHost::DesktopHost(DesktopHostSettings settings) : settings_(std::move(settings)) {
  if (settings_.picturesDir.empty()) settings_.picturesDir = defaultPicturesDir();
}

DesktopHost::~DesktopHost() {
  delete ui_;
}

void DesktopHost::attach(eng::SdlPlatform* platform) {
  platform_ = platform;
  // Without an open window no Ui is made, and the other methods take that as running headless.
  if (!platform_ || !platform_->isOpen()) return;
  ui_ = new Ui();
  // Both callbacks capture `this` and use ui_, so they must not run once the host is destroyed.
  platform_->setOverlay([this](SDL_Renderer* renderer, int w, int h) {
    Ui& ui = *ui_;
    const uint32_t now = SDL_GetTicks();
    // Unsigned subtraction keeps the elapsed time right even when the millisecond counter wraps
    // around.
    const double elapsed = (now - ui.cardStart) / 1000.0;
    std::string key;
    int seconds = 0;
    if (ui.card == Ui::Card::Interstitial && elapsed >= 3.0) ui.card = Ui::Card::None;
    if (ui.card == Ui::Card::Rewarded) {
      // Adding 0.999 before truncating rounds up, so the countdown does not show 0 while time
      // remains: with 5 seconds, 0.5 elapsed gives 5.499 and shows 5, and 4.2 elapsed gives 1.799
      // and shows 1.
      seconds = static_cast<int>(settings_.rewardedSeconds - elapsed + 0.999);
      if (elapsed >= settings_.rewardedSeconds) {
        // The card is cleared before the game is told, so a card requested from within these
        // callbacks would not be wiped out afterwards.
        ui.card = Ui::Card::None;
        native::onOver(nullptr, nullptr);
        native::rewarded::giveReward(nullptr, nullptr);
      }
    }
    if (!ui.banner && ui.card == Ui::Card::None) return;
    // Everything the drawing depends on goes into the key, for example "800x1200:0:2:4" for a
    // rewarded card with 4 seconds left. Anything new that changes the picture must be added here,
    // or the old texture stays on screen.
    key = std::to_string(w) + "x" + std::to_string(h) + ":" + std::to_string(ui.banner) + ":" +
          std::to_string(static_cast<int>(ui.card)) + ":" + std::to_string(seconds);
    if (key != ui.drawnKey) {
      // Draw the overlay with cairo, then hand it to SDL as one texture.
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_t* cr = cairo_create(s);
      if (ui.banner) {
        double bh = h * kBannerFraction;
        cairo_set_source_rgb(cr, 1.0, 0.93, 0.97);
        cairo_rectangle(cr, 0, h - bh, w, bh);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.97, 0.41, 0.62);
        cairo_rectangle(cr, 0, h - bh, w, 3);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.42, 0.23, 0.36);
        centredText(cr, "Advertisement: a banner would show here", w / 2.0, h - bh / 2, bh * 0.32);
      }
      if (ui.card != Ui::Card::None) {
        cairo_set_source_rgba(cr, 0.15, 0.05, 0.15, 0.78);
        cairo_paint(cr);
        roundedRect(cr, w * 0.1, h * 0.25, w * 0.8, h * 0.5, w * 0.05);
        cairo_set_source_rgb(cr, 1.0, 0.96, 0.9);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.97, 0.41, 0.62);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.42, 0.23, 0.36);
        if (ui.card == Ui::Card::Interstitial) {
          centredText(cr, "Advertisement", w / 2.0, h * 0.42, w * 0.07);
          centredText(cr, "click to close", w / 2.0, h * 0.55, w * 0.035);
        } else if (ui.card == Ui::Card::Rewarded) {
          centredText(cr, "Rewarded video", w / 2.0, h * 0.40, w * 0.065);
          centredText(cr, std::to_string(seconds), w / 2.0, h * 0.55, w * 0.12);
        } else {
          centredText(cr, "Rewarded video", w / 2.0, h * 0.40, w * 0.065);
          for (bool watch : {true, false}) {
            SDL_Rect b = askButton(w, h, watch);
            roundedRect(cr, b.x, b.y, b.w, b.h, b.h * 0.3);
            if (watch)
              cairo_set_source_rgb(cr, 0.5, 0.83, 0.6);
            else
              cairo_set_source_rgb(cr, 1.0, 0.54, 0.5);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            centredText(cr, watch ? "Watch" : "No video", b.x + b.w / 2.0, b.y + b.h / 2.0,
                        b.h * 0.4);
          }
        }
      }
      cairo_destroy(cr);
      cairo_surface_flush(s);
      // The texture is kept between redraws and replaced only when the window size changes.
      if (!ui.texture || ui.texW != w || ui.texH != h) {
        if (ui.texture) SDL_DestroyTexture(ui.texture);
        ui.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, w, h);
        SDL_SetTextureBlendMode(ui.texture, SDL_BLENDMODE_BLEND);
        ui.texW = w;
        ui.texH = h;
      }
      // cairo's pixels are premultiplied; SDL's blend mode expects straight alpha.
      auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
      // The stride in pixels instead of bytes; rows are stepped by it because cairo may pad them
      // beyond w.
      const int stride = cairo_image_surface_get_stride(s) / 4;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint32_t& p = px[y * stride + x];
          uint32_t a = p >> 24;
          // Fully opaque pixels are the same in both forms, and skipping zero alpha avoids a
          // division by zero.
          if (a == 0 || a == 255) continue;
          // Dividing by alpha undoes the premultiplication: a stored 64 at alpha 128 becomes 64 *
          // 255 / 128 = 127.
          uint32_t r = ((p >> 16) & 0xff) * 255 / a, g = ((p >> 8) & 0xff) * 255 / a,
                   b = (p & 0xff) * 255 / a;
          p = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
        }
      SDL_UpdateTexture(ui.texture, nullptr, px, stride * 4);
      cairo_surface_destroy(s);
      ui.drawnKey = key;
    }
    SDL_RenderCopy(renderer, ui.texture, nullptr, nullptr);
  });
  platform_->setClickFilter([this](int x, int y) {
    Ui& ui = *ui_;
    // With only the banner up, clicks go through to the game.
    if (ui.card == Ui::Card::None) return false;
    // The rewarded card has no branch here: a click on it is swallowed and the countdown goes on.
    if (ui.card == Ui::Card::Interstitial) ui.card = Ui::Card::None;
    if (ui.card == Ui::Card::Ask) {
      eng::Size size = platform_->windowSize();
      int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
      SDL_Point p{x, y};
      SDL_Rect watch = askButton(w, h, true), skip = askButton(w, h, false);
      // A click beside both buttons leaves the question open.
      if (SDL_PointInRect(&p, &watch)) {
        ui.card = Ui::Card::Rewarded;
        // The clock restarts here, so time spent on the question does not count towards the video.
        ui.cardStart = SDL_GetTicks();
      } else if (SDL_PointInRect(&p, &skip)) {
        ui.card = Ui::Card::None;
        native::rewarded::rewardNotAvailable(nullptr, nullptr);
      }
    }
    return true;  // the game never sees clicks on a card
  });
}

void DesktopHost::showBanner(int) {
  // A repeated request is ignored while the strip is up, so the squeeze is not asked for again.
  if (!ui_ || ui_->banner) return;
  ui_->banner = true;
  // Squeeze the scene about its centre so that its bottom edge clears the strip.
  native::scaleUpView(nullptr, nullptr, static_cast<float>(1.0 - 2 * kBannerFraction));
}

void DesktopHost::showInterstitial() {
  if (!ui_) return;
  ui_->card = Ui::Card::Interstitial;
  ui_->cardStart = SDL_GetTicks();
}

void DesktopHost::showInterstitial2() {
  showInterstitial();
}

void DesktopHost::showRewardedVideo() {
  if (!ui_) return;  // headless: the script delivers the outcome
  // Grant only starts the countdown, and the overlay gives the reward when it ends; Deny answers
  // before this call returns; Ask leaves the outcome to the click filter.
  switch (settings_.rewards) {
    case RewardMode::Grant:
      ui_->card = Ui::Card::Rewarded;
      ui_->cardStart = SDL_GetTicks();
      break;
    case RewardMode::Deny:
      native::rewarded::rewardNotAvailable(nullptr, nullptr);
      break;
    case RewardMode::Ask:
      ui_->card = Ui::Card::Ask;
      ui_->cardStart = SDL_GetTicks();
      break;
  }
}

void DesktopHost::shareImage(const std::string& path) {
  // lastCopy_ is overwritten even on failure, so an empty path tells that the latest copy did not
  // work.
  lastCopy_ = copyUnique(path, settings_.picturesDir / "Quillmere" / "Shared", "Quillmere-shared");
  if (!lastCopy_.empty()) eng::log("shared picture saved as %s", lastCopy_.c_str());
}

void DesktopHost::addImageToGallery(const std::string& path) {
  lastCopy_ = copyUnique(path, settings_.picturesDir / "Quillmere", "Quillmere");
  if (!lastCopy_.empty()) eng::log("picture added to the gallery as %s", lastCopy_.c_str());
}

void DesktopHost::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    eng::warn("not opening %s: only https addresses are opened", url.c_str());
    return;
  }
  if (!ui_) {
    eng::log("would open %s", url.c_str());
    return;
  }
  // Started directly, without a shell, so nothing in the address is interpreted.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns the error number itself, which is why rc and not errno
  // is reported.
  int rc =
      posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    eng::warn("cannot start xdg-open: %s", std::strerror(rc));
    return;
  }
  // Reap it in the background so no zombie stays behind.
  std::thread([pid] {
    // waitpid blocks until the opener exits, so it runs on its own thread; pid is captured by
    // value because the detached thread outlives this call.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

void DesktopHost::messageBox(const std::string& text, const std::string& title) {
  // Logged in either case, so a headless run still leaves a trace of the message.
  eng::log("message box \"%s\": %s", title.c_str(), text.c_str());
  if (ui_ && platform_)
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                             platform_->window());
}
