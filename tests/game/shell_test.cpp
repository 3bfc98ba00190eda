// The game shell: start-up, stored defaults, lifecycle, host entry points, the desktop host.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "actions/actions.h"
#include "app/first_run.h"
#include "app/globals.h"
#include "audio/audio.h"
#include "base/task_queue.h"
#include "common/screen.h"
#include "game/game_fixture.h"
#include "host/desktop_host.h"
#include "host/entry_points.h"
#include "host/host_thread.h"
#include "scene/layer.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

// Picks the store writes out of the captured log, in order, and cuts everything up to the end of
// the ten-character "store set ", so "store set isfirstrun true" gives "isfirstrun true".
std::vector<std::string> storeWrites(const eng::LogCapture& log) {
  std::vector<std::string> out;
  for (auto& l : log.lines())
    if (auto p = l.find("store set "); p != std::string::npos) out.push_back(l.substr(p + 10));
  return out;
}

}  // namespace

TEST_F(GameTest, FirstLaunchWritesLocksThenSecondLaunchOnlyMarkers) {
  eng::setTraceEnabled(true);
  launch();
  auto& store = eng::settings();
  for (int i = 0; i <= 11; ++i) {
    // Items 1, 3, 5, 7 and 9 start locked; the even ones and 11 start open.
    bool locked = i % 2 == 1 && i <= 9;
    for (const char* family : {keys::kHairLocked, keys::kDressLocked, keys::kShoksLocked,
                               keys::kShoesLocked, keys::kGlassLocked})
      EXPECT_EQ(store.getBool(keyFor(family, i)), locked) << keyFor(family, i);
  }
  EXPECT_TRUE(store.getBool("level1_tool_Locked"));
  for (int level = 2; level <= 6; ++level)
    EXPECT_FALSE(store.getBool(keyFor(keys::kToolLocked, level)));
  EXPECT_EQ(store.getInt("totalHint"), 0);
  EXPECT_TRUE(isIphone5);

  // A second launch, with an item unlocked meanwhile.
  store.setBool("isHair3Locked", false);
  // The reopened store reads from the file, so the unlock has to be on disk before the old store
  // is dropped.
  store.flush();
  reopenStore();
  // Clearing the log leaves only the second launch's writes to compare. The list must match
  // exactly, so one lock default written again would fail the test as well as undo the player's
  // unlock.
  log->clear();
  launch();
  std::vector<std::string> expected = {"isfirstrun true", "adScaleRatio 1"};
  EXPECT_EQ(storeWrites(*log), expected);
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));
  eng::setTraceEnabled(false);
}

// A crash part-way through the first-run passes leaves the locks of the passes that were
// flushed, and no "isfirstrun": the next launch writes the defaults again.
TEST_F(GameTest, KillDuringFirstRunDefaultsIsRepairedByTheNextLaunch) {
  for (int killAtFlush = 1; killAtFlush <= 5; ++killAtFlush) {
    fs::path storeDir = dir / ("crash" + std::to_string(killAtFlush));
    // The crash happens in a forked child, so SIGKILL ends only that process and the parent can
    // look at the files it left. Each round has a store directory of its own, so no round sees
    // another's locks.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      eng::SettingsStore store(storeDir);
      int flushes = 0;
      eng::setTraceEnabled(true);
      eng::setLogSink([&](std::string_view line) {
        // A flush traces before it writes: the (k+1)-th trace comes right after the k-th flush.
        if (line.find("store flush") != std::string_view::npos && ++flushes == killAtFlush + 1)
          raise(SIGKILL);
      });
      writeFirstRunDefaults(store);
      // Reached only if the kill never came. _exit leaves without running the test program's exit
      // handlers in the child, and the parent's WIFSIGNALED check then fails.
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    eng::SettingsStore after(storeDir);
    EXPECT_FALSE(after.getBool("isfirstrun"));
    // Lock i belongs to pass (i + 1) / 2. With killAtFlush 2, locks 1 and 3 are on disk while 5, 7
    // and 9 are not; with 5, all five are there and only the "isfirstrun" marker is missing.
    for (int i = 1; i <= 9; i += 2)
      EXPECT_EQ(after.getBool(keyFor(keys::kGlassLocked, i)), (i + 1) / 2 <= killAtFlush) << i;
    writeLaunchSettings(after);
    for (int i = 1; i <= 9; i += 2) EXPECT_TRUE(after.getBool(keyFor(keys::kHairLocked, i)));
    EXPECT_TRUE(after.getBool("isfirstrun"));
  }
}

TEST_F(GameTest, BackgroundAndForegroundFollowTheMusicSwitch) {
  launch();
  for (int on : {1, 0}) {
    sound = on;
    // The launch started the music, so for the switched-off round the test pauses it itself;
    // coming back to the foreground must then leave it silent.
    if (!on) eng::Audio::shared().pause();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::instance().isLoopRunning());
    EXPECT_FALSE(audio->isMusicPlaying());
    double t = eng::Director::instance().gameTime();
    step(10);  // the loop stands still in the background
    EXPECT_EQ(eng::Director::instance().gameTime(), t);
    app.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::instance().isLoopRunning());
    EXPECT_EQ(audio->isMusicPlaying(), on == 1);
  }
}

TEST_F(GameTest, BannerSqueezeAndReleaseWithinHalfASecond) {
  launch();
  native::scaleUpView(nullptr, nullptr, 0.8f);
  EXPECT_EQ(scene()->getScaleY(), 1.0f);  // handed to the main thread, not done yet
  step();
  // A quarter of a second is long enough for the squeeze to show, and the release below starts
  // from wherever the scale has got to.
  advance(0.25);
  EXPECT_LT(scene()->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("adScaleRatio"), 0.8f);
  native::scaleDownView(nullptr, nullptr);
  advance(1.0);
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.0f);
  EXPECT_EQ(scene()->getNumberOfRunningActions(), 0u);

  // Ratio 1.0 still stops the scene's own actions, and only those.
  auto* child = eng::Node::create();
  // Both actions last ten seconds, far longer than the steps below, so one that is missing
  // afterwards was stopped and did not just run out.
  scene()->addChild(child);
  child->runAction(eng::RotateBy::create(10, 90));
  scene()->runAction(eng::MoveBy::create(10, {5, 5}));
  step();
  native::scaleUpView(nullptr, nullptr, 1.0f);
  step();
  EXPECT_EQ(scene()->getNumberOfRunningActions(), 1u);  // the new scale-to alone
  EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
}

namespace {
// An empty screen, so that the input hold is the only thing here that switches the dispatcher off
// and on.
class HoldScreen : public Screen {
 public:
  QM_SCREEN_CREATE(HoldScreen)
};
}  // namespace

TEST_F(GameTest, InputHoldRestartsFromTheSecondCall) {
  eng::Director::instance().runWithScene(HoldScreen::createScene());
  auto* s = screen<HoldScreen>();
  ASSERT_NE(s, nullptr);
  auto& dispatcher = eng::Director::instance().eventDispatcher();
  // The first hold alone would end at 1.0 s. The second, made at 0.5 s, moves the end to 0.7 s, so
  // input is still off at 0.65 s and back on at 0.75 s.
  s->HoldTouchOFF(1.0f);
  advance(0.5);
  s->HoldTouchOFF(0.2f);
  advance(0.15);
  EXPECT_FALSE(dispatcher.isEnabled());
  advance(0.1);  // 0.75 s after the first hold
  EXPECT_TRUE(dispatcher.isEnabled());
}

TEST_F(GameTest, RewardFromAnotherThreadRunsOnTheMainThread) {
  launch();
  // These globals say what the reward is for; here they lead to "isHair3Locked".
  whichLevel = 4;
  adreq_PanelID = 0;
  adreq_ItemID = 3;
  std::thread t([] { native::rewarded::giveReward(nullptr, nullptr); });
  // Joining first makes sure the call has been made in full, so the lock still being set shows
  // that the work waits for a frame and not that the thread was late.
  t.join();
  EXPECT_TRUE(eng::settings().getBool("isHair3Locked"));  // not yet: waits for the frame
  step();
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));
  // Reading the store afresh shows that the unlock reached the file and not only memory.
  reopenStore();
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));

  // The host's thread keeps calling while the frames go on: every call runs, once, on a frame.
  adreq_ItemID = 5;
  ASSERT_TRUE(eng::settings().getBool("isHair5Locked"));
  // Each refused video leaves one such message with the recording host, so the count tells how
  // many of the calls have run.
  const auto refusals = [this] {
    return std::count(hostRequests.requests.begin(), hostRequests.requests.end(),
                      "message Could Not Load Video, Try again after sometime !|Message");
  };
  const auto before = refusals();
  HostThread caller(
      [](long) {
        native::rewarded::giveReward(nullptr, nullptr);
        native::rewarded::rewardNotAvailable(nullptr, nullptr);
      },
      1);
  for (int i = 0; i < 60; ++i) {
    step();
    caller.frameDone();
  }
  const long rounds = caller.stop();
  // The thread may have queued calls after the last frame of the loop; this frame runs them, now
  // that no more can come. Only then can the count equal the rounds exactly, a lost call making it
  // smaller and a doubled one larger.
  step();
  EXPECT_EQ(refusals() - before, rounds);
  EXPECT_FALSE(eng::settings().getBool("isHair5Locked"));
  EXPECT_EQ(eng::TaskQueue::main().pending(), 0u);
}

TEST(DesktopHost, GalleryNeverOverwritesAndOnlyHttpsOpens) {
  fs::path d = fs::temp_directory_path() / ("quillmere-gallery-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "screenshot.png") << "first"; }
  DesktopHostSettings s;
  s.picturesDir = d / "Pictures";
  DesktopHost host(s);
  // Both pictures come from the same path with different contents, so a second copy written over
  // the first would show in the name as well as in the text.
  host.addImageToGallery((d / "screenshot.png").string());
  fs::path first = host.lastCopy();
  { std::ofstream(d / "screenshot.png") << "second"; }
  host.addImageToGallery((d / "screenshot.png").string());
  fs::path second = host.lastCopy();
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), d / "Pictures" / "Quillmere");
  EXPECT_EQ(readText(first), "first");
  EXPECT_EQ(readText(second), "second");

  EXPECT_TRUE(isOpenableUrl(kDefaultStoreUrl));
  for (const char* bad : {"http://example.com", "file:///etc/passwd", "javascript:alert(1)",
                          "https://a b", "https://", "ftp://x", "--help"})
    EXPECT_FALSE(isOpenableUrl(bad)) << bad;
  fs::remove_all(d);
}

// Without --log the whole log goes to the data directory; the terminal gets all but the touch
// lines, unless --verbose asks for them.
TEST(Program, TouchLinesStayOffTheTerminalUnlessAskedFor) {
  fs::path d = fs::temp_directory_path() / ("quillmere-touchlog-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "run.play") << "wait 2.5\ntap 350 177\nwait 0.2\n"; }
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    // Starting without a data directory keeps the quiet run's log from passing for the verbose
    // run's.
    fs::remove_all(d / "data");
    // The command is built here because runQuillmere passes --log each time, and this test needs
    // the log to go to its default place.
    std::string cmd = std::string("\"") + QM_BINARY_DIR + "/quillmere\" --headless --assets \"" +
                      QM_ASSETS_DIR + "\" --data-dir \"" + (d / "data").string() +
                      "\" --script \"" + (d / "run.play").string() + "\" " + "--trace " +
                      (verbose ? "--verbose " : "") + "2>\"" + (d / "stderr.txt").string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string terminal = readText(d / "stderr.txt"),
                      file = readText(d / "data" / "quillmere.log");
    EXPECT_NE(file.find("pos[0]=Vec2("), std::string::npos);
    // The touch line must be on the terminal exactly when verbose is set, so one comparison covers
    // both rounds.
    EXPECT_EQ(terminal.find("pos[0]=Vec2(") != std::string::npos, verbose) << terminal;
    EXPECT_NE(terminal.find("scene Main_screen"), std::string::npos) << "other lines still show";
  }
  fs::remove_all(d);
}

TEST(Program, ScriptedRunTakesAShotAndDumpsTheTree) {
  fs::path d = fs::temp_directory_path() / ("quillmere-run-" + std::to_string(::getpid()));
  fs::remove_all(d);
  // The dump has to come before the expect, which looks for a log line that the dump writes.
  int rc = runQuillmere(d, "wait 1.5\nshot first\ndump\nexpect @ \n", "--trace");
  EXPECT_EQ(rc, 0) << readText(d / "stderr.txt");
  EXPECT_TRUE(fs::exists(d / "shots" / "first.png"));
  std::string log = readText(d / "log.txt");
  EXPECT_NE(log.find("~ 0.000 music play Main_bg.mp3 loop=1"), std::string::npos);
  EXPECT_NE(log.find("@ Scene"), std::string::npos);

  // A bad line stops the run with its line number and status 2; numbers that would overflow the
  // frame count or a touch point are bad lines too.
  for (const char* bad : {"tap 10", "wait inf", "wait nan", "wait 1e12", "wait 3601", "tap nan nan",
                          "tap 1e39 5", "drag 0 0 9 9 1e12", "move 5 -inf", "host banner nan"}) {
    rc = runQuillmere(d, std::string("wait 1\n") + bad + "\n");
    EXPECT_EQ(rc, 2) << bad;
    EXPECT_NE(readText(d / "stderr.txt").find(":2:"), std::string::npos) << bad;
  }

  // A shots folder that cannot be made is reported for what it is.
  std::ofstream(d / "blocker") << "a file where the folder should be";
  // This --shots comes after the one runQuillmere passes and is the one expected to count. Its
  // parent is a plain file, so the folder cannot be made, yet the script still ends with status 0
  // and the failure shows only in the log.
  rc = runQuillmere(d, "wait 0.1\nshot x\n", "--shots " + (d / "blocker" / "shots").string());
  EXPECT_EQ(rc, 0);
  EXPECT_NE(readText(d / "log.txt")
                .find("cannot make the shots folder " + (d / "blocker" / "shots").string() +
                      ": Not a directory"),
            std::string::npos)
      << readText(d / "log.txt");
  fs::remove_all(d);
}
