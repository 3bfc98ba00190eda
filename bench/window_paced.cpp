// The game in a real window at real speed: frames paced at 60 Hz (each frame drawn, shown through
// the window's real present, then the wait for the next 1/60 s), as a player sees them, and the
// process's CPU time per frame measured the old way and the new in the same run:
//   - old: the frame uploaded as RGBA into the streaming texture, so SDL converts it to the
//     window's format at every present, and every frame presented, changed or not;
//   - new: the texture in the window's own format (an upload is a conversion of the changed rows
//     only, a present a plain copy) and nothing presented when nothing changed.
// Two cases: the main menu left idle for 3 s (its banner strip up) and the first 10 s of the face
// spa played by its script. The window has the game's default size. Goals: the idle menu at most
// 0.5 ms a frame, the face spa at most 0.8 ms a frame.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_window_paced
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "bench/game_run.h"
#include "host/desktop/desktop_host.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr long kSpaFrames = 600;  // 10 s of the face spa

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

void sleepUntil(double when) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(when);
  t.tv_nsec = static_cast<long>((when - static_cast<double>(t.tv_sec)) * 1e9);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

struct Costs {
  long frames = 0, presented = 0;
  double cpu = 0;  // seconds, summed
  double ms() const { return frames ? 1000 * cpu / static_cast<double>(frames) : 0; }
};

struct Run {
  Costs menu, spa;
};

Run play(eng::SdlPlatform& platform, DesktopHost& host, bool oldWay, bool shown = true) {
  Run run;
  bench::Game game;
  setHost(&host);
  eng::Director& director = eng::Director::instance();
  platform.setPresentInWindowFormat(!oldWay);
  director.setDrawEveryFrame(true);
  game.launch();
  double lastCpu = processCpu();
  double next = wallClock();
  bench::everyDrawnFrame([&](const eng::Image&) {
    eng::Scene* s = director.getRunningScene();
    const std::string screen =
        s && !s->getChildren().empty() ? s->getChildren().front()->kind() : "";
    Costs* c = screen == "SpaView" ? &run.spa : screen == "Main_screen" ? &run.menu : nullptr;
    // Past the face spa's first 10 s the script runs on unpaced and unshown.
    if (run.spa.frames >= kSpaFrames && screen == "SpaView") return;
    const bool presented = shown && platform.presentFrame();
    // The events a real loop polls each frame.
    SDL_PumpEvents();
    const double cpu = processCpu();
    if (c) {
      ++c->frames;
      if (presented) ++c->presented;
      c->cpu += cpu - lastCpu;
    }
    next += 1.0 / 60;
    const double t = wallClock();
    if (next < t) next = t;
    sleepUntil(next);
    lastCpu = processCpu();
  });
  const bench::Tour& spa = bench::tours().front();
  if (!game.play(bench::tourScript(spa, false), spa.screen)) run.spa.frames = 0;
  eng::discardFrameWork();
  return run;
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("no display: run me under xvfb-run -a -s \"-screen 0 1280x1024x24\"\n");
    return 0;
  }
  presentWithoutGl();  // as the game presents
  eng::SdlPlatform platform;
  eng::WindowOptions options;  // the game's own window size: 3:4 at 90% of the display's height
  options.audio = false;
  if (!platform.open("Quillmere paced window benchmark", options)) return 1;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(platform.renderer(), &info);
  DesktopHostSettings settings;
  DesktopHost host(settings);
  host.attach(&platform);

  // Old, new, old, new: the way alternates, so both see the machine alike; each figure is the
  // sum of its two runs.
  Run old, now;
  for (int i = 0; i < 2; ++i) {
    for (bool oldWay : {true, false}) {
      const Run r = play(platform, host, oldWay);
      Run& sum = oldWay ? old : now;
      for (auto [to, from] : {std::pair{&sum.menu, &r.menu}, std::pair{&sum.spa, &r.spa}}) {
        to->frames += from->frames;
        to->presented += from->presented;
        to->cpu += from->cpu;
      }
    }
  }
  // The game and its drawing alone, paced the same but shown nowhere: what the window adds is the
  // difference.
  const Run unshown = play(platform, host, false, false);
  const uint32_t format = platform.textureFormat();
  setHost(nullptr);
  if (old.spa.frames == 0 || now.spa.frames == 0 || old.menu.frames == 0) return 1;

  const eng::Size size = platform.windowSize();
  std::printf("renderer %s, window %.0fx%.0f, window format %s, frames paced at 60 Hz\n", info.name,
              static_cast<double>(size.width), static_cast<double>(size.height),
              SDL_GetPixelFormatName(format));
  std::printf("\nCPU per frame (ms), the process%-14s %8s %10s %8s %10s %8s %10s\n", "", "old",
              "presented", "new", "presented", "new/old", "unshown");
  auto line = [](const char* name, const Costs& o, const Costs& n, const Costs& u) {
    std::printf("%-45s %8.2f %9ld%% %8.2f %9ld%% %7.2fx %10.2f\n", name, o.ms(),
                100 * o.presented / std::max(1L, o.frames), n.ms(),
                100 * n.presented / std::max(1L, n.frames), n.ms() / o.ms(), u.ms());
  };
  line("main menu, idle (3 s)", old.menu, now.menu, unshown.menu);
  line("face spa, played (first 10 s)", old.spa, now.spa, unshown.spa);
  const bool menuMet = now.menu.ms() <= 0.5, spaMet = now.spa.ms() <= 0.8;
  std::printf("\ngoals: idle menu at most 0.5 ms a frame: %.2f %s; play at most 0.8 ms: %.2f %s\n",
              now.menu.ms(), menuMet ? "met" : "NOT met", now.spa.ms(), spaMet ? "met" : "NOT met");
  return 0;
}
