#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/child.h"
#include "app/script.h"
#include "app/soak.h"
#include "audio/audio.h"
#include "base/log.h"
#include "base/random.h"
#include "host/desktop/desktop_host.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "resources/sheet_cache.h"
#include "scene/director.h"
#include "state/exit.h"
#include "state/game_facts.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kWindowIcon = "window_icon.png";

constexpr const char* kUsage =
    "Usage: quillmere [options]\n"
    "  --headless            no window and no audio device\n"
    "  --size WxH            window size in pixels (a headless frame is always 768x1024)\n"
    "  --assets DIR          the game's assets (default: assets/ beside the program)\n"
    "  --data-dir DIR        writable directory and settings store (default: the XDG data dir)\n"
    "  --script FILE         commands for a headless run\n"
    "  --soak SECONDS        a headless run of random play for SECONDS of game time, the\n"
    "                        monkey's choices from --seed; figures on the terminal at the end\n"
    "  --child SECONDS       a headless run of a goal-directed child for SECONDS of game time:\n"
    "                        the whole route, each activity finished in turn, round after\n"
    "                        round, its choices from --seed; status 1 on a stall or\n"
    "                        a tool left in hand\n"
    "  --shots DIR           where \"shot NAME\" writes its pictures\n"
    "  --log FILE            the debug log, one line each (default: quillmere.log in the\n"
    "                        data dir, with all but the touch lines shown on the terminal)\n"
    "  --verbose             the terminal shows the touch lines too\n"
    "  --trace               adds event lines to the log\n"
    "  --seed N              seed of the random source (default 1)\n"
    "  --all-sheets          decode every atlas at start-up and keep it (as the game did before\n"
    "                        each screen decoded its own; the memory benchmark's baseline)\n"
    "  --rewards MODE        rewarded videos: grant, deny or ask (default grant)\n"
    "  --gate ANSWER         headless answer to the grown-up check before the store page or a\n"
    "                        share: pass or refuse (default refuse; a window asks the player)\n"
    "  --help                this text\n";

struct Options {
  bool headless = false;
  int width = 0, height = 0;
  std::string assets, dataDir, script, shots, logFile;
  double soakSeconds = 0;
  double childSeconds = 0;
  bool trace = false;
  bool verbose = false;
  bool allSheets = false;
  uint32_t seed = 1;
  RewardMode rewards = RewardMode::Grant;
  GateAnswer gate = GateAnswer::Refuse;
  bool help = false;
};

// Returns the exit status as well as printing, so runProgram can leave with a single return
// statement.
int usageError(const std::string& message) {
  std::fprintf(stderr, "quillmere: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Reads number, letter, number and then demands the end of the text: "768x1024" gives 768 and
// 1024, while "768x1024px" fails at the "p". Zero, negative and above 16384 are refused. The
// outputs may already be changed when it returns false, so a caller must not use them then.
bool parseSize(const std::string& s, int* w, int* h) {
  char x = 0;
  std::istringstream in(s);
  if (!(in >> *w >> x >> *h) || x != 'x' || *w <= 0 || *h <= 0 || *w > 16384 || *h > 16384)
    return false;
  return in.peek() == EOF;
}

// Follows the /proc link to the running program, so the default assets are found whatever the
// current directory is. If the link can't be read, the current directory stands in.
std::string programDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

// The debug log: every line to the log file. With `terminal` the lines go to stderr as well,
// but for the touch lines (positions and rub counters, a thousand on a visit to a spa) unless
// `touches` asks for them too. For "expect" it keeps no lines, only which of the script's
// expected texts have turned up so far, so a long run's memory stays flat.
class LogBook {
 public:
  LogBook(const std::string& file, bool terminal, bool touches,
          const std::vector<ScriptCommand>& commands)
      : terminal_(terminal), touches_(touches) {
    for (const ScriptCommand& c : commands)
      if (c.verb == "expect") watched_.emplace_back(c.text, false);
    if (!file.empty()) {
      file_ = file;
      out_.open(file, std::ios::out | std::ios::trunc);
      if (!out_) {
        std::fprintf(stderr, "quillmere: cannot write the log file %s\n", file.c_str());
        terminal_ = touches_ = true;  // the terminal is the only log left
      }
      // Only a plain file is turned over; a terminal or a pipe given as --log is written on.
      std::error_code ec;
      rotates_ = out_.is_open() && fs::is_regular_file(file, ec);
      if (rotates_) fs::remove(file + ".1", ec);  // the last run's older half
    } else {
      terminal_ = true;
    }
    eng::setLogSink([this](std::string_view line) { write(line); });
  }
  ~LogBook() { eng::setLogSink({}); }
  bool contains(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [watched, seen] : watched_)
      if (watched == text) return seen;
    return false;
  }

 private:
  void write(std::string_view line) {
    const bool touchLine = eng::loggingFromTouch() && line.rfind("warning:", 0) != 0;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [watched, seen] : watched_)
      if (!seen && line.find(watched) != std::string_view::npos) seen = true;
    auto put = [line](std::ostream& o) {
      o << line;
      if (line.empty() || line.back() != '\n') o << '\n';
      o.flush();
    };
    if (out_.is_open()) {
      put(out_);
      written_ += line.size() + 1;
      if (rotates_ && written_ >= kLogHalfBytes) turnOver();
    }
    if (terminal_ && (touches_ || !touchLine)) put(std::cerr);
  }
  // The full file becomes FILE.1 (the one before goes) and a new one starts: the log keeps the
  // newest 2 MiB or so, whatever the length of the run.
  void turnOver() {
    out_.close();
    std::error_code ec;
    fs::rename(file_, file_ + ".1", ec);
    out_.open(file_, std::ios::out | std::ios::trunc);
    written_ = 0;
    if (ec || !out_) {
      rotates_ = false;  // write on where it can; said once, on the terminal
      std::fprintf(stderr, "quillmere: cannot turn over the log file %s: %s\n", file_.c_str(),
                   ec ? ec.message().c_str() : "cannot open it again");
      if (!out_) out_.open(file_, std::ios::out | std::ios::app);
    }
  }
  // A log file is turned over at half the cap, so it and FILE.1 together stay within 2 MiB: a
  // day of play writes about 20 MB with the trace.
  static constexpr std::size_t kLogHalfBytes = 1u << 20;
  bool terminal_, touches_;
  bool rotates_ = false;
  std::size_t written_ = 0;
  std::string file_;
  std::ofstream out_;
  std::mutex mutex_;
  std::vector<std::pair<std::string, bool>> watched_;
};

}  // namespace

void presentWithoutGl() {
  ::setenv("SDL_RENDER_DRIVER", "software", 0);
  ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

int runProgram(int argc, char** argv) {
  Options o;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--all-sheets") {
      o.allSheets = true;
    } else if (a == "--size") {
      if (!value(&v) || !parseSize(v, &o.width, &o.height))
        return usageError("--size needs WxH, for example 768x1024");
    } else if (a == "--assets") {
      if (!value(&o.assets)) return usageError("--assets needs a directory");
    } else if (a == "--data-dir") {
      if (!value(&o.dataDir) || o.dataDir.empty())
        return usageError("--data-dir needs a directory (an empty name is not one)");
    } else if (a == "--script") {
      if (!value(&o.script)) return usageError("--script needs a file");
    } else if (a == "--soak") {
      char* end = nullptr;
      if (!value(&v)) return usageError("--soak needs a game time in seconds");
      o.soakSeconds = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || !(o.soakSeconds > 0) || o.soakSeconds > 1e6)
        return usageError("--soak needs a game time from above 0 to 1000000 seconds");
    } else if (a == "--child") {
      char* end = nullptr;
      if (!value(&v)) return usageError("--child needs a game time in seconds");
      o.childSeconds = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || !(o.childSeconds > 0) || o.childSeconds > 1e6)
        return usageError("--child needs a game time from above 0 to 1000000 seconds");
    } else if (a == "--shots") {
      if (!value(&o.shots)) return usageError("--shots needs a directory");
    } else if (a == "--log") {
      if (!value(&o.logFile)) return usageError("--log needs a file");
    } else if (a == "--seed") {
      char* end = nullptr;
      if (!value(&v)) return usageError("--seed needs a number");
      unsigned long n = std::strtoul(v.c_str(), &end, 10);
      if (v.empty() || *end || v[0] == '-' || n > 0xffffffffUL)
        return usageError("--seed needs a whole number from 0 to 4294967295");
      o.seed = static_cast<uint32_t>(n);
    } else if (a == "--rewards") {
      if (!value(&v)) return usageError("--rewards needs grant, deny or ask");
      if (v == "grant")
        o.rewards = RewardMode::Grant;
      else if (v == "deny")
        o.rewards = RewardMode::Deny;
      else if (v == "ask")
        o.rewards = RewardMode::Ask;
      else
        return usageError("--rewards needs grant, deny or ask, not \"" + v + "\"");
    } else if (a == "--gate") {
      if (!value(&v)) return usageError("--gate needs pass or refuse");
      if (v == "pass")
        o.gate = GateAnswer::Pass;
      else if (v == "refuse")
        o.gate = GateAnswer::Refuse;
      else
        return usageError("--gate needs pass or refuse, not \"" + v + "\"");
    } else {
      return usageError("unknown option \"" + a + "\"");
    }
  }
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!o.script.empty() && !o.headless) return usageError("--script needs --headless");
  if (o.soakSeconds > 0 && !o.headless) return usageError("--soak needs --headless");
  if (o.soakSeconds > 0 && !o.script.empty())
    return usageError("--soak plays on its own: give it no --script");
  if (o.childSeconds > 0 && !o.headless) return usageError("--child needs --headless");
  if (o.childSeconds > 0 && (!o.script.empty() || o.soakSeconds > 0))
    return usageError("--child plays on its own: give it no --script or --soak");
  // The headless frame is the design size; a size would change the input mapping only.
  if (o.headless && o.width)
    return usageError("--size is for a window; a headless frame is always 768x1024");

  // Read the script before anything starts, so a bad line stops the run at once.
  std::vector<ScriptCommand> commands;
  if (!o.script.empty()) {
    std::ifstream in(o.script);
    if (!in) return usageError("cannot read the script " + o.script);
    std::stringstream text;
    text << in.rdbuf();
    ScriptError error;
    auto parsed = parseScript(text.str(), &error, fs::path(o.script).parent_path());
    if (!parsed) {
      std::fprintf(stderr, "quillmere: %s:%d: %s\n", o.script.c_str(), error.line,
                   error.message.c_str());
      return 2;
    }
    commands = std::move(*parsed);
  }

  // Made absolute: the photo scene reads its picture back from the data directory, and a
  // relative name would be looked up among the assets.
  std::error_code ec;
  fs::path dataDir = o.dataDir.empty() ? eng::SettingsStore::defaultDirectory(kSettingsFolder)
                                       : fs::absolute(o.dataDir, ec);
  if (ec) dataDir = o.dataDir;
  fs::create_directories(dataDir, ec);
  // Without --log the whole log goes to the data directory and the terminal shows all but the
  // touch lines; --log FILE keeps the terminal quiet.
  const bool ownLog = o.logFile.empty();
  LogBook logBook(ownLog && !ec ? (dataDir / "quillmere.log").string() : o.logFile, ownLog,
                  o.verbose, commands);
  if (ec)
    eng::warn("cannot create the data directory %s: %s", dataDir.c_str(), ec.message().c_str());
  eng::setTraceEnabled(o.trace);
  eng::setTraceClock([] { return eng::Director::instance().gameTime(); });
  eng::Random::global().seed(o.seed);
  eng::SheetCache::instance().setKeepAll(o.allSheets);

  eng::setAssetsDir(o.assets.empty() ? programDir() + "/assets" : o.assets);
  eng::setWritableDir(dataDir.string());
  tellEngineGameFacts();
  eng::setSettings(std::make_unique<eng::SettingsStore>(dataDir));

  DesktopHostSettings hostSettings;
  hostSettings.rewards = o.rewards;
  hostSettings.gate = o.gate;
  DesktopHost desktopHost(hostSettings);
  setHost(&desktopHost);

  QuillmereApp app;
  app.initSurface();  // before any view exists
  int status = 0;
  if (o.headless) {
    eng::Audio::shared().setBackend(nullptr);     // recording: no audio device
    eng::HeadlessPlatform platform(kDesignSize);  // a headless frame is always the design size
    app.applicationDidFinishLaunching();
    if (o.soakSeconds > 0) {
      SoakOptions soak;
      soak.seconds = o.soakSeconds;
      soak.seed = o.seed;
      soak.background = [&app] { app.applicationDidEnterBackground(); };
      soak.foreground = [&app] { app.applicationWillEnterForeground(); };
      const SoakFigures figures = runSoak(platform, soak);
      const std::string text = describe(figures);
      eng::log("soak seed %u: %s", o.seed, text.c_str());
      std::printf("soak seed %u: %s\n", o.seed, text.c_str());
      if (figures.stalled) status = 1;
    } else if (o.childSeconds > 0) {
      ChildOptions child;
      child.seconds = o.childSeconds;
      child.seed = o.seed;
      child.background = [&app] { app.applicationDidEnterBackground(); };
      child.foreground = [&app] { app.applicationWillEnterForeground(); };
      const ChildFigures figures = runChild(platform, child);
      const std::string text = describe(figures);
      eng::log("child seed %u: %s", o.seed, text.c_str());
      std::printf("child seed %u: %s\n", o.seed, text.c_str());
      if (figures.stalls() > 0 || !figures.faults.empty()) status = 1;
    } else if (commands.empty()) {
      platform.advance(3.0);
    } else {
      ScriptHooks hooks;
      hooks.background = [&app] { app.applicationDidEnterBackground(); };
      hooks.foreground = [&app] { app.applicationWillEnterForeground(); };
      hooks.shotsDir = o.shots;
      hooks.logContains = [&logBook](const std::string& t) { return logBook.contains(t); };
      status = runScript(commands, platform, hooks);
    }
    if (status == 0 && eng::Director::instance().isEnded()) status = exitStatus();
  } else {
    presentWithoutGl();
    eng::SdlPlatform platform;
    eng::WindowOptions wo;
    wo.width = o.width;
    wo.height = o.height;
    // A deep berry beside the picture on a window of another shape: it frames the pastel
    // screens without competing with them.
    wo.barRed = 0x5a;
    wo.barGreen = 0x2a;
    wo.barBlue = 0x4e;
    if (!platform.open(kWindowName, wo)) {
      std::fprintf(stderr, "quillmere: cannot open a window (try --headless)\n");
      setHost(nullptr);
      return 1;
    }
    // The window's own icon, drawn by the asset build; without it the window keeps the
    // system's default and the game goes on.
    const std::string iconFile = eng::assetPath(kWindowIcon);
    std::string iconError;
    if (auto icon = eng::readPng(iconFile, &iconError))
      platform.setIcon(icon->width, icon->height, icon->pixels.data(), true);
    else
      eng::warn("no window icon: %s: %s", iconFile.c_str(), iconError.c_str());
    desktopHost.attach(&platform);
    eng::Director::instance().setDrawEveryFrame(true);
    app.applicationDidFinishLaunching();
    platform.run({.onBackground = [&app] { app.applicationDidEnterBackground(); },
                  .onForeground = [&app] { app.applicationWillEnterForeground(); }});
    status = exitStatus();
  }
  eng::settings().flush();
  setHost(nullptr);
  return status;
}
