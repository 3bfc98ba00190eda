// The real game booted headless inside a benchmark, as the game tests boot it: generated assets,
// a temporary writable directory, recording host and audio, a fixed seed. Plays the checked-in
// playthrough scripts through the real screens, each reached from the main menu.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/script.h"
#include "audio/recording/recording_audio.h"
#include "base/log.h"
#include "base/random.h"
#include "base/task_queue.h"
#include "host/host.h"
#include "host/recording/recording_host.h"
#include "platform/headless/headless_platform.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"
#include "scene/director.h"
#include "scene/draw.h"
#include "scene/layer.h"
#include "state/game_facts.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace bench {

// One screen's playthrough: the level tap from the level screen and the script played there.
struct Tour {
  const char* screen;
  const char* levelTap;  // "X Y" on the level screen
  const char* script;    // under tests/scripts/
};

inline const std::vector<Tour>& tours() {
  static const std::vector<Tour> t = {
      {"face spa", "218 733", "facespa_playthrough.play"},
      {"leg spa", "563.7 733.5", "legspa_playthrough.play"},
      {"makeup", "218 480", "makeup_playthrough.play"},
      {"dress-up", "563 480", "dressup_playthrough.play"},
      {"boy dress-up and photo", "209 229", "boy_photo_playthrough.play"},
  };
  return t;
}

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// From the main menu: play, the level, then the screen's own script. Without its screenshots
// when `shots` is false (writing PNG files is not game logic).
inline std::string tourScript(const Tour& t, bool shots = true) {
  std::stringstream in(readFile(std::filesystem::path(QM_SOURCE_DIR) / "tests/scripts" / t.script));
  std::string out =
      std::string("wait 3.0\ntap 350 227\nwait 1.5\ntap ") + t.levelTap + "\nwait 1.5\n";
  for (std::string line; std::getline(in, line);)
    if (shots || line.rfind("shot ", 0) != 0) out += line + "\n";
  return out;
}

class Game {
 public:
  // `settingsOnDisk` false keeps the settings in memory (no file written, no wait for the disk).
  explicit Game(bool settingsOnDisk = true) {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("quillmere-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    eng::setLogSink([](std::string_view) {});
    resetGlobals();
    eng::Director::instance().reset();
    eng::TaskQueue::main().runPending();
    eng::Random::global().seed(1);
    eng::setAssetsDir(QM_ASSETS_DIR);
    eng::setWritableDir(dir_.string());
    tellEngineGameFacts();
    eng::setSettings(settingsOnDisk ? std::make_unique<eng::SettingsStore>(dir_)
                                    : std::make_unique<eng::SettingsStore>());
    eng::installRecordingAudio();
    setHost(&host_);
    platform_ = std::make_unique<eng::HeadlessPlatform>(kDesignSize);
  }
  ~Game() {
    eng::Director::instance().reset();
    eng::TaskQueue::main().runPending();
    eng::discardFrameWork();
    setHost(nullptr);
    eng::setSettings(nullptr);
    platform_.reset();
    eng::setLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  void launch() {
    app_.initSurface();
    app_.applicationDidFinishLaunching();
  }

  // Runs a script; false (with a message) when it does not reach its end.
  bool play(const std::string& script, const char* name) {
    ScriptError error;
    auto commands = parseScript(script, &error);
    if (!commands) {
      std::fprintf(stderr, "%s: line %d: %s\n", name, error.line, error.message.c_str());
      return false;
    }
    ScriptHooks hooks;
    hooks.shotsDir = (dir_ / "shots").string();
    hooks.logContains = [](const std::string&) { return true; };
    const int status = runScript(*commands, *platform_, hooks);
    if (status != 0) std::fprintf(stderr, "%s: the script ended with status %d\n", name, status);
    return status == 0;
  }

  eng::HeadlessPlatform& platform() { return *platform_; }

 private:
  std::filesystem::path dir_;
  RecordingHost host_;
  QuillmereApp app_;
  std::unique_ptr<eng::HeadlessPlatform> platform_;
};

// Calls `f` after every drawn frame (the director must draw every frame to see them all).
inline void everyDrawnFrame(std::function<void(const eng::Image&)> f) {
  auto shared = std::make_shared<std::function<void(const eng::Image&)>>(std::move(f));
  struct Again {
    std::shared_ptr<std::function<void(const eng::Image&)>> f;
    void operator()(const eng::Image& frame) const {
      (*f)(frame);
      eng::addFrameWork(Again{f});
    }
  };
  eng::addFrameWork(Again{shared});
}

}  // namespace bench
