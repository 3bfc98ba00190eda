// Time to open the game's ten atlases at their real size (2048x2048 each): decipher, inflate and
// decode. The atlases are sealed in the set-up from drawn-looking pictures (shapes with smooth
// gradients and soft edges on a transparent sheet, like the asset build's art). Measured on one and
// on two threads, against a baseline in the same run: one plain copy of the ten atlases' pixels.
// The goal is at most 150 ms for the ten on two cores (run under `taskset -c 0,1`).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "resources/atlas_container.h"
#include "resources/atlas_loader.h"
#include "resources/file_locations.h"
#include "resources/frame_list.h"
#include "resources/png.h"
#include "resources/sprite_frame_cache.h"
#include "resources/texture_cache.h"

namespace {

constexpr int kSide = 2048;
constexpr int kSheets = 10;
const eng::AtlasKey kKey{{0x5b1e0c93u, 0xa7d24f68u, 0xe13a9c50u, 0x77bd42f1u}};

// A packed sheet: frames of 64..420 px, each a few filled shapes with gradients, anti-aliased
// edges and some fine detail; about a quarter of the sheet stays transparent.
eng::Image drawSheet(uint32_t seed) {
  std::mt19937 rng(seed);
  auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  eng::Image img(kSide, kSide);
  int x = 0, y = 0, rowH = 0;
  while (true) {
    int w = uni(64, 420), h = uni(64, 420);
    if (x + w > kSide) {
      x = 0;
      y += rowH + 2;
      rowH = 0;
    }
    if (y + h > kSide) break;
    rowH = std::max(rowH, h);
    for (int shape = uni(1, 4); shape > 0; --shape) {
      double cx = x + uni(0, w), cy = y + uni(0, h);
      double rx = uni(16, w / 2 + 16), ry = uni(16, h / 2 + 16);
      int r0 = uni(0, 255), g0 = uni(0, 255), b0 = uni(0, 255);
      int r1 = uni(0, 255), g1 = uni(0, 255), b1 = uni(0, 255);
      bool stripes = uni(0, 3) == 0;
      bool grainy = uni(0, 2) == 0;  // brush texture: a little noise in the colour
      for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
          double dx = (px - cx) / rx, dy = (py - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
          double cover = std::clamp((1.0 - d) * std::min(rx, ry), 0.0, 1.0);
          if (cover <= 0) continue;
          double t = std::clamp((py - (cy - ry)) / (2 * ry), 0.0, 1.0);
          if (stripes && (px / 3 + py / 5) % 4 == 0) t = 1 - t;
          int grain = grainy ? static_cast<int>(((px * 73856093u) ^ (py * 19349663u)) % 9) - 4 : 0;
          auto mix = [&](int a, int b) { return std::clamp(a + (b - a) * t + grain, 0.0, 255.0); };
          uint32_t src = eng::premultiplyPixel(eng::Image::pack(
              static_cast<uint8_t>(mix(r0, r1)), static_cast<uint8_t>(mix(g0, g1)),
              static_cast<uint8_t>(mix(b0, b1)), static_cast<uint8_t>(cover * 255)));
          uint32_t& dst = img.at(px, py);
          uint32_t ia = 255 - eng::Image::alpha(src);
          auto over = [&](int shift) {
            uint32_t s = (src >> shift) & 0xff, dd = (dst >> shift) & 0xff;
            return (s + (dd * ia + 127) / 255) << shift;
          };
          dst = over(0) | over(8) | over(16) | over(24);
        }
    }
    x += w + 2;
  }
  return img;
}

struct Sheets {
  std::vector<std::vector<uint8_t>> sealed;
  std::size_t pixelBytes = 0;
  std::filesystem::path dir;
  std::vector<eng::AtlasFiles> files;

  Sheets() {
    dir = std::filesystem::temp_directory_path() / ("qm-atlas-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::vector<std::thread> workers;
    sealed.resize(kSheets);
    std::atomic<int> next{0};
    for (int t = 0; t < 8; ++t)
      workers.emplace_back([&] {
        for (int i; (i = next++) < kSheets;) sealed[i] = eng::sealAtlas(drawSheet(1000 + i), kKey);
      });
    for (auto& t : workers) t.join();
    pixelBytes = std::size_t(kSide) * kSide * 4 * kSheets;
    std::size_t total = 0;
    for (int i = 0; i < kSheets; ++i) {
      total += sealed[i].size();
      std::string tex = "QuillmereSheet-" + std::to_string(i) + ".pvr.ccz";
      std::string list = "QuillmereSheet-" + std::to_string(i) + ".plist";
      eng::writeFile((dir / tex).string(), sealed[i]);
      eng::FrameList fl;
      fl.textureFileName = tex;
      fl.textureSize = {kSide, kSide};
      for (int f = 0; f < 60; ++f)
        fl.frames.push_back({"frame_" + std::to_string(i) + "_" + std::to_string(f) + ".png",
                             {f * 30, f * 20, 28, 18},
                             f % 5 == 0,
                             {0, 0},
                             {0, 0, 28, 18},
                             {28, 18},
                             {}});
      std::string xml = eng::writeFrameList(fl);
      eng::writeFile((dir / list).string(),
                     {reinterpret_cast<const uint8_t*>(xml.data()), xml.size()});
      files.push_back({tex, list});
    }
    std::printf("ten sealed %dx%d atlases: %.1f MB on disk, %.1f MB of pixels\n", kSide, kSide,
                total / 1e6, pixelBytes / 1e6);
  }
  ~Sheets() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Sheets& sheets() {
  static Sheets s;
  return s;
}

// Opens all ten with `threads` workers sharing the list. The pictures are kept, as start-up keeps
// them, so every atlas lands in fresh memory.
void openAll(int threads, std::vector<std::optional<eng::Image>>& images) {
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i; (i = next++) < kSheets;) {
      std::string error;
      images[i] = eng::openAtlas(sheets().sealed[i], kKey, &error, "bench");
      if (!images[i]) std::abort();
    }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

void BM_Baseline_CopyPixels(benchmark::State& state) {
  std::vector<uint32_t> a(sheets().pixelBytes / kSheets / 4, 1);
  for (auto _ : state) {
    std::vector<std::vector<uint32_t>> copies;
    for (int i = 0; i < kSheets; ++i) copies.push_back(a);  // fresh memory, like the atlases
    benchmark::DoNotOptimize(copies.back().data());
    state.PauseTiming();
    copies.clear();
    state.ResumeTiming();
  }
}

void BM_OpenTenAtlases(benchmark::State& state) {
  sheets();
  for (auto _ : state) {
    std::vector<std::optional<eng::Image>> images(kSheets);
    openAll(static_cast<int>(state.range(0)), images);
    state.PauseTiming();
    images.clear();
    state.ResumeTiming();
  }
}

// The start-up path itself: read the files, open the textures, parse the frame lists, fill the
// caches.
void BM_LoadAtlases(benchmark::State& state) {
  sheets();
  eng::setAssetsDir(sheets().dir.string());
  for (int i = 0; i < 4; ++i) eng::setAtlasKeyWord(i, kKey.words[i]);
  for (auto _ : state) {
    int loaded = eng::loadAtlases(sheets().files, static_cast<int>(state.range(0)));
    if (loaded != kSheets) std::abort();
    state.PauseTiming();
    eng::TextureCache::instance().removeAll();
    eng::SpriteFrameCache::instance().removeAll();
    state.ResumeTiming();
  }
}

BENCHMARK(BM_Baseline_CopyPixels)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenTenAtlases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadAtlases)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
