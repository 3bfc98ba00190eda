/*
 * Plays the running game by seeded random actions until a set amount of game time has passed, and
 * gathers figures on the way. The loop in run() picks one weighted action at a time; the actions
 * feed touches, keys or host callbacks in and then step the platform through frame(), which moves
 * game time on, notes new screens and triggers the periodic samples. The random choices come from
 * one generator on the calling thread, so the order of draws is part of what a seed means. A
 * second thread sends notices alongside, paced by the frames, and is stopped before the figures
 * are returned.
 */
#include "app/soak.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "app/entry_points.h"
#include "base/log.h"
#include "host/host_thread.h"
#include "input/touch.h"
#include "platform/headless/headless_platform.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace {

// The process's resident memory in MiB (0 where /proc is not there).
double residentMiB() {
  // The first two fields of statm are the total and the resident size, both in pages, so the
  // second is scaled by the page size to get bytes.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// Counts n itself as well as everything below it, hidden nodes included; n must not be null.
std::size_t countNodes(const eng::Node* n) {
  std::size_t count = 1;
  for (const eng::Node* c : n->getChildren()) count += countNodes(c);
  return count;
}

// A screen's name: the running scene's first child is the screen.
std::string screenName(const eng::Scene* scene) {
  // Without a scene there is still a printable name, and a scene with no children yet goes by its
  // own kind.
  if (!scene) return "(none)";
  if (scene->getChildren().empty()) return scene->kind();
  return scene->getChildren().front()->kind();
}

// The notices the host's own thread keeps sending while the monkey plays: the video-finished
// notices and the first network's preload, none of which steers the game, so the same seed still
// plays the same game whichever frames they reach.
void deliverNotice(long round) {
  // The round alone decides the notice, so no random draw is used up on this thread. The flag in
  // case 1 alternates between its turns: round 1 passes false, round 6 true, round 11 false.
  switch (round % 5) {
    case 0:
      native::onOver(nullptr, nullptr);
      break;
    case 1:
      native::rewardedVideoWasViewedVungle(nullptr, nullptr, round % 2 == 0);
      break;
    case 2:
      native::rewardedVideoWasViewedAdcolony(nullptr, nullptr, true);
      break;
    case 3:
      native::rewardVideowasViewedChartboost(nullptr, nullptr, false);
      break;
    default:
      native::interstitial::FullscreenAdPreloaded(nullptr, nullptr, true);
      break;
  }
}

// Frames between two of those notices: a few a second.
constexpr int kNoticeEvery = 20;

// Good for one run: the figures and the generator carry on from where they stand and are not
// reset.
class Monkey {
 public:
  Monkey(eng::HeadlessPlatform& platform, const SoakOptions& o)
      : platform_(platform), o_(o), rng_(o.seed) {}

  SoakFigures run() {
    auto& director = eng::Director::instance();
    const double start = platform_.time();
    nextReport_ = start;
    nextSample_ = start;
    sample(true);
    HostThread notices(deliverNotice, kNoticeEvery);
    // frame() reaches the host thread through this pointer to a local, so it is cleared below
    // before the local goes away.
    notices_ = &notices;
    int still = 0;  // actions in a row that moved no time
    // The time is checked only between actions, so a run can go past the asked length by the rest
    // of its last action.
    while (platform_.time() - start < o_.seconds) {
      if (director.isEnded()) {
        f_.ended = true;
        break;
      }
      const double before = platform_.time();
      act();
      // An action that moves no time is normal now and then, as back() returns without a frame on
      // the main menu. Only 1001 of them in a row count as a stall; without this limit a frozen
      // clock would keep the loop going forever.
      still = platform_.time() > before ? 0 : still + 1;
      if (still > 1000) {
        f_.stalled = true;
        eng::warn("soak: the frame loop stands still at %.1f s on %s", platform_.time(),
                  screenName(director.getRunningScene()).c_str());
        break;
      }
    }
    f_.hostThreadRounds = notices.stop();
    notices_ = nullptr;
    f_.gameTime = platform_.time() - start;
    // Forced, so that the end of the run gets its log line and enters the ranges even between two
    // reports.
    sample(true);
    return f_;
  }

 private:
  // Each draw moves the shared generator on, so an added, dropped or reordered draw changes the
  // whole game that follows for a seed. The standard leaves the distributions' algorithms open, so
  // another standard library may play a seed differently.
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }

  eng::Size design() const { return eng::Director::instance().designResolution(); }

  eng::Vec2 anywhere() {
    const eng::Size d = design();
    // The braces fix the order of evaluation: x is drawn before y. Plain function arguments would
    // leave that order to the compiler.
    return {static_cast<float>(uniform(0, d.width)), static_cast<float>(uniform(0, d.height))};
  }

  // A random point of a random visible sprite on the screen, else anywhere.
  eng::Vec2 target() {
    // Gathered afresh for every aim, because nodes may have gone since the last frame; the
    // pointers are not used after target() returns.
    targets_.clear();
    if (eng::Scene* scene = eng::Director::instance().getRunningScene()) collect(scene);
    if (targets_.empty() || chance(0.15)) return anywhere();
    const eng::Node* n = targets_[static_cast<std::size_t>(between(0, int(targets_.size()) - 1))];
    const eng::Size s = n->getContentSize();
    // Keeps to the middle 70 percent of each side: a sprite 100 wide is hit between 15 and 85 in
    // its own coordinates, which are then turned into world ones.
    const eng::Vec2 local{static_cast<float>(uniform(0.15, 0.85) * s.width),
                          static_cast<float>(uniform(0.15, 0.85) * s.height)};
    return n->convertToWorldSpace(local);
  }

  void collect(const eng::Node* n) {
    // A hidden node hides its whole subtree, so the walk does not go below it.
    if (!n->isVisible()) return;
    if (dynamic_cast<const eng::Sprite*>(n)) {
      const eng::Size s = n->getContentSize();
      const eng::Size d = design();
      if (s.width > 0 && s.height > 0) {
        const eng::Rect box = n->nodeToWorldTransform().applyToRect({0, 0, s.width, s.height});
        const bool onScreen =
            box.maxX() > 0 && box.minX() < d.width && box.maxY() > 0 && box.minY() < d.height;
        // Backgrounds take no aim: a tap anywhere covers them.
        const bool small = box.size.width * box.size.height < 0.3f * d.width * d.height;
        if (onScreen && small) targets_.push_back(n);
      }
    }
    // Children are visited even when the node itself was no target, since a large background may
    // carry small buttons.
    for (const eng::Node* c : n->getChildren()) collect(c);
  }

  // One frame, composited every drawEvery-th as a phone would draw it.
  void frame() {
    auto& director = eng::Director::instance();
    // The count is read before it goes up, so with drawEvery 4 frames 0, 4 and 8 are drawn.
    // Testing for 0 first also keeps the remainder from dividing by zero.
    if (o_.drawEvery > 0 && f_.frames % o_.drawEvery == 0) director.requestDraw();
    platform_.step();
    ++f_.frames;
    if (notices_) notices_->frameDone();
    // Asked again after the step, which may have changed the running scene.
    if (eng::Scene* scene = director.getRunningScene()) {
      std::string name = screenName(scene);
      if (f_.screens.insert(name).second) eng::log("soak: first visit to %s", name.c_str());
    }
    if (platform_.time() >= nextSample_) sample(false);
  }

  // Stops early once the game has ended; n may be 0, which runs nothing.
  void frames(int n) {
    for (int i = 0; i < n && !eng::Director::instance().isEnded(); ++i) frame();
  }

  void tap() {
    const eng::Vec2 p = target();
    platform_.touchBeganAt(0, p);
    frames(between(1, 3) == 1 ? 1 : between(2, 12));  // a quick tap or a short press
    platform_.touchEndedAt(0, p);
    frame();
    ++f_.taps;
  }

  void drag() {
    const eng::Vec2 a = target();
    const eng::Vec2 b = chance(0.5) ? target() : anywhere();
    const int moves = between(3, 60);
    platform_.touchBeganAt(0, a);
    frame();
    bool second = chance(0.1);  // another finger joins for a while
    if (second) platform_.touchBeganAt(1, anywhere());
    for (int i = 1; i <= moves; ++i) {
      // Runs from 1/moves up to 1: with 4 moves the stroke passes 0.25, 0.5, 0.75 and 1, so the
      // last move is at b apart from the wobble.
      const float t = static_cast<float>(i) / static_cast<float>(moves);
      // Rubbing strokes wobble across the line between the two points.
      const float wobble = static_cast<float>(uniform(-25, 25));
      platform_.touchMovedAt(0, a + (b - a) * t + eng::Vec2(wobble, -wobble));
      frame();
      if (second && chance(0.2)) {
        platform_.touchEndedAt(1, anywhere());
        second = false;
      }
    }
    if (chance(0.05))
      platform_.touchCancelledAt(0, b);
    else
      platform_.touchEndedAt(0, b);
    // A second finger still down is taken off here, so no touch is left held into the next action.
    if (second) platform_.touchCancelledAt(1, anywhere());
    frame();
    ++f_.drags;
  }

  void back() {
    // Back on the main menu ends the game, as it should; the soak stays in it.
    if (screenName(eng::Director::instance().getRunningScene()) == "Main_screen") return;
    // Press and release each get a frame of their own, so the game runs a step with the key down.
    platform_.keyPressed(eng::KeyCode::Back);
    frame();
    platform_.keyReleased(eng::KeyCode::Back);
    frame();
    ++f_.backs;
  }

  void leaveAndReturn() {
    // Either hook may be left unset, and calling an empty std::function would throw.
    if (o_.background) o_.background();
    frames(between(0, 30));  // a frame loop that keeps running in the background is no harm
    if (o_.foreground) o_.foreground();
    frame();
    ++f_.lifecycles;
  }

  void hostEvent() {
    // The draw below uses indices 0 to 9, so its upper bound must change together with the length
    // of this table.
    static constexpr float kRatios[] = {0.9f,
                                        0.87f,
                                        0.5f,
                                        1.0f,
                                        0.01f,
                                        0.0f,
                                        -0.25f,
                                        1.5f,
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::infinity()};
    // All three values are drawn for every event, used or not, and before delivery, so the
    // generator is never touched from the other thread. Of the 13 equal choices two are the
    // rewarded giveReward, and 12 falls to the default with a plain 0.9.
    const int which = between(0, 12);
    const float ratio = kRatios[static_cast<std::size_t>(between(0, 9))];
    const bool flag = chance(0.5);
    auto deliver = [which, ratio, flag] {
      switch (which) {
        case 0:
          native::scaleUpView(nullptr, nullptr, ratio);
          break;
        case 1:
          native::scaleDownView(nullptr, nullptr);
          break;
        case 2:
          native::onOver(nullptr, nullptr);
          break;
        case 3:
        case 4:
          native::rewarded::giveReward(nullptr, nullptr);
          break;
        case 5:
          native::rewarded::rewardNotAvailable(nullptr, nullptr);
          break;
        case 6:
          native::interstitial::giveReward(nullptr, nullptr);
          break;
        case 7:
          native::interstitial::FullscreenAdPreloaded(nullptr, nullptr, flag);
          break;
        case 8:
          native::second::FullscreenAdPreloaded(nullptr, nullptr, flag);
          break;
        case 9:
          native::rewardedVideoWasViewedVungle(nullptr, nullptr, flag);
          break;
        case 10:
          native::rewardedVideoWasViewedAdcolony(nullptr, nullptr, flag);
          break;
        case 11:
          native::rewardVideowasViewedChartboost(nullptr, nullptr, flag);
          break;
        default:
          native::scaleUpView(nullptr, nullptr, 0.9f);
          break;
      }
    };
    if (chance(0.3)) {
      // From another thread, delivered before the next frame so that the game stays the seed's.
      std::thread t(deliver);
      // A std::thread destroyed while still joinable would end the program, so the join is needed
      // for more than the order.
      t.join();
    } else {
      deliver();
    }
    frame();
    ++f_.hostEvents;
  }

  void act() {
    // The limits are running sums of the weights: 48 tap, 22 drag, 14 wait, 4 back, 2 leave and
    // return, and the remaining 10 a host event.
    const double r = uniform(0, 100);
    if (r < 48)
      tap();
    else if (r < 70)
      drag();
    else if (r < 84)
      frames(between(6, 240));  // the player watches for up to four seconds
    else if (r < 88)
      back();
    else if (r < 90)
      leaveAndReturn();
    else
      hostEvent();
  }

  // The node range is updated on every call, about once a game second; memory and the log line
  // wait for the report time unless forced.
  void sample(bool force) {
    auto& director = eng::Director::instance();
    const double now = platform_.time();
    nextSample_ = now + 1.0;
    const eng::Scene* scene = director.getRunningScene();
    const std::size_t nodes = scene ? countNodes(scene) : 0;
    // The first sample sets both ends of the range; otherwise the minimum would stay at its
    // initial 0.
    if (!sampled_ || nodes < f_.minNodes) f_.minNodes = nodes;
    if (!sampled_ || nodes > f_.maxNodes) f_.maxNodes = nodes;
    if (!force && now < nextReport_) {
      sampled_ = true;
      return;
    }
    nextReport_ = now + o_.reportEvery;
    const double rss = residentMiB();
    if (!sampled_ || rss < f_.minRssMiB) f_.minRssMiB = rss;
    if (!sampled_ || rss > f_.maxRssMiB) f_.maxRssMiB = rss;
    sampled_ = true;
    eng::log(
        "soak %.0f s: %s nodes=%zu rss=%.1f MiB taps=%ld drags=%ld backs=%ld lifecycles=%ld "
        "host=%ld",
        now, screenName(scene).c_str(), nodes, rss, f_.taps, f_.drags, f_.backs, f_.lifecycles,
        f_.hostEvents);
  }

  eng::HeadlessPlatform& platform_;
  // Held by reference, so the caller's options must outlive the run.
  const SoakOptions& o_;
  std::mt19937 rng_;
  SoakFigures f_;
  std::vector<const eng::Node*> targets_;
  HostThread* notices_ = nullptr;
  double nextReport_ = 0, nextSample_ = 0;
  bool sampled_ = false;
};

}  // namespace

SoakFigures runSoak(eng::HeadlessPlatform& platform, const SoakOptions& options) {
  return Monkey(platform, options).run();
}

std::string describe(const SoakFigures& f) {
  std::string screens;
  // The set is sorted, so the names come in alphabetical order whatever order they were visited
  // in.
  for (const std::string& s : f.screens) screens += (screens.empty() ? "" : " ") + s;
  char buf[512];
  // snprintf keeps within the buffer: a text longer than 511 characters comes back cut at its end.
  std::snprintf(buf, sizeof buf,
                "game time %.0f s, %ld frames; screens=%zu (%s); taps=%ld drags=%ld backs=%ld "
                "lifecycles=%ld host=%ld; nodes=%zu..%zu; rss=%.1f..%.1f MiB%s",
                f.gameTime, f.frames, f.screens.size(), screens.c_str(), f.taps, f.drags, f.backs,
                f.lifecycles, f.hostEvents, f.minNodes, f.maxNodes, f.minRssMiB, f.maxRssMiB,
                f.ended     ? "; the game ended itself"
                : f.stalled ? "; the frame loop stood still"
                            : "");
  return buf;
}
