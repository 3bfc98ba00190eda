// Peak memory and start-up of the real game, each screen decoding only its own atlas sheets
// against every sheet decoded from start-up on (--all-sheets, the old way), in the same run:
//   - peak RSS over the whole game headless: the quillmere program plays
//     tests/scripts/full_game.play (every screen) in a fresh process per run; goal at most 80 MB;
//   - start-up to the first frame (the start-up sequence and one drawn frame, in a fresh forked
//     process per run, pinned to two cores); goal at most 100 ms;
//   - how long decoding each screen's sheets takes on one thread: what a change without the wait
//     (the leg spa's next button, a menu button that leaves at once, the back key) costs its
//     first frame;
//   - with --window (under a display, e.g. `xvfb-run -a build/bench/bench_memory --window`): peak
//     RSS of the game in a real window touring every screen along the next-button chain, 1.5 s
//     each, the tap's background decoding 1.0 s before each change; goal at most 130 MB;
//   - peak RSS of one visit to the photo scene taking 300 photos (each put away before the next)
//     against the same visit taking none; goal at most 10 MB more. Alone: --photos.
// Prints medians of the runs, the two ways alternating. Run: build/bench/bench_memory
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/program.h"
#include "audio/audio.h"
#include "host/desktop/desktop_host.h"
#include "host/recording/recording_host.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "resources/file_locations.h"
#include "resources/sheet_cache.h"
#include "scene/director.h"
#include "state/game_facts.h"
#include "state/routes.h"
#include "storage/settings_store.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

struct GameRun {
  double mb;          // peak RSS
  int changeDecodes;  // sheets decoded on the main thread by a screen change (not at start-up)
};

// One headless run of the quillmere program on `script`, in a fresh process.
GameRun playScript(const fs::path& dir, const std::string& script, bool allSheets) {
  fs::remove_all(dir);
  fs::create_directories(dir / "pictures");
  std::ofstream(dir / "run.play") << script;
  pid_t pid = fork();
  if (pid == 0) {
    ::setenv("XDG_PICTURES_DIR", (dir / "pictures").c_str(), 1);
    std::vector<std::string> args = {QM_PROGRAM,   "--headless",
                                     "--assets",   QM_ASSETS_DIR,
                                     "--data-dir", (dir / "data").string(),
                                     "--script",   (dir / "run.play").string(),
                                     "--shots",    (dir / "shots").string(),
                                     "--log",      (dir / "log.txt").string(),
                                     "--trace"};
    if (allSheets) args.push_back("--all-sheets");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_memory: the game run failed (see %s)\n", (dir / "log.txt").c_str());
    std::exit(1);
  }
  // The trace says "sheet ... decoded" for each sheet decoded on the main thread outside the
  // background prefetch; the first is the menu's, at start-up.
  int decodes = 0;
  std::ifstream log(dir / "log.txt");
  for (std::string line; std::getline(log, line);)
    if (line.ends_with(".pvr.ccz decoded")) ++decodes;
  return {usage.ru_maxrss / 1024.0, std::max(0, decodes - 1)};
}

// One headless run of the whole game.
GameRun wholeGame(const fs::path& dir, bool allSheets) {
  return playScript(dir, "play " QM_SOURCE_DIR "/tests/scripts/full_game.play\n", allSheets);
}

// One visit to the photo scene from the main menu (level 6), taking `photos` photos, each put away
// by a touch in the middle of the screen before the next.
GameRun photoVisit(const fs::path& dir, int photos) {
  std::string script =
      "wait 2.5\ntap 350 227\nwait 1.5\ntap 567 239\nwait 1.5\nexpect scene CameraView\n";
  for (int i = 0; i < photos; ++i) script += "tap 695.5 249.8\nwait 0.5\ntap 384 512\nwait 0.1\n";
  if (photos > 0) script += "expect host gallery\n";
  return playScript(dir, script, false);
}

// In a fresh child: the build's assets, and a data folder of its own under `dir` for the
// settings and what the game writes.
void useGameFiles(const fs::path& dir) {
  fs::create_directories(dir / "data");
  eng::setAssetsDir(QM_ASSETS_DIR);
  eng::setWritableDir((dir / "data").string());
  tellEngineGameFacts();
  eng::setSettings(std::make_unique<eng::SettingsStore>(dir / "data"));
}

// Milliseconds from the start of the start-up sequence to the end of the first drawn frame, in
// a fresh child on two cores.
double startUp(const fs::path& dir, bool allSheets) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    cpu_set_t all, two;
    CPU_ZERO(&two);
    if (sched_getaffinity(0, sizeof all, &all) == 0) {
      for (int c = 0, n = 0; c < CPU_SETSIZE && n < 2; ++c)
        if (CPU_ISSET(c, &all)) CPU_SET(c, &two), ++n;
      sched_setaffinity(0, sizeof two, &two);
    }
    useGameFiles(dir);
    RecordingHost host;
    setHost(&host);
    eng::Audio::shared().setBackend(nullptr);
    eng::SheetCache::instance().setKeepAll(allSheets);
    eng::HeadlessPlatform platform(kDesignSize);
    QuillmereApp app;
    app.initSurface();
    const auto t0 = std::chrono::steady_clock::now();
    app.applicationDidFinishLaunching();
    eng::Director::instance().requestDraw();
    platform.step(1);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (write(fds[1], &ms, sizeof ms) != sizeof ms) _exit(1);
    _exit(0);
  }
  close(fds[1]);
  double ms = -1;
  if (read(fds[0], &ms, sizeof ms) != sizeof ms) ms = -1;
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return ms;
}

struct ScreenDecode {
  double ms, mb;
};

// For every place: the median time to decode its screen's sheets on the main thread (nothing else
// decoded), and their size, in a fresh child after start-up.
std::vector<ScreenDecode> screenDecodes(const fs::path& dir, int places) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t pid = fork();
  if (pid == 0) {
    useGameFiles(dir);
    RecordingHost host;
    setHost(&host);
    eng::Audio::shared().setBackend(nullptr);
    eng::HeadlessPlatform platform(kDesignSize);
    QuillmereApp app;
    app.initSurface();
    app.applicationDidFinishLaunching();
    eng::Director::instance().reset();  // the menu lets go of its sheet, measured like the rest
    auto& sheets = eng::SheetCache::instance();
    for (int p = 0; p < places; ++p) {
      std::vector<std::string> files = routes::sheetsOf(static_cast<routes::Place>(p));
      std::vector<double> times;
      double mb = 0;
      for (int i = 0; i < kRuns; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::vector<eng::ImagePtr> held = sheets.hold(files);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count());
        for (const eng::ImagePtr& image : held)
          if (image) mb += image->width * double(image->height) * 4 / 1e6 / kRuns;
      }
      ScreenDecode d{median(times), mb};
      if (write(fds[1], &d, sizeof d) != sizeof d) _exit(1);
    }
    _exit(0);
  }
  close(fds[1]);
  std::vector<ScreenDecode> out(static_cast<std::size_t>(places), ScreenDecode{-1, 0});
  for (ScreenDecode& d : out)
    if (read(fds[0], &d, sizeof d) != sizeof d) break;
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return out;
}

// Peak RSS in MB of the game in a window touring every screen, in a fresh child.
double windowTourPeak(const fs::path& dir, bool allSheets) {
  pid_t pid = fork();
  if (pid == 0) {
    useGameFiles(dir);
    DesktopHost host(DesktopHostSettings{});
    setHost(&host);
    eng::SheetCache::instance().setKeepAll(allSheets);
    QuillmereApp app;
    app.initSurface();
    presentWithoutGl();  // as the program does
    eng::SdlPlatform platform;
    eng::WindowOptions wo;
    wo.audio = false;
    if (!platform.open(kWindowName, wo)) _exit(3);
    host.attach(&platform);
    auto& director = eng::Director::instance();
    director.setDrawEveryFrame(true);
    app.applicationDidFinishLaunching();
    using routes::Place;
    static const Place tour[] = {Place::Levels, Place::FaceSpa,     Place::LegSpa,
                                 Place::Makeup, Place::GirlDressup, Place::BoyDressup,
                                 Place::Photo,  Place::Levels};
    static int next = 0;
    static int ticks = 0;
    director.scheduler().schedule(
        &next, "tour",
        [&director](float) {
          // Every 0.5 s: the tap's background decoding, then the change 1.0 s later.
          const int phase = ticks++ % 3;
          if (next >= int(std::size(tour))) {
            director.end();
          } else if (phase == 0) {
            routes::prepare(tour[next]);
          } else if (phase == 2) {
            routes::goTo(tour[next++]);
          }
        },
        0.5, false);
    platform.run();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "bench_memory: the window run failed (status %d; is there a display?)\n",
                 status);
    std::exit(1);
  }
  return usage.ru_maxrss / 1024.0;
}

}  // namespace

// Peak RSS of one visit to the photo scene with no photo, 10 and 300 photos, median of 3 runs
// each (the counts alternating); what the photos add over the visit without one.
void photoPeaks() {
  const fs::path dir =
      fs::temp_directory_path() / ("quillmere-bench-photos-" + std::to_string(::getpid()));
  static constexpr int kCounts[] = {0, 10, 300};
  std::vector<double> peaks[std::size(kCounts)];
  for (int i = 0; i < 3; ++i)
    for (std::size_t c = 0; c < std::size(kCounts); ++c)
      peaks[c].push_back(photoVisit(dir, kCounts[c]).mb);
  fs::remove_all(dir);
  const double none = median(peaks[0]);
  std::printf("peak RSS of one visit to the photo scene, headless (median of 3)\n");
  std::printf("  no photo                         %7.1f MB\n", none);
  for (std::size_t c = 1; c < std::size(kCounts); ++c) {
    const double mb = median(peaks[c]), added = mb - none;
    std::printf("  %3d photos                       %7.1f MB   %+.1f MB", kCounts[c], mb, added);
    if (kCounts[c] == 300) std::printf("   goal <= +10 MB: %s", added <= 10 ? "met" : "NOT met");
    std::printf("\n");
  }
}

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--photos") {
    photoPeaks();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "--window") {
    const fs::path dir =
        fs::temp_directory_path() / ("quillmere-bench-window-" + std::to_string(::getpid()));
    std::vector<double> all, screen;
    for (int i = 0; i < 3; ++i) {
      all.push_back(windowTourPeak(dir / "all", true));
      screen.push_back(windowTourPeak(dir / "screen", false));
    }
    fs::remove_all(dir);
    const double pa = median(all), ps = median(screen);
    std::printf("peak RSS in a window touring every screen (median of 3)\n");
    std::printf("  every sheet kept (--all-sheets)  %7.1f MB\n", pa);
    std::printf("  sheets per screen                %7.1f MB   %.2fx less   goal <= 130 MB: %s\n",
                ps, pa / ps, ps <= 130 ? "met" : "NOT met");
    return 0;
  }
  const fs::path dir =
      fs::temp_directory_path() / ("quillmere-bench-memory-" + std::to_string(::getpid()));
  std::vector<double> peakAll, peakScreen, startAll, startScreen;
  int changeDecodes = 0;
  for (int i = 0; i < kRuns; ++i) {
    peakAll.push_back(wholeGame(dir / "all", true).mb);
    const GameRun run = wholeGame(dir / "screen", false);
    peakScreen.push_back(run.mb);
    changeDecodes = run.changeDecodes;
    startAll.push_back(startUp(dir / "all", true));
    startScreen.push_back(startUp(dir / "screen", false));
  }
  fs::remove_all(dir);
  const double pa = median(peakAll), ps = median(peakScreen);
  const double sa = median(startAll), ss = median(startScreen);
  std::printf("peak RSS over the whole game, headless (median of %d)\n", kRuns);
  std::printf("  every sheet kept (--all-sheets)  %7.1f MB\n", pa);
  std::printf("  sheets per screen                %7.1f MB   %.2fx less   goal <= 80 MB: %s\n", ps,
              pa / ps, ps <= 80 ? "met" : "NOT met");
  std::printf("  sheets decoded on the main thread by a screen change: %d   goal 0: %s\n",
              changeDecodes, changeDecodes == 0 ? "met" : "NOT met");
  std::printf("start-up to the first frame, two cores (median of %d)\n", kRuns);
  std::printf("  every sheet kept (--all-sheets)  %7.1f ms\n", sa);
  std::printf("  sheets per screen                %7.1f ms   %.2fx faster goal <= 100 ms: %s\n", ss,
              sa / ss, ss <= 100 ? "met" : "NOT met");
  constexpr int kPlaces = 8;
  std::vector<ScreenDecode> decodes = screenDecodes(dir / "decode", kPlaces);
  fs::remove_all(dir);
  std::printf("decoding a screen's sheets on one thread, nothing decoded before (median of %d)\n",
              kRuns);
  for (int p = 0; p < kPlaces; ++p)
    std::printf("  %-14s %5.1f MB %7.1f ms\n", routes::screenName(static_cast<routes::Place>(p)),
                decodes[static_cast<std::size_t>(p)].mb, decodes[static_cast<std::size_t>(p)].ms);
  photoPeaks();
  return 0;
}
