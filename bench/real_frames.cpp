// The real game's frames, recorded while the bench plays every screen's script headless from the
// main menu (bench/game_run.h) with the generated assets of the build tree; the director's draw
// list of every frame is taken as it draws it.
//
// 1. The whole playthrough, frame by frame, each frame drawn four ways in the same run: redrawn
//    where it changed (the director's way, render/frame_redraw.h, on one and on two threads),
//    redrawn whole by the compositor (one thread), drawn whole by SDL's software renderer, and a
//    plain copy of a frame buffer (the memory floor). The tracked frames are checked against the
//    whole redraws, byte for byte. Goals: on average a tracked frame at least 10x cheaper than
//    SDL's and at most 5x a frame copy.
// 2. The busiest frame (most pixels drawn) of each screen, the face spa's celebration and steamer
//    apart, kept and timed whole by the compositor (one and two threads) and by SDL, as medians.
//    The synthetic frame of bench_composite is the second case.
// --tour=NAME plays only the tours whose screen names contain NAME ("face spa", "leg spa", ...).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "activities/facespa/SpaView.h"
#include "bench/bench_args.h"
#include "bench/game_run.h"
#include "bench/pixels_drawn.h"
#include "render/compositor.h"
#include "render/frame_redraw.h"
#include "resources/png.h"
#include "scene/particle_system.h"

namespace {

using eng::DrawList;
using eng::DrawQuad;
using eng::Image;

constexpr eng::Color4B kBlack{0, 0, 0, 255};

// SDL's software renderer drawing a draw list into a surface: each quad as a rotated, scaled and
// flipped copy (SDL_RenderCopyExF), its tint and opacity as colour and alpha modulation.
class SdlCanvas {
 public:
  SdlCanvas(int w, int h) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  }
  ~SdlCanvas() {
    for (auto& [image, t] : textures_) SDL_DestroyTexture(t.second);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return renderer_ != nullptr; }

  // Textures for the list's pictures, made outside the timing.
  void prepare(const DrawList& list) {
    for (const DrawQuad& q : list) {
      if (!q.image || textures_.count(q.image.get())) continue;
      SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                         SDL_TEXTUREACCESS_STATIC, q.image->width, q.image->height);
      if (!t) continue;
      // SDL's software renderer blends straight alpha (it has no premultiplied mode): given
      // the pictures straight, its blend src * a + dst * (1 - a) is the compositor's
      // premultiplied over, and its picture the same.
      std::vector<uint32_t> straight(q.image->pixels);
      for (uint32_t& p : straight) p = eng::unpremultiplyPixel(p);
      SDL_UpdateTexture(t, nullptr, straight.data(), q.image->width * 4);
      SDL_SetTextureScaleMode(t, q.bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
      textures_[q.image.get()] = {q.image, t};
    }
  }

  void draw(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (const DrawQuad& q : list) {
      auto it = q.image ? textures_.find(q.image.get()) : textures_.end();
      if (it == textures_.end()) continue;
      SDL_Texture* t = it->second.second;
      const double* m = q.transform.m;
      // The affine part as rotation * scale (* a vertical flip); a skew is drawn unskewed.
      const double sx = std::hypot(m[0], m[3]);
      if (!(sx > 0)) continue;
      const double det = m[0] * m[4] - m[1] * m[3];
      const double sy = det / sx;
      const double cu = q.src.w / 2.0, cv = q.src.h / 2.0;
      const double hw = m[6] * cu + m[7] * cv + m[8];
      if (!(hw > 0)) continue;
      const double cx = (m[0] * cu + m[1] * cv + m[2]) / hw,
                   cy = (m[3] * cu + m[4] * cv + m[5]) / hw;
      const float w = static_cast<float>(sx * q.src.w),
                  h = static_cast<float>(std::abs(sy) * q.src.h);
      const SDL_FRect dst{static_cast<float>(cx) - w / 2, static_cast<float>(cy) - h / 2, w, h};
      const SDL_Rect src{q.src.x, q.src.y, q.src.w, q.src.h};
      const double angle = std::atan2(m[3], m[0]) * 180 / std::numbers::pi;
      SDL_SetTextureBlendMode(t, q.blend == eng::Blend::Additive       ? SDL_BLENDMODE_ADD
                                 : q.blend == eng::Blend::Multiply     ? SDL_BLENDMODE_MOD
                                 : q.image->opaque && q.opacity == 255 ? SDL_BLENDMODE_NONE
                                                                       : SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, static_cast<Uint8>(q.opacity * q.tint.a / 255));
      SDL_SetTextureColorMod(t, q.tint.r, q.tint.g, q.tint.b);
      const SDL_FPoint centre{w / 2, h / 2};
      SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, &centre,
                        sy < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer_);
  }
  const SDL_Surface* surface() const { return surface_; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::map<const Image*, std::pair<eng::ImagePtr, SDL_Texture*>> textures_;
};

std::string screenOf(eng::Scene* scene) {
  if (!scene || scene->getChildren().empty()) return "none";
  eng::Node* screen = scene->getChildren().front();
  if (auto* spa = dynamic_cast<SpaView*>(screen)) {
    if (spa->allTasksDone) return "SpaView celebration";
    if (spa->steam && spa->steam->isVisible()) return "SpaView steamer";
  }
  return screen->kind();
}

struct Costs {
  long frames = 0;
  double tracked1 = 0, tracked2 = 0, full = 0, sdl = 0, copy = 0;  // seconds, summed
  double redrawn = 0;                                              // shares of the frame, summed
};

struct Busiest {
  DrawList list;
  double pixels = 0;
};

struct Recording {
  std::map<std::string, Costs> screens;
  Costs all;
  std::map<std::string, Busiest> busiest;
  long differing = 0;
};

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// Only the tours whose screen names contain this (--tour=NAME); all when empty.
std::string onlyTour;

Recording record() {
  Recording rec;
  const int w = 768, h = 1024;
  SdlCanvas sdl(w, h);
  if (!sdl.ok()) {
    std::fprintf(stderr, "no SDL software renderer: %s\n", SDL_GetError());
    return rec;
  }
  eng::Compositor one(1), two(2);
  eng::FrameRedraw redraw1, redraw2;
  Image tracked1(w, h), tracked2(w, h), full(w, h), copy(w, h);
  for (const bench::Tour& tour : bench::tours()) {
    if (std::string(tour.screen).find(onlyTour) == std::string::npos) continue;
    bench::Game game;
    game.launch();
    eng::Director& director = eng::Director::instance();
    director.setDrawEveryFrame(true);
    redraw1.invalidate();
    redraw2.invalidate();
    bench::everyDrawnFrame([&](const Image& frame) {
      const DrawList& list = director.lastDrawList();
      const std::string screen = screenOf(director.getRunningScene());
      const double pixels = bench::pixelsDrawn(list, w, h);
      Busiest& b = rec.busiest[screen];
      if (pixels > b.pixels) b = {list, pixels};
      sdl.prepare(list);

      Costs c;
      DrawList l1 = list, l2 = list;
      auto t = std::chrono::steady_clock::now();
      redraw1.draw(tracked1, std::move(l1), kBlack, one);
      c.tracked1 = since(t);
      t = std::chrono::steady_clock::now();
      redraw2.draw(tracked2, std::move(l2), kBlack, two);
      c.tracked2 = since(t);
      t = std::chrono::steady_clock::now();
      eng::Compositor::clear(full, kBlack);
      one.composite(full, list);
      c.full = since(t);
      t = std::chrono::steady_clock::now();
      sdl.draw(list);
      c.sdl = since(t);
      t = std::chrono::steady_clock::now();
      std::memcpy(copy.pixels.data(), frame.pixels.data(), frame.pixels.size() * 4);
      benchmark::DoNotOptimize(copy.pixels.data());
      c.copy = since(t);
      for (const eng::RectI& r : redraw1.redrawn()) c.redrawn += double(r.w) * r.h / (w * h);
      if (tracked1.pixels != full.pixels || tracked2.pixels != full.pixels) ++rec.differing;

      for (Costs* sum : {&rec.screens[screen], &rec.all}) {
        ++sum->frames;
        sum->tracked1 += c.tracked1;
        sum->tracked2 += c.tracked2;
        sum->full += c.full;
        sum->sdl += c.sdl;
        sum->copy += c.copy;
        sum->redrawn += c.redrawn;
      }
    });
    if (!game.play(bench::tourScript(tour, false), tour.screen)) break;
    eng::discardFrameWork();
  }
  return rec;
}

Recording& recording() {
  static Recording r = record();
  return r;
}

void compositeWhole(benchmark::State& state, const DrawList* list, int threads) {
  Image target(768, 1024);
  eng::Compositor compositor(threads);
  for (auto _ : state) {
    eng::Compositor::clear(target, kBlack);
    compositor.composite(target, *list);
    benchmark::DoNotOptimize(target.pixels.data());
    benchmark::ClobberMemory();
  }
}

void sdlWhole(benchmark::State& state, const DrawList* list) {
  SdlCanvas sdl(768, 1024);
  if (!sdl.ok()) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  sdl.prepare(*list);
  for (auto _ : state) sdl.draw(*list);
}

void BM_FrameCopy(benchmark::State& state) {
  std::vector<uint32_t> a(768 * 1024, 0x12345678u), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medianMs;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medianMs[r.run_name.str()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--tour=", 7) == 0)
      onlyTour = argv[i] + 7;
    else
      args.push_back(argv[i]);
  }
  bench::initialise(args, 9);

  std::printf("playing every screen and drawing each frame four ways...\n");
  const Recording& rec = recording();
  if (rec.all.frames == 0) return 1;

  std::printf(
      "\nThe whole playthrough, average frame (ms); ratios against the tracked frame on "
      "two threads\n");
  std::printf("%-22s %6s %8s %9s %9s %8s %8s %7s %9s %9s\n", "screen", "frames", "redrawn",
              "tracked1", "tracked2", "whole1", "SDL", "copy", "SDL/trk2", "trk2/copy");
  auto row = [](const std::string& name, const Costs& c) {
    const double f = static_cast<double>(c.frames) / 1000;  // per frame in ms
    std::printf("%-22s %6ld %7.1f%% %9.3f %9.3f %8.3f %8.3f %7.3f %8.1fx %8.1fx\n", name.c_str(),
                c.frames, 100 * c.redrawn / c.frames, c.tracked1 / f, c.tracked2 / f, c.full / f,
                c.sdl / f, c.copy / f, c.sdl / c.tracked2, c.tracked2 / c.copy);
  };
  for (const auto& [name, c] : rec.screens) row(name, c);
  row("all", rec.all);
  std::printf("tracked frames not byte-identical to whole redraws: %ld of %ld\n", rec.differing,
              rec.all.frames);

  for (const auto& [name, b] : rec.busiest) {
    benchmark::RegisterBenchmark(("Busiest/" + name + "/compositor1").c_str(), compositeWhole,
                                 &b.list, 1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Busiest/" + name + "/compositor2").c_str(), compositeWhole,
                                 &b.list, 2)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("Busiest/" + name + "/sdl").c_str(), sdlWhole, &b.list)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("FrameCopy", BM_FrameCopy)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  auto get = [&](const std::string& name) {
    auto it = reporter.medianMs.find(name + "/real_time");
    return it == reporter.medianMs.end() ? -1.0 : it->second;
  };
  std::printf("\nBusiest frames, whole, medians (ms)\n%-22s %6s %6s %9s %9s %8s %8s\n", "screen",
              "quads", "Mpx", "comp 1", "comp 2", "SDL", "SDL/c1");
  for (const auto& [name, b] : rec.busiest) {
    const double c1 = get("Busiest/" + name + "/compositor1"),
                 c2 = get("Busiest/" + name + "/compositor2"), s = get("Busiest/" + name + "/sdl");
    if (c1 <= 0) continue;
    std::printf("%-22s %6zu %6.2f %9.2f %9.2f %8.2f %7.1fx\n", name.c_str(), b.list.size(),
                b.pixels / 1e6, c1, c2, s, s / c1);
  }
  std::printf("frame copy %.3f ms\n", get("FrameCopy"));

  // The two pictures of each busiest frame side by side: SDL's straight blend against the
  // compositor's premultiplied one.
  std::printf("\nSDL's picture against the compositor's, busiest frames\n%-22s %10s %10s %10s\n",
              "screen", "mean/255", "max", "off by >1");
  for (const auto& [name, b] : rec.busiest) {
    SdlCanvas sdl(768, 1024);
    if (!sdl.ok()) break;
    sdl.prepare(b.list);
    sdl.draw(b.list);
    Image ours(768, 1024);
    eng::Compositor one(1);
    eng::Compositor::clear(ours, kBlack);
    one.composite(ours, b.list);
    const SDL_Surface* s = sdl.surface();
    double sum = 0;
    long over = 0, n = 0;
    int most = 0;
    for (int y = 0; y < 1024; ++y) {
      const auto* line = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < 768; ++x) {
        const uint32_t a = line[x], c = ours.at(x, y);
        for (int shift = 0; shift < 24; shift += 8) {
          const int d = std::abs(int((a >> shift) & 0xff) - int((c >> shift) & 0xff));
          sum += d;
          most = std::max(most, d);
          if (d > 1) ++over;
          ++n;
        }
      }
    }
    std::printf("%-22s %10.3f %10d %9.2f%%\n", name.c_str(), sum / n, most, 100.0 * over / n);
  }

  const Costs& a = rec.all;
  const double vsSdl = a.sdl / a.tracked2, vsCopy = a.tracked2 / a.copy;
  std::printf(
      "\ngoals over the playthrough (tracked, two threads): >= 10x cheaper than SDL: "
      "%.1fx %s; <= 5x a frame copy: %.1fx %s; byte-identical: %s\n",
      vsSdl, vsSdl >= 10 ? "met" : "NOT met", vsCopy, vsCopy <= 5 ? "met" : "NOT met",
      rec.differing == 0 ? "met" : "NOT met");
  return 0;
}
