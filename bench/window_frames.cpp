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

#include "app/program.h"
#include "bench/game_run.h"
#include "host/desktop/desktop_host.h"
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

struct Costs {
  long frames = 0, banner = 0;            // frames, and those with the banner strip
  double cpu = 0, present = 0, wall = 0;  // seconds, summed
};

// The main menu (the one screen with the banner strip) and the face spa.
struct Run {
  Costs menu, spa;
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
    const std::string screen =
        s && !s->getChildren().empty() ? s->getChildren().front()->kind() : "";
    Costs* c = screen == "SpaView" ? &run.spa : screen == "Main_screen" ? &run.menu : nullptr;
    if (c) {
      ++c->frames;
      if (host.cards() && host.cards()->banner.shown()) ++c->banner;
      c->cpu += cpu - lastCpu;
      c->present += cpu - before;
      c->wall += wall - lastWall;
    }
    lastCpu = cpu;
    lastWall = wall;
  });
  const bench::Tour& spa = bench::tours().front();
  if (!game.play(bench::tourScript(spa, false), spa.screen)) run.spa.frames = 0;
  eng::discardFrameWork();
  return run;
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("no display: run me under xvfb-run -s \"-screen 0 1280x1024x24\"\n");
    return 0;
  }
  presentWithoutGl();  // as the game presents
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
  if (old.spa.frames == 0 || now.spa.frames == 0 || oldUnshown.spa.frames == 0 ||
      newUnshown.spa.frames == 0 || old.menu.frames == 0)
    return 1;

  const eng::Size size = platform.windowSize();
  std::printf("renderer %s, window %.0fx%.0f\n", info.name, static_cast<double>(size.width),
              static_cast<double>(size.height));
  auto ms = [](double s, long n) { return 1000 * s / static_cast<double>(n); };
  double spaRatio = 0;
  for (int which = 0; which < 2; ++which) {
    auto pick = [&](const Run& r) -> const Costs& { return which == 0 ? r.menu : r.spa; };
    const Costs &o = pick(old), &n = pick(now), &ou = pick(oldUnshown), &nu = pick(newUnshown);
    std::printf("\n%s: %ld frames, %ld of them with the banner strip; CPU per frame (ms)\n",
                which == 0 ? "main menu" : "face spa", n.frames, n.banner);
    std::printf("%-44s %9s %9s %12s %9s\n", "", "process", "shown", "game+draw", "window");
    auto line = [&](const char* name, const Costs& c, const Costs& unshown) {
      std::printf("%-44s %9.2f %9.2f %12.2f %9.2f\n", name, ms(c.cpu, c.frames),
                  ms(c.present, c.frames), ms(unshown.cpu, unshown.frames),
                  ms(c.cpu, c.frames) - ms(unshown.cpu, unshown.frames));
    };
    line("old: whole redraw, upload, full-window cards", o, ou);
    line("new: changed tiles, rows, cropped cards", n, nu);
    const double ratio = ms(n.cpu, n.frames) / ms(o.cpu, o.frames);
    const double window = (ms(n.cpu, n.frames) - ms(nu.cpu, nu.frames)) /
                          (ms(o.cpu, o.frames) - ms(ou.cpu, ou.frames));
    std::printf("new / old: %.2f for the process, %.2f for the window's share\n", ratio, window);
    if (which == 1) spaRatio = ratio;
  }
  std::printf("\ngoal: the face spa's CPU per frame in a window at most half the old: %.2f %s\n",
              spaRatio, spaRatio <= 0.5 ? "met" : "NOT met");
  return 0;
}
