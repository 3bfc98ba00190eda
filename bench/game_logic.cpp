// Headless game logic, the real game: the face-spa playthrough run without drawing frames (what a
// scripted run or a test does), in frames per second of game logic, and the mask brush's stamp,
// a turned "Brush copy.png" multiplied into a render texture of the design size, against the same
// picture drawn normally into the same texture (the baseline, measured in the same run). Each
// multiply case also runs the way stamps were drawn before (pixman and a pass over the box,
// Compositor::setPixmanMultiply): the "pixman path" cases, argument 1.
// Goals: a multiply stamp no dearer than a normal one; at least 50,000 frames/s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "bench/bench_args.h"
#include "bench/game_run.h"
#include "render/compositor.h"
#include "resources/sheet_cache.h"
#include "scene/render_texture.h"
#include "scene/sprite.h"

namespace {

void stamp(benchmark::State& state, eng::Blend blend) {
  // Every sheet decoded at start-up, as for the game logic alone below, which this precedes.
  eng::SheetCache::instance().setKeepAll(true);
  bench::Game game(false);
  game.launch();
  eng::RefPtr<eng::RenderTexture> rt(eng::RenderTexture::create(768, 1024));
  rt->clear({200, 150, 120, 255});
  eng::RefPtr<eng::Sprite> brush(eng::Sprite::createWithFile("Brush copy.png"));
  brush->setBlend(blend);
  brush->setPosition(384, 600);
  int angle = 0;
  for (auto _ : state) {
    brush->setRotation(static_cast<float>(angle = (angle + 37) % 360));
    rt->begin();
    rt->render(brush.get());
    rt->end();
    // Multiplying by the brush alone soon leaves nothing to multiply: the texture is refilled
    // outside the timing.
    state.PauseTiming();
    rt->clear({200, 150, 120, 255});
    state.ResumeTiming();
    benchmark::DoNotOptimize(rt->image().pixels.data());
  }
}

void BM_StampMultiply(benchmark::State& state) {
  eng::Compositor::setPixmanMultiply(state.range(0) == 1);
  stamp(state, eng::Blend::Multiply);
  eng::Compositor::setPixmanMultiply(false);
}
BENCHMARK(BM_StampMultiply)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_StampNormal(benchmark::State& state) {
  stamp(state, eng::Blend::Normal);
}
BENCHMARK(BM_StampNormal)->Unit(benchmark::kMicrosecond)->UseRealTime();

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One iteration: the whole face-spa playthrough from the main menu, without its screenshots
// (start-up outside the time). First argument 1: stamps through the pixman path. Second argument
// 1: the game logic alone, every sheet decoded at start-up and kept (as when the goal was set) and
// the settings kept in memory; 0: the game as it runs, each screen's sheets decoded by the
// background worker as the screen is reached and every settings flush written through to the
// disk, both of which a headless run (its clock virtual) waits for.
void BM_FaceSpaPlaythroughHeadless(benchmark::State& state) {
  const bool alone = state.range(1) == 1;
  eng::Compositor::setPixmanMultiply(state.range(0) == 1);
  eng::SheetCache::instance().setKeepAll(alone);
  const std::string script = bench::tourScript(bench::tours().front(), false);
  double frames = 0, cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto game = std::make_unique<bench::Game>(!alone);
      game->launch();
      const uint64_t first = eng::Director::instance().frameCount();
      const double cpu0 = threadCpuSeconds();
      state.ResumeTiming();
      if (!game->play(script, "face spa")) state.SkipWithError("the playthrough failed");
      state.PauseTiming();
      cpu += threadCpuSeconds() - cpu0;
      frames += static_cast<double>(eng::Director::instance().frameCount() - first);
    }
    state.ResumeTiming();
  }
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  // The same per second of the main thread's own CPU time: what the game logic costs, whatever
  // else the machine runs meanwhile.
  state.counters["frames_per_cpu_s"] = cpu > 0 ? frames / cpu : 0;
  eng::Compositor::setPixmanMultiply(false);
  eng::SheetCache::instance().setKeepAll(false);
}
BENCHMARK(BM_FaceSpaPlaythroughHeadless)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> median;
  std::map<std::string, double> fps;
  std::map<std::string, double> cpuFps;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Aggregate || r.aggregate_name != "median") continue;
      median[r.run_name.str()] = r.GetAdjustedRealTime();
      auto it = r.counters.find("frames_per_s");
      if (it != r.counters.end()) fps[r.run_name.str()] = it->second.value;
      it = r.counters.find("frames_per_cpu_s");
      if (it != r.counters.end()) cpuFps[r.run_name.str()] = it->second.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::initialise(std::vector<char*>(argv, argv + argc), 7);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto get = [&](const std::map<std::string, double>& m, const char* name) {
    auto it = m.find(name);
    return it == m.end() ? -1.0 : it->second;
  };
  const double multiply = get(reporter.median, "BM_StampMultiply/0/real_time");
  const double pixman = get(reporter.median, "BM_StampMultiply/1/real_time");
  const double normal = get(reporter.median, "BM_StampNormal/real_time");
  const double fps = get(reporter.fps, "BM_FaceSpaPlaythroughHeadless/0/1/real_time");
  const double fpsPixman = get(reporter.fps, "BM_FaceSpaPlaythroughHeadless/1/1/real_time");
  const double fpsPerScreen = get(reporter.fps, "BM_FaceSpaPlaythroughHeadless/0/0/real_time");
  if (multiply > 0 && normal > 0)
    std::printf(
        "\nstamp: multiply %.1f us (pixman path %.1f us), normal %.1f us; multiply / normal "
        "%.2fx (pixman path %.2fx) (goal <= 1) %s\n",
        multiply, pixman, normal, multiply / normal, pixman / normal,
        multiply <= normal ? "met" : "NOT met");
  const double cpuFps = get(reporter.cpuFps, "BM_FaceSpaPlaythroughHeadless/0/1/real_time");
  const double cpuFpsPixman = get(reporter.cpuFps, "BM_FaceSpaPlaythroughHeadless/1/1/real_time");
  if (fps > 0)
    std::printf(
        "face-spa playthrough, headless game logic: %.0f frames/s (pixman path %.0f, %.1fx); per "
        "second of main-thread CPU %.0f (pixman path %.0f) (goal >= 50000) %s\n",
        fps, fpsPixman, fps / fpsPixman, cpuFps, cpuFpsPixman, fps >= 50000 ? "met" : "NOT met");
  if (fpsPerScreen > 0)
    std::printf(
        "face-spa playthrough, headless, with its waits for sheets and settings flushes: %.0f "
        "frames/s\n",
        fpsPerScreen);
  return 0;
}
