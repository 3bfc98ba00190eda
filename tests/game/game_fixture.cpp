/*
 * Gives each test a freshly reset game inside the test process, and can also run the built program
 * as a process of its own. SetUp clears the engine's shared state before it installs the test's
 * own store, audio, host and platform; launch then starts the app on top of them. The down, move,
 * up and back helpers send one event and then step one frame, so a frame runs before the next
 * check. playScript drives the game already running here, while runQuillmere starts a new one
 * through the shell and leaves its log, shots and error output under the given directory.
 */
#include "game/game_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "audio/audio.h"
#include "base/random.h"
#include "base/task_queue.h"
#include "common/helpers.h"
#include "input/touch.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "screens/Level_screen_layout.h"
#include "state/game_facts.h"
#include "state/globals.h"

namespace fs = std::filesystem;

void GameTest::SetUp() {
  static int counter = 0;
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for tests within one process; remove_all clears what an earlier process with the same id may
  // have left.
  dir = fs::temp_directory_path() /
        ("quillmere-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(dir);
  fs::create_directories(dir);

  log = std::make_unique<eng::LogCapture>();
  resetGlobals();
  eng::Director::instance().reset();
  eng::TaskQueue::main().runPending();
  eng::Random::global().seed(1);
  eng::setAssetsDir(QM_ASSETS_DIR);
  eng::setWritableDir(dir.string());
  tellEngineGameFacts();
  eng::setSettings(std::make_unique<eng::SettingsStore>(dir));
  audio = &eng::installRecordingAudio();
  setHost(&hostRequests);
  platform = std::make_unique<eng::HeadlessPlatform>(kDesignSize);
}

void GameTest::TearDown() {
  eng::Director::instance().reset();
  eng::TaskQueue::main().runPending();
  // The host is a member of this fixture, so the global pointer to it must go before the fixture
  // does.
  setHost(nullptr);
  eng::setSettings(nullptr);
  platform.reset();
  log.reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void GameTest::launch() {
  app.initSurface();
  app.applicationDidFinishLaunching();
  step();
}

void GameTest::reopenStore() {
  eng::setSettings(std::make_unique<eng::SettingsStore>(dir));
}

void GameTest::back() {
  platform->keyReleased(eng::KeyCode::Back);
  step();
}

std::string GameTest::screenKind() const {
  eng::Scene* s = scene();
  if (!s || s->getChildren().empty()) return "";
  return s->getChildren().front()->kind();
}

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int runQuillmere(const fs::path& dir, const std::string& script, const std::string& extraArgs) {
  fs::create_directories(dir);
  {
    std::ofstream out(dir / "run.play");
    out << script;
  }
  // Paths are quoted for the shell, but extraArgs goes in as it is, after the fixed options, so a
  // caller can pass several options or repeat one.
  std::string cmd = std::string(QM_RUN_PREFIX "\"") + QM_BINARY_DIR +
                    "/quillmere\" --headless --assets \"" + QM_ASSETS_DIR + "\" --data-dir \"" +
                    (dir / "data").string() + "\" --script \"" + (dir / "run.play").string() +
                    "\" --shots \"" + (dir / "shots").string() + "\" --log \"" +
                    (dir / "log.txt").string() + "\" " + extraArgs + " 2>\"" +
                    (dir / "stderr.txt").string() + "\"";
  int rc = std::system(cmd.c_str());
  // system gives a wait status, not an exit code; anything but a normal exit becomes -1.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

eng::Vec2 GameTest::world(eng::Vec2 local) const {
  return touchSpace_ ? touchSpace_->convertToWorldSpace(local) : local;
}

eng::Vec2 GameTest::at(const eng::Node* node) const {
  // A position is relative to the parent, so the parent converts it, and the node must have one.
  return node->getParent()->convertToWorldSpace(node->getPosition());
}

void GameTest::down(eng::Vec2 local) {
  platform->touchBeganAt(0, world(local));
  step();
}

void GameTest::move(eng::Vec2 local) {
  platform->touchMovedAt(0, world(local));
  step();
}

void GameTest::up(eng::Vec2 local) {
  platform->touchEndedAt(0, world(local));
  step();
}

void GameTest::tapAt(eng::Vec2 local) {
  down(local);
  up(local);
}

std::filesystem::path GameTest::shotsDir() const {
  const char* env = std::getenv("QM_SHOTS_DIR");
  return env ? std::filesystem::path(env) : dir / "shots";
}

std::string GameTest::shot(const std::string& name) {
  const std::filesystem::path d = shotsDir();
  std::filesystem::create_directories(d);
  std::string path = (d / (name + ".png")).string();
  eng::writePng(platform->drawFrame(), path);
  return path;
}

int GameTest::playScript(const std::string& text) {
  ScriptError error;
  auto commands = parseScript(text, &error);
  if (!commands) {
    ADD_FAILURE() << error.line << ": " << error.message;
    return -1;
  }
  ScriptHooks hooks;
  hooks.shotsDir = shotsDir().string();
  hooks.logContains = [this](const std::string& t) { return log->contains(t); };
  return runScript(*commands, *platform, hooks);
}

eng::Vec2 levelCardPoint(int level) {
  const eng::Vec2 card = level_screen_layout::kLevelButtons.at(static_cast<std::size_t>(level));
  const auto squeeze = static_cast<float>(layout::kSqueeze);
  // Only the height is squeezed, towards the centre: at a squeeze of 0.5, a card 100 points from
  // the centre line would land 50 points from it.
  return {card.x, kDesignCentre.y + (card.y - kDesignCentre.y) * squeeze};
}

std::string openLevelSteps(int level) {
  const eng::Vec2 p = levelCardPoint(level);
  char line[64];
  std::snprintf(line, sizeof line, "tap %g %g\n", static_cast<double>(p.x),
                static_cast<double>(p.y));
  return "wait 3.0\ntap 350 227\nwait 1.5\n" + std::string(line) + "wait 1.5\n";
}
