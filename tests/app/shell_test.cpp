// The game shell: start-up, stored defaults, lifecycle, host entry points, the desktop host.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "actions/actions.h"
#include "app/entry_points.h"
#include "app/first_run.h"
#include "audio/audio.h"
#include "base/task_queue.h"
#include "common/screen.h"
#include "game/game_fixture.h"
#include "host/desktop/desktop_host.h"
#include "host/host_thread.h"
#include "resources/file_locations.h"
#include "scene/layer.h"
#include "state/globals.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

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
  store.flush();
  reopenStore();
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
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    eng::SettingsStore after(storeDir);
    EXPECT_FALSE(after.getBool("isfirstrun"));
    for (int i = 1; i <= 9; i += 2)
      EXPECT_EQ(after.getBool(keyFor(keys::kGlassLocked, i)), (i + 1) / 2 <= killAtFlush) << i;
    writeLaunchSettings(after);
    for (int i = 1; i <= 9; i += 2) EXPECT_TRUE(after.getBool(keyFor(keys::kHairLocked, i)));
    EXPECT_TRUE(after.getBool("isfirstrun"));
  }
}

// Unlocks are for good whatever happened to the file between two launches: a damaged
// "isfirstrun" line, a file cut short (keys are written in order, so "isfirstrun" is among the
// last and any cut takes it), or a file that is a link. The flags still in the file stay as they
// are; only those the file lost get their first-run lock back.
TEST_F(GameTest, StoredUnlocksSurviveADamagedCutOrLinkedSettingsFile) {
  const fs::path file = dir / eng::SettingsStore::kFileName;
  const fs::path target = dir / "elsewhere" / "settings-backup.txt";
  const struct {
    const char* name;
    std::function<void(const std::string& text)> damage;
    const char* warned;  // in the store's warning, next to the file's name
  } shapes[] = {
      {"isfirstrun line damaged",
       [&](const std::string& text) {
         std::string t = text;
         t.replace(t.find("bool isfirstrun true"), 20, "bool isfirstrun trve");
         std::ofstream(file, std::ios::binary) << t;
       },
       "bad bool value"},
      {"cut short after the shoe locks",
       [&](const std::string& text) {
         std::ofstream(file, std::ios::binary) << text.substr(0, text.find("bool isShoks1Locked"));
       },
       "cut short"},
      {"symbolic link",
       [&](const std::string& text) {
         fs::create_directories(target.parent_path());
         std::ofstream(target, std::ios::binary) << text;
         fs::remove(file);
         fs::create_symlink(target, file);
       },
       "symbolic link"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.name);
    fs::remove_all(dir / "elsewhere");
    fs::remove(file);
    reopenStore();
    launch();
    // A video unlocked hair 3, dress 5 and glasses 9 (stored before "isfirstrun" in the file).
    for (const char* key : {"isHair3Locked", "isDress5Locked", "isGlass9Locked"})
      eng::settings().setBool(key, false);
    eng::settings().flush();
    const std::string text = readText(file);
    shape.damage(text);

    log->clear();
    reopenStore();
    launch();
    for (const char* key : {"isHair3Locked", "isDress5Locked", "isGlass9Locked"})
      EXPECT_FALSE(eng::settings().getBool(key)) << key;
    // The flags the file still holds kept their locks, and the ones it lost were locked again.
    EXPECT_TRUE(eng::settings().getBool("isHair1Locked"));
    EXPECT_TRUE(eng::settings().getBool("isShoks9Locked"));
    EXPECT_TRUE(eng::settings().getBool("isfirstrun"));
    EXPECT_EQ(log->count(file.string()), 1u) << "one message names the file";
    EXPECT_EQ(log->count(shape.warned), 1u);

    // The launch rewrote the file whole, as a regular file, and a link's target is untouched.
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    if (fs::exists(target)) {
      EXPECT_EQ(readText(target), text);
    }
    reopenStore();
    EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));
    EXPECT_TRUE(eng::settings().getBool("isfirstrun"));
  }
}

TEST_F(GameTest, BackgroundAndForegroundFollowTheMusicSwitch) {
  launch();
  for (int on : {1, 0}) {
    sound = on;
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
  advance(0.25);
  EXPECT_LT(scene()->getScaleY(), 1.0f);
  EXPECT_FLOAT_EQ(eng::settings().getFloat("adScaleRatio"), 0.8f);
  native::scaleDownView(nullptr, nullptr);
  advance(1.0);
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 1.0f);
  EXPECT_EQ(scene()->getNumberOfRunningActions(), 0u);

  // Ratio 1.0 still stops the scene's own actions, and only those.
  auto* child = eng::Node::create();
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
  whichLevel = 4;
  adreq_PanelID = 0;
  adreq_ItemID = 3;
  std::thread t([] { native::rewarded::giveReward(nullptr, nullptr); });
  t.join();
  EXPECT_TRUE(eng::settings().getBool("isHair3Locked"));  // not yet: waits for the frame
  step();
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));
  reopenStore();
  EXPECT_FALSE(eng::settings().getBool("isHair3Locked"));

  // The host's thread keeps calling while the frames go on: every call runs, once, on a frame.
  adreq_ItemID = 5;
  ASSERT_TRUE(eng::settings().getBool("isHair5Locked"));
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

// Default folders are absolute whatever the environment: a relative data folder would make the
// photo scene look for its picture among the assets, a relative pictures folder lands anywhere.
TEST(DesktopHost, DefaultFoldersAreAbsoluteAndRelativeXdgNamesAreIgnored) {
  const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_PICTURES_DIR"};
  std::vector<std::optional<std::string>> saved;
  for (const char* n : names) {
    const char* v = std::getenv(n);
    saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
  }
  auto set = [](const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  };
  const struct {
    const char *home, *pictures;
    const char* expected;  // null: any absolute folder
  } cases[] = {
      {"/home/kid", "/media/photos", "/media/photos"},
      {"/home/kid", "../../up", "/home/kid/Pictures"},
      {"/home/kid", nullptr, "/home/kid/Pictures"},
      {nullptr, "up", nullptr},
      {"relative-home", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.home ? c.home : "(no HOME)") + ", " +
                 (c.pictures ? c.pictures : "(no XDG_PICTURES_DIR)"));
    set("HOME", c.home);
    set("XDG_PICTURES_DIR", c.pictures);
    unsetenv("XDG_DATA_HOME");
    fs::path pictures = DesktopHost::defaultPicturesDir();
    fs::path data = eng::SettingsStore::defaultDirectory("quillmere");
    EXPECT_TRUE(pictures.is_absolute()) << pictures;
    EXPECT_TRUE(data.is_absolute()) << data;
    if (c.expected) {
      EXPECT_EQ(pictures, fs::path(c.expected));
    }
    EXPECT_EQ(pictures.string().find(".."), std::string::npos) << pictures;
  }
  for (std::size_t i = 0; i < std::size(names); ++i)
    set(names[i], saved[i] ? saved[i]->c_str() : nullptr);
}

// A gallery copy stopped part way (here by a file size limit, as a full disk or a killed process
// would) leaves no picture under a gallery name: the copy is named only once it is whole.
TEST(DesktopHost, AGalleryCopyStoppedPartWayLeavesNoHalfPicture) {
  fs::path d = fs::temp_directory_path() / ("quillmere-halfcopy-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "screenshot.png") << std::string(64 * 1024, 'p'); }
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    struct rlimit none {
      0, 0
    }, small{4096, 4096};
    ::setrlimit(RLIMIT_CORE, &none);
    ::setrlimit(RLIMIT_FSIZE, &small);  // the write past 4 KiB stops the process (SIGXFSZ)
    copyUnique(d / "screenshot.png", d / "Pictures", "Quillmere");
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  for (const auto& e : fs::directory_iterator(d / "Pictures"))
    EXPECT_EQ(e.path().filename().string()[0], '.') << "a half picture: " << e.path();
  fs::remove_all(d);
}

// Every file the game writes has one rule for its permissions: 0644 less the umask.
TEST(DesktopHost, SettingsCapturesAndPicturesFollowOneFileMode) {
  fs::path d = fs::temp_directory_path() / ("quillmere-modes-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  { std::ofstream(d / "screenshot.png") << "png"; }
  auto mode = [](const fs::path& f) {
    struct stat st {};
    return ::stat(f.c_str(), &st) == 0 ? st.st_mode & 0777 : 01000u;
  };
  const mode_t before = ::umask(022);
  for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{027}}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    ::umask(mask);
    const unsigned expected = 0644u & ~mask;
    EXPECT_EQ(eng::fileMode(), expected);
    fs::path at = d / std::to_string(mask);
    eng::SettingsStore store(at);
    store.setBool("isfirstrun", true);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(mode(store.filePath()), expected) << "settings";
    const uint8_t bytes[] = {1, 2, 3};
    ASSERT_TRUE(eng::writeFile((at / "ScreenShot.png").string(), bytes));
    EXPECT_EQ(mode(at / "ScreenShot.png"), expected) << "capture";
    fs::path copy = copyUnique(d / "screenshot.png", at / "Pictures", "Quillmere");
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(mode(copy), expected) << "gallery";
  }
  ::umask(before);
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
    fs::remove_all(d / "data");
    std::string cmd = std::string(QM_RUN_PREFIX "\"") + QM_BINARY_DIR +
                      "/quillmere\" --headless --assets \"" + QM_ASSETS_DIR + "\" --data-dir \"" +
                      (d / "data").string() + "\" --script \"" + (d / "run.play").string() + "\" " +
                      "--trace " + (verbose ? "--verbose " : "") + "2>\"" +
                      (d / "stderr.txt").string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string terminal = readText(d / "stderr.txt"),
                      file = readText(d / "data" / "quillmere.log");
    EXPECT_NE(file.find("pos[0]=Vec2("), std::string::npos);
    EXPECT_EQ(terminal.find("pos[0]=Vec2(") != std::string::npos, verbose) << terminal;
    EXPECT_NE(terminal.find("scene Main_screen"), std::string::npos) << "other lines still show";
  }
  fs::remove_all(d);
}

// A long run's log keeps its newest part only: the file is turned over into quillmere.log.1 at
// 1 MiB, so the two stay within 2 MiB however long the child plays.
TEST(Program, TheLogKeepsItsNewestTwoMegabytes) {
  fs::path d = fs::temp_directory_path() / ("quillmere-logcap-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d / "data");
  { std::ofstream(d / "data" / "quillmere.log.1") << "a line from the run before\n"; }
  std::string script = "wait 2.5\n";
  for (int i = 0; i < 4000; ++i) script += "dump\n";  // about 5 MB of node lines
  script += "key back\n";
  { std::ofstream(d / "run.play") << script; }
  std::string cmd = std::string(QM_RUN_PREFIX "\"") + QM_BINARY_DIR +
                    "/quillmere\" --headless --assets \"" + QM_ASSETS_DIR + "\" --data-dir \"" +
                    (d / "data").string() + "\" --script \"" + (d / "run.play").string() +
                    "\" --trace 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const fs::path log = d / "data" / "quillmere.log", older = d / "data" / "quillmere.log.1";
  ASSERT_TRUE(fs::exists(older));
  EXPECT_LE(fs::file_size(log) + fs::file_size(older), 2u << 20);
  EXPECT_GT(fs::file_size(older), 1u << 19);
  const std::string newest = readText(log), before = readText(older);
  EXPECT_NE(newest.find("You pressed back button"), std::string::npos) << "the end is kept";
  EXPECT_EQ((before + newest).find("music play Main_bg.mp3"), std::string::npos)
      << "the start is let go";
  EXPECT_EQ(before.find("the run before"), std::string::npos);
  fs::remove_all(d);
}

TEST(Program, ScriptedRunTakesAShotAndDumpsTheTree) {
  fs::path d = fs::temp_directory_path() / ("quillmere-run-" + std::to_string(::getpid()));
  fs::remove_all(d);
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
  rc = runQuillmere(d, "wait 0.1\nshot x\n", "--shots " + (d / "blocker" / "shots").string());
  EXPECT_EQ(rc, 0);
  EXPECT_NE(readText(d / "log.txt")
                .find("cannot make the shots folder " + (d / "blocker" / "shots").string() +
                      ": Not a directory"),
            std::string::npos)
      << readText(d / "log.txt");
  fs::remove_all(d);
}
