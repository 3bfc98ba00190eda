// The compositor's thread count as the director chooses it (render/thread_chooser.h) against one
// and two fixed threads, on the busiest frame (most pixels drawn) of every screen of the real
// game, recorded while the bench plays every screen's script headless (bench/game_run.h).
//
// Each frame is drawn whole, in blocks of frames taken in turn by one thread, two threads and the
// chooser (which keeps its own measurements from block to block, as the director keeps them from
// frame to frame), first on the machine as it is, then with a busy thread on every core (other
// work holding the cores, as on a loaded desktop or a phone with its apps). The chooser of each
// frame carries on from the idle run into the loaded one: the load comes while the game plays.
// Reported: each way's total time per frame in ms and the chooser against one thread (goal: it
// never loses to one thread by more than noise, which the two fixed counts show block to block).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/game_run.h"
#include "bench/pixels_drawn.h"
#include "render/compositor.h"
#include "render/thread_chooser.h"

namespace {

using eng::DrawList;
using eng::DrawQuad;
using eng::Image;

constexpr eng::Color4B kBlack{0, 0, 0, 255};
constexpr int kWidth = 768, kHeight = 1024;

struct Busiest {
  DrawList list;
  double pixels = 0;
};

std::map<std::string, Busiest> record() {
  std::map<std::string, Busiest> busiest;
  for (const bench::Tour& tour : bench::tours()) {
    bench::Game game;
    game.launch();
    eng::Director& director = eng::Director::instance();
    director.setDrawEveryFrame(true);
    bench::everyDrawnFrame([&](const Image&) {
      eng::Scene* scene = director.getRunningScene();
      if (!scene || scene->getChildren().empty()) return;
      const DrawList& list = director.lastDrawList();
      const double pixels = bench::pixelsDrawn(list, kWidth, kHeight);
      Busiest& b = busiest[scene->getChildren().front()->kind()];
      if (pixels > b.pixels) b = {list, pixels};
    });
    if (!game.play(bench::tourScript(tour, false), tour.screen)) break;
    eng::discardFrameWork();
  }
  return busiest;
}

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// A busy thread on every core while it lives.
class Load {
 public:
  Load() {
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i)
      threads_.emplace_back([this] {
        volatile unsigned long x = 0;
        while (!stop_.load(std::memory_order_relaxed)) x = x + 1;
      });
  }
  ~Load() {
    stop_ = true;
    for (auto& t : threads_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// One busiest frame drawn three ways; seconds summed per way.
struct Ways {
  const DrawList* list = nullptr;
  eng::Compositor one{1}, two{2}, chosen{2};
  eng::ThreadChooser chooser{2};
  double sum[3] = {0, 0, 0};
  long frames = 0, onOne = 0;

  void block(int way, int count) {
    Image target(kWidth, kHeight);
    for (int i = 0; i < count; ++i) {
      eng::Compositor* c = way == 0 ? &one : way == 1 ? &two : &chosen;
      if (way == 2) {
        chosen.setThreads(chooser.threads());
        if (chooser.threads() == 1) ++onOne;
      }
      const auto t = std::chrono::steady_clock::now();
      eng::Compositor::clear(target, kBlack);
      c->composite(target, *list);
      const double s = since(t);
      if (way == 2) chooser.measure(s, double(kWidth) * kHeight);
      sum[way] += s;
    }
  }
};

void run(std::map<std::string, Ways>& ways, const char* condition, int rounds, int blockFrames) {
  for (auto& [name, w] : ways) w.sum[0] = w.sum[1] = w.sum[2] = 0, w.frames = 0, w.onOne = 0;
  for (int r = 0; r < rounds; ++r)
    for (auto& [name, w] : ways) {
      for (int k = 0; k < 3; ++k) w.block((r + k) % 3, blockFrames);  // the order turns each round
      w.frames += blockFrames;
    }
  std::printf("\n%s: ms per frame, %d frames each way per screen, blocks of %d\n", condition,
              rounds * blockFrames, blockFrames);
  std::printf("%-22s %9s %9s %9s %9s %9s %9s %8s\n", "screen", "1 thread", "2 threads", "chosen",
              "2 / 1", "chosen/1", "chosen/2", "on one");
  double total[3] = {0, 0, 0};
  long frames = 0;
  for (auto& [name, w] : ways) {
    const double f = w.frames / 1000.0;
    std::printf("%-22s %9.3f %9.3f %9.3f %8.2fx %8.2fx %8.2fx %7.0f%%\n", name.c_str(),
                w.sum[0] / f, w.sum[1] / f, w.sum[2] / f, w.sum[1] / w.sum[0], w.sum[2] / w.sum[0],
                w.sum[2] / w.sum[1], 100.0 * w.onOne / w.frames);
    for (int k = 0; k < 3; ++k) total[k] += w.sum[k];
    frames += w.frames;
  }
  std::printf("%-22s %9.3f %9.3f %9.3f %8.2fx %8.2fx %8.2fx\n", "all", total[0] / frames * 1000,
              total[1] / frames * 1000, total[2] / frames * 1000, total[1] / total[0],
              total[2] / total[0], total[2] / total[1]);
}

}  // namespace

// --rounds=N (default 8) rounds of --block=N (default 60) frames each way per screen and condition.
int main(int argc, char** argv) {
  int rounds = 8, blockFrames = 60;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a.rfind("--rounds=", 0) == 0) rounds = std::max(1, std::stoi(a.substr(9)));
    if (a.rfind("--block=", 0) == 0) blockFrames = std::max(1, std::stoi(a.substr(8)));
  }
  std::printf("playing every screen to find its busiest frame...\n");
  const std::map<std::string, Busiest> busiest = record();
  if (busiest.empty()) return 1;
  std::map<std::string, Ways> ways;
  for (const auto& [name, b] : busiest) ways[name].list = &b.list;
  run(ways, "Idle machine", rounds, blockFrames);
  {
    Load load;
    run(ways, "A busy thread on every core", rounds, blockFrames);
  }
  return 0;
}
