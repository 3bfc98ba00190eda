// Time to composite a representative Quillmere frame at 768x1024: a stretched background under
// the squeezed screen layer, about 60 sprites (scaled, some turned, some translucent) and two
// particle systems of small turned additive tinted quads. Measured against two baselines in the
// same run: SDL's own software renderer drawing the same list, and one plain copy of a frame
// buffer (the memory floor). Prints the medians, the ratios and whether the goals hold.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <random>
#include <string>

#include "bench/bench_args.h"
#include "render/compositor.h"

namespace {

using eng::Blend;
using eng::DrawList;
using eng::DrawQuad;
using eng::Image;
using eng::ImagePtr;
using eng::Matrix3;

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
// Applied to sy alone, so widths stay as they are. The background's 1.35 * 0.85 = 1.1475 makes
// 1024 rows about 1175, some 75 of them past the target's top and again past its bottom.
constexpr double kLayerSqueeze = 0.85;

// One drawn image as both renderers see it: a box of size (w * sx, h * sy) centred at (cx, cy),
// turned clockwise by `angle` degrees about its centre.
struct Placement {
  ImagePtr image;
  double cx, cy, sx, sy, angle;
  bool flipX;
  uint8_t opacity;
  eng::Color4B tint;
  Blend blend;
};

// Row-major product for column vectors: the result applies `b` first, then `a`.
Matrix3 mul(const Matrix3& a, const Matrix3& b) {
  Matrix3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += a.m[i * 3 + k] * b.m[k * 3 + j];
      r.m[i * 3 + j] = s;
    }
  return r;
}

DrawQuad toQuad(const Placement& p) {
  const double w = p.image->width, h = p.image->height;
  const double r = p.angle * std::numbers::pi / 180, c = std::cos(r), s = std::sin(r);
  // Mirroring is a negative x scale. It acts after the image's middle has moved to the origin, so
  // the box stays where it was.
  const double fx = p.flipX ? -1 : 1;
  // translate(centre) * rotate * scale * flip about the middle of the image
  Matrix3 centre{{1, 0, p.cx, 0, 1, p.cy, 0, 0, 1}};
  Matrix3 rot{{c, -s, 0, s, c, 0, 0, 0, 1}};
  Matrix3 scale{{p.sx * fx, 0, 0, 0, p.sy, 0, 0, 0, 1}};
  Matrix3 middle{{1, 0, -w / 2, 0, 1, -h / 2, 0, 0, 1}};
  DrawQuad q;
  q.image = p.image;
  q.src = {0, 0, p.image->width, p.image->height};
  // Read from the right: a 32x32 image at (250, 400) with scales 1 and 0.85 and no turn takes its
  // corner (0, 0) to (-16, -16), then (-16, -13.6), then (234, 386.4). Scaling before rotating
  // squeezes along the image's own axes, as the SDL path does with its destination box.
  q.transform = mul(centre, mul(rot, mul(scale, middle)));
  q.opacity = p.opacity;
  q.tint = p.tint;
  q.blend = p.blend;
  return q;
}

// A soft-edged blob: opaque in the middle, fading to transparent at the rim (premultiplied).
ImagePtr blob(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool opaqueBox) {
  auto im = std::make_shared<Image>(w, h);
  im->opaque = opaqueBox;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Pixel centres mapped to -1..1 on both axes, so the rim is an ellipse touching the image's
      // sides.
      double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
      double d = std::sqrt(dx * dx + dy * dy);
      // Full alpha up to d = 0.75, then a straight fade to 0 at d = 1; d = 0.9 gives 0.4. The
      // corners lie beyond 1, where the clamp keeps alpha from going negative.
      double a = opaqueBox ? 1.0 : std::clamp((1.0 - d) * 4, 0.0, 1.0);
      // The shading factor runs from 0.8 at mid-height towards 1 at the top and bottom. It must
      // not exceed 1, or a colour could be larger than its alpha, which premultiplied pixels don't
      // allow.
      auto pm = [&](uint8_t v) { return static_cast<uint8_t>(v * a * (0.8 + 0.2 * dy * dy)); };
      im->at(x, y) = Image::pack(pm(r), pm(g), pm(b), static_cast<uint8_t>(255 * a));
    }
  return im;
}

// The same scene in two forms and in the same back-to-front order: `placements` feeds SDL, `list`
// the compositor.
struct Frame {
  std::vector<Placement> placements;
  DrawList list;
};

// Built on the first call and shared by both renderers and all repetitions, so building it must
// stay outside the timed loops.
const Frame& frame() {
  static const Frame f = [] {
    Frame fr;
    // The fixed seed repeats the scene from run to run. Each value depends on how many were drawn
    // before it, so adding or removing a draw changes everything placed later.
    std::mt19937 rng(20240611);
    auto uni = [&](double a, double b) {
      return std::uniform_real_distribution<double>(a, b)(rng);
    };
    // Both ends are included: byte(100, 220) is 100 + rng() % 121.
    auto byte = [&](int a, int b) { return static_cast<uint8_t>(a + rng() % (b - a + 1)); };

    ImagePtr background = blob(kWidth, kHeight, 120, 200, 230, true);
    // Stretched vertically by 1.35, then squeezed with the screen layer by 0.85.
    fr.placements.push_back({background,
                             kWidth / 2.0,
                             kHeight / 2.0,
                             1.0,
                             1.35 * kLayerSqueeze,
                             0,
                             false,
                             255,
                             {},
                             Blend::Normal});

    std::vector<ImagePtr> art;
    for (int i = 0; i < 20; ++i)
      art.push_back(blob(static_cast<int>(uni(60, 250)), static_cast<int>(uni(60, 250)),
                         byte(0, 255), byte(0, 255), byte(0, 255), i % 5 == 0));
    // Of the 60 sprites, 20 are turned, 9 mirrored and 12 translucent. They share 20 pictures, 4
    // of them opaque boxes.
    for (int i = 0; i < 60; ++i) {
      double s = uni(0.7, 1.2);
      bool turned = i % 3 == 0;
      fr.placements.push_back({art[rng() % art.size()],
                               uni(40, kWidth - 40),
                               uni(60, kHeight - 60),
                               s,
                               s * kLayerSqueeze,
                               turned ? uni(-25, 25) : 0.0,
                               i % 7 == 0,
                               i % 5 == 1 ? byte(100, 220) : uint8_t{255},
                               {},
                               Blend::Normal});
    }
    // White, so that the tint alone decides a particle's colour.
    ImagePtr spark = blob(32, 32, 255, 255, 255, false);
    for (int system = 0; system < 2; ++system) {
      double ox = system == 0 ? 250 : 520, oy = system == 0 ? 400 : 650;
      for (int i = 0; i < 75; ++i) {
        // A uniform radius, not one uniform by area, crowds the particles towards the system's
        // centre, where they overlap most.
        double s = uni(0.4, 1.4), r = uni(0, 160), t = uni(0, 2 * std::numbers::pi);
        fr.placements.push_back({spark,
                                 ox + r * std::cos(t),
                                 oy + r * std::sin(t),
                                 s,
                                 s * kLayerSqueeze,
                                 uni(0, 360),
                                 false,
                                 byte(80, 255),
                                 {byte(128, 255), byte(64, 255), byte(0, 255), 255},
                                 Blend::Additive});
      }
    }
    for (const Placement& p : fr.placements) fr.list.push_back(toQuad(p));
    return fr;
  }();
  return f;
}

void BM_Compositor(benchmark::State& state) {
  const Frame& f = frame();
  Image target(kWidth, kHeight);
  // Made before the loop, so the cost of setting up the compositor isn't timed.
  eng::Compositor compositor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    compositor.composite(target, f.list);
    benchmark::DoNotOptimize(target.pixels.data());
    benchmark::ClobberMemory();
  }
}
// Wall time is needed to compare one thread with two. UseRealTime also adds "/real_time" to the
// name, which main looks up in full.
BENCHMARK(BM_Compositor)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdlSoftwareRenderer(benchmark::State& state) {
  const Frame& f = frame();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  // One texture per distinct image, keyed by its address; the placements keep the images alive.
  // Uploading happens here, outside the timing.
  std::map<const Image*, SDL_Texture*> textures;
  for (const Placement& p : f.placements) {
    if (textures.count(p.image.get())) continue;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                       p.image->width, p.image->height);
    SDL_UpdateTexture(t, nullptr, p.image->pixels.data(), p.image->width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures[p.image.get()] = t;
  }
  for (auto _ : state) {
    for (const Placement& p : f.placements) {
      SDL_Texture* t = textures[p.image.get()];
      // Blend mode, alpha and colour belong to the texture, which several sprites share, so they
      // are set again before each draw. A plain copy is chosen only when image and opacity are
      // both full; an opaque image at opacity 150 still has to blend.
      SDL_SetTextureBlendMode(
          t, p.image->opaque && p.opacity == 255
                 ? SDL_BLENDMODE_NONE
                 : (p.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND));
      SDL_SetTextureAlphaMod(t, p.opacity);
      SDL_SetTextureColorMod(t, p.tint.r, p.tint.g, p.tint.b);
      float w = static_cast<float>(p.image->width * p.sx);
      float h = static_cast<float>(p.image->height * p.sy);
      SDL_FRect dst{static_cast<float>(p.cx) - w / 2, static_cast<float>(p.cy) - h / 2, w, h};
      // Relative to the destination box's corner, not to the target.
      SDL_FPoint centre{w / 2, h / 2};
      SDL_RenderCopyExF(renderer, t, nullptr, &dst, p.angle, &centre,
                        p.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    // SDL may queue draw commands; flushing makes the drawing itself happen inside the timed
    // iteration.
    SDL_RenderFlush(renderer);
    benchmark::DoNotOptimize(surface->pixels);
    benchmark::ClobberMemory();
  }
  // Textures go before their renderer, which would otherwise free them itself, and the surface
  // last, since the renderer draws into it.
  for (auto& [image, t] : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_SdlSoftwareRenderer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameCopy(benchmark::State& state) {
  // 768 * 1024 pixels of 4 bytes, 3,145,728 bytes per copy. Both buffers are filled here, so
  // first-touch page faults stay out of the timing.
  std::vector<uint32_t> a(static_cast<std::size_t>(kWidth) * kHeight, 0x12345678u), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the console output and remembers each benchmark's median for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> medianMs;

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Medians arrive as aggregate runs, and only with at least two repetitions. `run_name` lacks
      // the "_median" suffix, so the keys are the plain benchmark names.
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medianMs[r.run_name.str()] = r.GetAdjustedRealTime();  // in the benchmark's unit: ms
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::initialise(std::vector<char*>(argv, argv + argc), 15);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  // -1 marks a benchmark without a median, which can't be mistaken for a time.
  auto get = [&](const char* name) {
    auto it = reporter.medianMs.find(name);
    return it == reporter.medianMs.end() ? -1.0 : it->second;
  };
  double one = get("BM_Compositor/1/real_time"), two = get("BM_Compositor/2/real_time");
  double sdl = get("BM_SdlSoftwareRenderer/real_time"), copy = get("BM_FrameCopy/real_time");
  // Also keeps the divisions below away from zero. Asking for a single repetition ends here too,
  // as it yields no medians.
  if (one <= 0 || two <= 0 || sdl <= 0 || copy <= 0) return 0;  // a filtered run: no summary
  std::printf(
      "\nmedian frame: compositor %.2f ms (1 thread), %.2f ms (2 threads); SDL software "
      "renderer %.2f ms; frame copy %.3f ms\n",
      one, two, sdl, copy);
  std::printf(
      "SDL / compositor: %.2fx (1 thread), %.2fx (2 threads); compositor / frame copy: "
      "%.1fx\n",
      sdl / one, sdl / two, one / copy);
  // Ratios above 1 favour the compositor: 18 ms for SDL against 5 ms is 3.6x and meets the first
  // goal. A missed goal is only printed; the exit status stays 0.
  bool fast = sdl / one >= 3.0, oneCore = one <= 6.0, twoCores = two <= 3.0;
  std::printf("goals: >= 3x SDL %s; <= 6 ms on one core %s; <= 3 ms on two threads %s\n",
              fast ? "met" : "NOT met", oneCore ? "met" : "NOT met", twoCores ? "met" : "NOT met");
  return 0;
}
