// The photo's cost to the main thread: the real game headless in the photo scene (from the main
// menu, level 6), photos taken by the photo button, each put away before the next, the main
// thread's CPU time measured frame by frame, the old way and the new alternating in the same run:
//   - old: the PNG encoded and written on the main thread at the end of the frame (the general
//     encoder), then the photo scene reading the file it just wrote;
//   - new: the frame copied, encoded with libdeflate and written on the worker thread, the photo
//     made from the copied pixels.
// A capture's cost is what the frames from the tap until the photo shows spend over the same
// number of ordinary frames of the scene (their median). Also checks that both ways write the
// same picture. Goal: at most 2 ms of the main thread a capture.
//
//   build/bench/bench_capture
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "activities/photo/CameraView.h"
#include "bench/game_run.h"
#include "resources/png.h"
#include "scene/capture.h"
#include "scene/sprite.h"

namespace {

constexpr int kPhotos = 7;

double threadCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Photos {
  std::vector<double> cost, worst;  // ms a capture: over ordinary frames, the dearest frame
  std::vector<double> ordinary;     // ms an ordinary frame
  std::optional<eng::Image> picture;
  bool framedIsFile = false;
};

Photos takePhotos(bool background) {
  Photos out;
  eng::setCapturesInBackground(background);
  bench::Game game;
  game.launch();
  if (!game.play("wait 2.5\ntap 350 227\nwait 1.5\ntap 567 239\nwait 1.5\n"
                 "expect scene CameraView\n",
                 "to the photo scene"))
    return out;
  eng::Director& director = eng::Director::instance();
  auto* camera = dynamic_cast<CameraView*>(director.getRunningScene()->getChildren().front());
  if (!camera) return out;
  eng::HeadlessPlatform& platform = game.platform();
  auto frame = [&] {
    const double t = threadCpu();
    platform.step(1);
    return (threadCpu() - t) * 1000;
  };
  const eng::Vec2 button{695.5f, 249.8f};  // the photo button on the squeezed screen
  for (int i = 0; i < kPhotos; ++i) {
    std::vector<double> ordinary;
    for (int f = 0; f < 30; ++f) ordinary.push_back(frame());
    const double usual = median(ordinary);
    out.ordinary.push_back(usual);
    const eng::Sprite* before = camera->latestPhoto;
    platform.touchBeganAt(0, button);
    double sum = 0, worst = 0;
    int frames = 0;
    while (camera->latestPhoto == before && frames < 60) {
      const double ms = frame();
      sum += ms - usual;
      worst = std::max(worst, ms);
      ++frames;
      if (frames == 1) platform.touchEndedAt(0, button);
    }
    out.cost.push_back(sum);
    out.worst.push_back(worst);
    if (i == 0) {
      out.picture = eng::readPng(eng::writablePath("screenshot.png"));
      out.framedIsFile =
          out.picture && camera->latestPhoto &&
          camera->latestPhoto->getSpriteFrame().texture->pixels == out.picture->pixels;
    }
    platform.touchBeganAt(0, {384, 512});  // puts the photo away
    platform.step(1);
    platform.touchEndedAt(0, {384, 512});
    platform.step(5);
  }
  eng::setCapturesInBackground(true);
  return out;
}

}  // namespace

int main() {
  Photos old, now;
  for (int i = 0; i < 2; ++i) {
    Photos o = takePhotos(false), n = takePhotos(true);
    if (!o.picture || !n.picture) {
      std::fprintf(stderr, "bench_capture: no photo was taken\n");
      return 1;
    }
    auto add = [](Photos& to, const Photos& from) {
      to.cost.insert(to.cost.end(), from.cost.begin(), from.cost.end());
      to.worst.insert(to.worst.end(), from.worst.begin(), from.worst.end());
      to.ordinary.insert(to.ordinary.end(), from.ordinary.begin(), from.ordinary.end());
      if (!to.picture) {
        to.picture = from.picture;
        to.framedIsFile = from.framedIsFile;
      }
    };
    add(old, o);
    add(now, n);
  }
  std::printf("the photo scene, %zu photos each way; main thread's CPU (ms), medians\n",
              old.cost.size());
  std::printf("%-58s %8s %8s %8s\n", "", "old", "new", "new/old");
  auto line = [](const char* name, double o, double n) {
    std::printf("%-58s %8.2f %8.2f %7.2fx\n", name, o, n, n / o);
  };
  line("a capture, over as many ordinary frames", median(old.cost), median(now.cost));
  line("its dearest frame", median(old.worst), median(now.worst));
  line("an ordinary frame of the scene", median(old.ordinary), median(now.ordinary));
  const bool same = old.picture->pixels == now.picture->pixels;
  std::printf(
      "the gallery's picture the same both ways: %s; the framed photo is the file's "
      "pixels: %s\n",
      same ? "yes" : "NO", now.framedIsFile ? "yes" : "NO");
  // The encoders on the picture (the worker's share), each the median of five.
  std::printf("\nencoding the picture (ms, KB): the general encoder, then libdeflate by level\n");
  auto encode = [&](const char* name, auto&& f) {
    std::vector<double> t;
    std::size_t size = 0;
    for (int i = 0; i < 5; ++i) {
      const double start = threadCpu();
      size = f().size();
      t.push_back((threadCpu() - start) * 1000);
    }
    std::printf("  %-28s %8.1f ms %8.1f KB\n", name, median(t), static_cast<double>(size) / 1024);
  };
  encode("spng (before)", [&] { return eng::encodePng(*now.picture); });
  for (int level : {1, 3, 6, 9, 12})
    encode(("libdeflate level " + std::to_string(level) + (level == 6 ? " (used)" : "")).c_str(),
           [&] { return eng::encodePngDeflate(*now.picture, level); });
  const double cost = median(now.cost);
  std::printf("\ngoal: a capture's main-thread cost at most 2 ms: %.2f %s\n", cost,
              cost <= 2 && same ? "met" : "NOT met");
  return 0;
}
