#include "host/desktop/desktop_host.h"

#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/task_queue.h"
#include "host/answers.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/file_locations.h"
#include "scene/director.h"
#include "scene/layer.h"

extern char** environ;

namespace fs = std::filesystem;

// --- files -----------------------------------------------------------------------------------

fs::path DesktopHost::defaultPicturesDir() {
  // A relative XDG_PICTURES_DIR is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && xdg[0] == '/') return xdg;
  if (fs::path home = eng::homeDirectory(); !home.empty()) return home / "Pictures";
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  return (ec ? fs::temp_directory_path(ec) : here) / "Pictures";
}

namespace {

// Gives the finished temporary file `temp` the name `target` unless that name is taken.
// Returns 0, EEXIST when it is, or another errno.
int nameWithoutReplacing(const fs::path& temp, const fs::path& target) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link fails the same way on a taken name.
  if (::link(temp.c_str(), target.c_str()) != 0) return errno;
  ::unlink(temp.c_str());
  return 0;
}

// Makes a new name inside `dir` survive a power cut.
bool syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

fs::path copyUnique(const fs::path& source, const fs::path& dir, const std::string& stem) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    eng::warn("cannot create %s: %s", dir.c_str(), ec.message().c_str());
    return {};
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    eng::warn("cannot read %s: %s", source.c_str(), std::strerror(errno));
    return {};
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // The picture is written whole under a temporary name of its own and only then named, so the
  // gallery never shows half a picture, whatever stops the copy.
  std::string temp = (dir / ("." + stem + ".png.tmp-XXXXXX")).string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    eng::warn("cannot write in %s: %s", dir.c_str(), std::strerror(errno));
    return {};
  }
  int err = 0;
  const char* step = "write";
  auto failedAt = [&](const char* what) {
    err = errno;
    step = what;
  };
  if (::fchmod(fd, static_cast<mode_t>(eng::fileMode())) != 0) failedAt("chmod");
  for (std::size_t done = 0; !err && done < bytes.size();) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0)
      err = w < 0 ? errno : ENOSPC;
    else
      done += static_cast<std::size_t>(w);
  }
  if (!err && ::fsync(fd) != 0) failedAt("fsync");
  if (::close(fd) != 0 && !err) failedAt("close");
  if (err) {
    eng::warn("cannot write a picture in %s (%s: %s)", dir.c_str(), step, std::strerror(err));
    ::unlink(temp.c_str());
    return {};
  }

  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  for (int n = 0; n < 10000; ++n) {
    std::string name = stem + "-" + stamp + (n ? "-" + std::to_string(n) : "") + ".png";
    fs::path target = dir / name;
    // An earlier picture of the same name is never replaced, even by a racing copy.
    int named = nameWithoutReplacing(temp, target);
    if (named == EEXIST) continue;
    if (named != 0) {
      eng::warn("cannot write %s: %s", target.c_str(), std::strerror(named));
      ::unlink(temp.c_str());
      return {};
    }
    if (!syncDirectory(dir))
      eng::warn("the picture %s is written, but %s could not be synced: %s", target.c_str(),
                dir.c_str(), std::strerror(errno));
    return target;
  }
  ::unlink(temp.c_str());
  eng::warn("cannot find a free name for %s in %s", stem.c_str(), dir.c_str());
  return {};
}

// True when `program` names an executable file, directly or on PATH.
bool onPath(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string d = dirs.substr(start, end - start);
    if (!d.empty() && ::access((d + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

bool isOpenableUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}

// --- the cards over the game ----------------------------------------------------------------

// What posted tasks and the URL opener's thread hand back; shared so that it outlives a host
// that goes first.
struct DesktopHost::Shared {
  // The scene the banner squeeze was applied to (held so that its identity stays unique).
  eng::RefPtr<eng::Scene> bannerScene;
  std::mutex mutex;
  std::vector<std::string> unopenedUrls;  // xdg-open could not open these
  // The URL opener's reaper never writes to the log itself (it may still be waiting when the
  // program ends): what it has to say is written on the main thread.
  std::vector<std::string> reaperWarnings;
};

// One SDL texture per card, redrawn only when the card's look or the picture's size changes. It
// holds only the card's drawn part (the box of its pixels that are not fully transparent, with a
// transparent rim, so that a scaled copy filters its edges as the whole card's would): the banner
// strip copies a strip along the bottom each frame instead of the whole picture.
struct DesktopHost::Window {
  // Transparent pixels kept around the drawn part.
  static constexpr int kRim = 2;
  struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;  // the picture's size when drawn
    SDL_Rect part{};   // the drawn part, in picture pixels (empty: nothing shows)
    std::string look;
  };
  std::map<const desk::Card*, Texture> textures;
  bool cropped = true;

  ~Window() { clear(); }
  void clear() {
    for (auto& [card, t] : textures)
      if (t.texture) SDL_DestroyTexture(t.texture);
    textures.clear();
  }

  // The box of the pixels with any alpha, widened by the rim, within the picture.
  static SDL_Rect drawnPart(const std::vector<uint32_t>& px, int w, int h) {
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
      const uint32_t* row = px.data() + static_cast<std::size_t>(y) * w;
      int first = 0;
      while (first < w && (row[first] >> 24) == 0) ++first;
      if (first == w) continue;
      int last = w - 1;
      while ((row[last] >> 24) == 0) --last;
      x0 = std::min(x0, first);
      x1 = std::max(x1, last);
      y0 = std::min(y0, y);
      y1 = y;
    }
    if (x1 < 0) return {0, 0, 0, 0};
    x0 = std::max(0, x0 - kRim);
    y0 = std::max(0, y0 - kRim);
    x1 = std::min(w - 1, x1 + kRim);
    y1 = std::min(h - 1, y1 + kRim);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

  void draw(SDL_Renderer* renderer, desk::Card& card, const eng::Letterbox& picture, double now) {
    Texture& t = textures[&card];
    std::string look = card.look();
    if (!t.texture || t.w != picture.w || t.h != picture.h || t.look != look) {
      std::vector<uint32_t> px = desk::drawCard(card, picture.w, picture.h);
      // cairo's pixels are premultiplied; SDL's blend mode expects straight alpha.
      for (uint32_t& p : px) {
        uint32_t a = p >> 24;
        if (a == 0 || a == 255) continue;
        uint32_t r = ((p >> 16) & 0xff) * 255 / a, g = ((p >> 8) & 0xff) * 255 / a,
                 b = (p & 0xff) * 255 / a;
        p = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
      }
      const SDL_Rect part =
          cropped ? drawnPart(px, picture.w, picture.h) : SDL_Rect{0, 0, picture.w, picture.h};
      if (t.texture && (t.part.w != part.w || t.part.h != part.h)) {
        SDL_DestroyTexture(t.texture);
        t.texture = nullptr;
      }
      t.w = picture.w;
      t.h = picture.h;
      t.part = part;
      t.look = std::move(look);
      if (part.w <= 0 || part.h <= 0) return;
      if (!t.texture) {
        t.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
        if (!t.texture) return;
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      }
      SDL_UpdateTexture(t.texture, nullptr,
                        px.data() + static_cast<std::size_t>(part.y) * picture.w + part.x,
                        picture.w * 4);
    }
    if (!t.texture || t.part.w <= 0 || t.part.h <= 0) return;
    const double a = std::clamp(card.opacity(now), 0.0, 1.0);
    SDL_SetTextureAlphaMod(t.texture, static_cast<Uint8>(std::lround(a * 255)));
    const SDL_Rect dest{picture.x + t.part.x, picture.y + t.part.y, t.part.w, t.part.h};
    SDL_RenderCopy(renderer, t.texture, nullptr, &dest);
  }
};

DesktopHost::DesktopHost(DesktopHostSettings settings)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
  if (settings_.picturesDir.empty()) settings_.picturesDir = defaultPicturesDir();
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::useCards(std::function<double()> clock) {
  clock_ = std::move(clock);
  cards_ = std::make_unique<desk::DesktopCards>(settings_.rewardedSeconds);
  cards_->rewarded.onWatched = [] {
    answer(hostAnswers().videoOver);
    answer(hostAnswers().rewardGiven);
  };
  // The player chose not to watch: no video was refused, so the game is not told one was
  // unavailable (it would say it could not load one); the lock simply stays.
  cards_->rewarded.onDeclined = [] { eng::log("rewarded video declined"); };
  cards_->gate.onAnswer = [this](bool passed) { gateAnswered(passed); };
}

void DesktopHost::attach(eng::SdlPlatform* platform) {
  platform_ = platform;
  if (!platform_ || !platform_->isOpen()) return;
  const auto start = std::chrono::steady_clock::now();
  useCards([start] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  window_ = std::make_unique<Window>();
  platform_->setOverlay(
      [this](SDL_Renderer* renderer, const eng::Letterbox& picture) {
        refresh();
        const double t = now();
        for (desk::Card* card : cards_->stack())
          if (card->live(t)) window_->draw(renderer, *card, picture, t);
      },
      [this] {
        // What the cards would draw now: each live card's look and opacity, in stacking order.
        refresh();
        const double t = now();
        std::string look = window_->cropped ? "cropped" : "whole";
        for (desk::Card* card : cards_->stack()) {
          if (!card->live(t)) continue;
          const double a = std::clamp(card->opacity(t), 0.0, 1.0);
          look += "|" + card->look() + "@" + std::to_string(std::lround(a * 255));
        }
        return look;
      });
  platform_->setClickFilter([this](int x, int y) {
    const eng::Letterbox picture = platform_->picture();
    return cards_->press(x, y, picture.w, picture.h, now());
  });
  platform_->setBackKeyFilter([this] { return cards_->back(now()); });
}

void DesktopHost::setCardsCropped(bool on) {
  if (!window_ || window_->cropped == on) return;
  window_->clear();
  window_->cropped = on;
}

void DesktopHost::refresh() {
  if (!cards_) return;
  // The strip shows only while the screen squeezed for it runs; a new screen starts unsqueezed.
  eng::Scene* running = eng::Director::instance().getRunningScene();
  if (shared_->bannerScene && shared_->bannerScene.get() != running) {
    shared_->bannerScene = eng::RefPtr<eng::Scene>();
    cards_->banner.hide();
  }
  if (shared_->bannerScene) cards_->banner.show();
  std::vector<std::string> urls, warnings;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    urls.swap(shared_->unopenedUrls);
    warnings.swap(shared_->reaperWarnings);
  }
  for (const std::string& w : warnings) eng::warn("%s", w.c_str());
  for (const std::string& url : urls)
    cards_->message.open("Our other games", "Open this address in a web browser:\n" + url);
  const double t = now();
  for (desk::Card* card : cards_->stack()) card->live(t);
}

void DesktopHost::showBanner(int) {
  if (!cards_) return;
  eng::Scene* running = eng::Director::instance().getRunningScene();
  if (cards_->banner.shown() && shared_->bannerScene.get() == running) return;
  // Squeeze the scene about its centre so that its bottom edge clears the strip. The squeeze
  // runs at the start of the next frame on the scene running then; the task behind it notes
  // that scene, and the strip shows while it runs.
  if (auto squeeze = hostAnswers().bannerShown.load())
    squeeze(static_cast<float>(1.0 - 2 * desk::BannerStrip::kFraction));
  eng::TaskQueue::main().post(
      [shared = shared_] { shared->bannerScene = eng::Director::instance().getRunningScene(); });
}

void DesktopHost::showInterstitial() {
  if (cards_) cards_->interstitial.open(now());
}

void DesktopHost::showInterstitial2() {
  showInterstitial();
}

// An advertisement is offered only after the grown-up check; refused, nothing is played and the
// game hears nothing (the lock stays, as when the offer is declined).
void DesktopHost::showRewardedVideo() {
  if (!cards_) return;  // headless: the script delivers the outcome
  askGrownUp("watch a video", [this] {
    switch (settings_.rewards) {
      case RewardMode::Grant:
        cards_->rewarded.play(now());
        break;
      case RewardMode::Deny:
        answer(hostAnswers().rewardNotAvailable);
        break;
      case RewardMode::Ask:
        cards_->rewarded.offer();
        break;
    }
  });
}

std::string DesktopHost::shownFolder(const fs::path& dir) const {
  // As a file manager's path bar names it: the folders one after the other, from "Home" when it
  // lies in the home folder (or from the top of the file system when it does not).
  auto trimmed = [](fs::path p) {
    p = p.lexically_normal();
    if (!p.empty() && !p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
  };
  const fs::path folder = trimmed(dir), home = trimmed(eng::homeDirectory());
  std::string shown;
  auto name = [&](const std::string& n) {
    if (n.empty() || n == ".") return;
    shown += (shown.empty() ? "" : " \u203a ") + n;
  };
  const fs::path inHome =
      home.empty() || !home.is_absolute() ? fs::path() : folder.lexically_relative(home);
  if (!inHome.empty() && *inHome.begin() != "..") {
    name("Home");
    for (const fs::path& part : inHome) name(part.string());
  } else {
    for (const fs::path& part : folder.relative_path()) name(part.string());
    if (shown.empty()) shown = folder.string();
  }
  return shown;
}

void DesktopHost::saved(const fs::path& dir, const char* what) {
  if (!cards_) return;
  if (lastCopy_.empty())
    cards_->note.open(std::string("The ") + what + " could not be saved", now());
  else
    // The folder on a line of its own.
    cards_->note.open(std::string(what) + " saved in\n" + shownFolder(dir), now());
}

void DesktopHost::askGrownUp(std::string purpose, std::function<void()> then) {
  gated_ = std::move(then);
  if (cards_) {
    cards_->gate.open(std::move(purpose));
    // The words the card shows, as it shows them.
    eng::trace("host gate asks \"%s\"", cards_->gate.gate().words().c_str());
  } else
    gateAnswered(settings_.gate == GateAnswer::Pass);
}

void DesktopHost::gateAnswered(bool passed) {
  eng::trace(passed ? "host gate passed" : "host gate refused");
  std::function<void()> then = std::exchange(gated_, {});
  if (passed && then) then();
}

// A shared picture leaves the device: only after the grown-up check.
void DesktopHost::shareImage(const std::string& path) {
  askGrownUp("share this picture", [this, path] {
    const fs::path dir = settings_.picturesDir / "Quillmere" / "Shared";
    lastCopy_ = copyUnique(path, dir, "Quillmere-shared");
    if (!lastCopy_.empty()) eng::log("shared picture saved as %s", lastCopy_.c_str());
    saved(dir, lastCopy_.empty() ? "picture" : "Picture");
  });
}

// The gallery keeps the picture on the device: no check.
void DesktopHost::addImageToGallery(const std::string& path) {
  const fs::path dir = settings_.picturesDir / "Quillmere";
  lastCopy_ = copyUnique(path, dir, "Quillmere");
  if (!lastCopy_.empty()) eng::log("picture added to the gallery as %s", lastCopy_.c_str());
  saved(dir, lastCopy_.empty() ? "photo" : "Photo");
}

void DesktopHost::openUrl(const std::string& url) {
  if (!isOpenableUrl(url)) {
    eng::warn("not opening %s: only https addresses are opened", url.c_str());
    return;
  }
  askGrownUp("open the app store", [this, url] { open(url); });
}

void DesktopHost::open(const std::string& url) {
  if (!cards_) {
    eng::log("would open %s", url.c_str());
    return;
  }
  // Started directly, without a shell, so nothing in the address is interpreted; its complaints
  // go nowhere, since the window says what happened.
  auto showAddress = [&] {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->unopenedUrls.push_back(url);
  };
  if (!onPath(settings_.urlOpener)) {
    eng::log("no %s to open %s: the window shows the address", settings_.urlOpener.c_str(),
             url.c_str());
    showAddress();
    return;
  }
  const char* opener = settings_.urlOpener.c_str();
  const char* argv[] = {opener, url.c_str(), nullptr};
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, opener, &files, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&files);
  if (rc != 0) {
    eng::warn("cannot start %s: %s", opener, std::strerror(rc));
    showAddress();
    return;
  }
  // Reap it in the background so no zombie stays behind; when it could not open the address
  // (no browser, no desktop), the window shows the address instead. The opener may outlive the
  // game (some wait for the browser), so nothing waits for the reaper: it touches only what it
  // holds, and its warning goes out with the next frame's refresh.
  std::thread([pid, url, name = settings_.urlOpener, shared = shared_] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->reaperWarnings.push_back(name + " could not open " + url);
      shared->unopenedUrls.push_back(url);
    }
  }).detach();
}

void DesktopHost::messageBox(const std::string& text, const std::string& title) {
  eng::log("message box \"%s\": %s", title.c_str(), text.c_str());
  if (cards_) cards_->message.open(title, text);
}
