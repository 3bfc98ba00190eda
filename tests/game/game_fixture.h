// Boots the real game headless for a test: a fresh temporary writable directory and settings
// store, the generated assets, a recording host and recording audio, the log captured, the
// virtual clock at 0. Atlases are loaded once per test process (they never change).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/app.h"
#include "audio/recording/recording_audio.h"
#include "base/geometry.h"
#include "base/log.h"
#include "host/recording/recording_host.h"
#include "platform/headless/headless_platform.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "storage/settings_store.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the start-up sequence (atlas key, atlases, view, first scene, music, stored defaults).
  void launch();
  // Re-opens the settings store from its file, as a new process would.
  void reopenStore();

  // Frames and input, in design points.
  void step(int frames = 1) { platform->step(frames); }
  void advance(double seconds) { platform->advance(seconds); }
  void tap(eng::Vec2 p) { platform->tap(p); }
  void drag(eng::Vec2 from, eng::Vec2 to, int steps) { platform->drag(from, to, steps); }
  void back();

  // Touches in a screen's own (squeezed) node space, the space of its nodes: touchesIn(node)
  // chooses the node, whose points are turned into design points (without one they are design
  // points already).
  void touchesIn(const eng::Node* space) { touchSpace_ = space; }
  eng::Vec2 world(eng::Vec2 local) const;
  // The shots directory: QM_SHOTS_DIR or the test's temp dir.
  std::filesystem::path shotsDir() const;
  // Writes the frame to `name`.png in the shots directory.
  std::string shot(const std::string& name);
  // Plays a script on the running game (its shots go to the shots directory, its waits for log
  // lines read this test's log) and returns the script's status; a script that does not parse
  // fails the test and returns -1.
  int playScript(const std::string& text);
  // Where a node stands, in design points.
  eng::Vec2 at(const eng::Node* node) const;
  void down(eng::Vec2 local);
  void move(eng::Vec2 local);
  void up(eng::Vec2 local);
  void tapAt(eng::Vec2 local);

  eng::Scene* scene() const { return eng::Director::instance().getRunningScene(); }
  // The running scene's screen (its only child), cast to T, or null.
  template <class T>
  T* screen() const {
    eng::Scene* s = scene();
    if (!s || s->getChildren().empty()) return nullptr;
    return dynamic_cast<T*>(s->getChildren().front());
  }
  std::string screenKind() const;

  std::filesystem::path dir;  // the writable directory and the store's home
  std::unique_ptr<eng::HeadlessPlatform> platform;
  RecordingHost hostRequests;
  eng::RecordingAudio* audio = nullptr;
  std::unique_ptr<eng::LogCapture> log;
  QuillmereApp app;

 private:
  const eng::Node* touchSpace_ = nullptr;
};

// Writes `text` to a script file in `dir` and runs the quillmere program headless on it with
// `dir` as its data directory; returns the exit status; the log goes to dir/log.txt.
// Where a tap opens level `level` (1 to 6) on the level screen, in design points: the card's place
// in the level screen's own space, squeezed as the phone layout squeezes the screen.
eng::Vec2 levelCardPoint(int level);
// Script lines that go from the start through the main menu's play button (once the menu's
// listeners are in) to level `level`, and wait out its scene change.
std::string openLevelSteps(int level);

int runQuillmere(const std::filesystem::path& dir, const std::string& script,
                 const std::string& extraArgs = "");
std::string readText(const std::filesystem::path& file);
