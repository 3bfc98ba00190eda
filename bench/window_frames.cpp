// The game in a real window (run it under Xvfb, or on a desktop): the face spa played from the
// main menu by its script, each frame shown in the window with the desktop host's banner strip,
// and the process's CPU time per face-spa frame measured twice in the same run: the old way (the
// whole frame redrawn, the whole frame uploaded, each card copied over the whole picture) and
// the new (changed tiles redrawn, changed rows uploaded, only a card's drawn part copied).
// Goal: the new way's CPU per frame at most half the old's.
//
//   xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench_window_frames
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/game_run.h"
#include "host/desktop_host.h"
#include "platform/sdl/sdl_platform.h"

namespace {

double processCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallClock() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Run {
  long frames = 0;
  double cpu = 0, present = 0, wall = 0;  // seconds over the face spa's frames
};

Run play(eng::SdlPlatform& platform, DesktopHost& host, bool oldWay, bool shown = true) {
  Run run;
  bench::Game game;
  setHost(&host);
  eng::Director& director = eng::Director::instance();
  director.frameRedraw().setEnabled(!oldWay);
  platform.setUploadChangedRowsOnly(!oldWay);
  host.setCardsCropped(!oldWay);
  director.setDrawEveryFrame(true);
  game.launch();
  double lastCpu = processCpu(), lastWall = wallClock();
  bench::everyDrawnFrame([&](const eng::Image&) {
    const double before = processCpu();
    if (shown) platform.presentFrame();
    const double cpu = processCpu(), wall = wallClock();
    eng::Scene* s = director.getRunningScene();
    if (s && !s->getChildren().empty() && s->getChildren().front()->kind() == "SpaView") {
      ++run.frames;
      run.cpu += cpu - lastCpu;
      run.present += cpu - before;
      run.wall += wall - lastWall;
    }
    lastCpu = cpu;
    lastWall = wall;
  });
  const bench::Tour& spa = bench::tours().front();
  if (!game.play(bench::tourScript(spa, false), spa.screen)) run.frames = 0;
  eng::discardFrameWork();
  return run;
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("no display: run me under xvfb-run -s \"-screen 0 1280x1024x24\"\n");
    return 0;
  }
  eng::SdlPlatform platform;
  eng::WindowOptions options;
  // The game's own window size: 3:4 at 90% of the display's height.
  options.audio = false;
  if (!platform.open("Quillmere window benchmark", options)) return 1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(platform.renderer(), &info);
  DesktopHostSettings settings;
  DesktopHost host(settings);
  host.attach(&platform);

  // Old, new, old, new: each way twice, the second runs counted (caches and pages warm). Then
  // each way without showing the frames: the game and its drawing alone.
  Run old = play(platform, host, true), now = play(platform, host, false);
  old = play(platform, host, true);
  now = play(platform, host, false);
  const Run oldUnshown = play(platform, host, true, false);
  const Run newUnshown = play(platform, host, false, false);
  setHost(nullptr);
  if (old.frames == 0 || now.frames == 0 || oldUnshown.frames == 0 || newUnshown.frames == 0)
    return 1;

  auto ms = [](double s, long n) { return 1000 * s / static_cast<double>(n); };
  const eng::Size size = platform.windowSize();
  std::printf("renderer %s, window %.0fx%.0f; face spa frames: %ld\n", info.name,
              static_cast<double>(size.width), static_cast<double>(size.height), now.frames);
  std::printf("%-48s %10s %12s %10s\n", "CPU per face-spa frame (ms)", "process", "of it shown",
              "wall");
  std::printf("%-48s %10.2f %12.2f %10.2f\n", "old: whole redraw, whole upload, full-window cards",
              ms(old.cpu, old.frames), ms(old.present, old.frames), ms(old.wall, old.frames));
  std::printf("%-48s %10.2f %12.2f %10.2f\n", "new: changed tiles, changed rows, cropped cards",
              ms(now.cpu, now.frames), ms(now.present, now.frames), ms(now.wall, now.frames));
  std::printf("%-48s %10.2f\n", "old, frames not shown (game and drawing)",
              ms(oldUnshown.cpu, oldUnshown.frames));
  std::printf("%-48s %10.2f\n", "new, frames not shown (game and drawing)",
              ms(newUnshown.cpu, newUnshown.frames));
  std::printf("%-48s %10.2f\n", "old, the window's share",
              ms(old.cpu, old.frames) - ms(oldUnshown.cpu, oldUnshown.frames));
  std::printf("%-48s %10.2f\n", "new, the window's share",
              ms(now.cpu, now.frames) - ms(newUnshown.cpu, newUnshown.frames));
  const double ratio =
      now.cpu / static_cast<double>(now.frames) / (old.cpu / static_cast<double>(old.frames));
  std::printf("new / old: %.2f (goal <= 0.5) %s\n", ratio, ratio <= 0.5 ? "met" : "NOT met");
  return 0;
}
