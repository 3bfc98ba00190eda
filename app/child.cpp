#include "app/child.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include "activities/facespa/SpaView.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/legspa/LagSpaView_layout.h"
#include "activities/makeover/Boy_Dressup.h"
#include "activities/makeover/Dressup.h"
#include "activities/makeover/MakeupView.h"
#include "activities/photo/CameraView.h"
#include "app/entry_points.h"
#include "audio/audio.h"
#include "base/log.h"
#include "input/touch.h"
#include "platform/headless/headless_platform.h"
#include "scene/director.h"
#include "scene/particle_system.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"

using eng::Vec2;

namespace {

// The activities in the order of the next buttons, with the level card of each.
struct Activity {
  const char* screen;
  int level;
};
constexpr Activity kChain[] = {{"SpaView", 1}, {"LagSpaView", 2},  {"MakeupView", 3},
                               {"Dressup", 4}, {"Boy_Dressup", 5}, {"CameraView", 6}};
constexpr int kActivities = 6;
// Leaves an activity on its way (the next and menu buttons, the back key) at most.
constexpr int kMostLeaves = 3;

// The face spa's required jobs in the order a child meets them on the bar.
constexpr int kFaceJobs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};

// A leg-spa bar item and the tool it selects.
constexpr int kLegToolOfItem[LagSpaView::kBarItems + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 8, 9, 10};

eng::Node* screenOf(eng::Scene* scene) {
  if (!scene || scene->getChildren().empty()) return nullptr;
  return scene->getChildren().front();
}

std::string kindOf(const eng::Node* n) {
  return n ? n->kind() : std::string("(none)");
}

// Where a node's anchor stands in design points; a node outside the tree is taken as standing
// in `space` (the brush stamps of the face spa are tested as if they did).
Vec2 worldOf(const eng::Node* n, const eng::Node* space = nullptr) {
  if (const eng::Node* p = n->getParent()) return p->convertToWorldSpace(n->getPosition());
  return space ? space->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

bool shown(const eng::Node* n) {
  return n->isVisible() && n->getScale() > 0.99f;
}

class Child {
 public:
  Child(eng::HeadlessPlatform& platform, const ChildOptions& o)
      : platform_(platform), o_(o), rng_(o.seed) {
    f_.seed = o.seed;
  }

  ChildFigures run() {
    auto& director = eng::Director::instance();
    start_ = platform_.time();
    routeSince_ = start_;
    while (platform_.time() - start_ < o_.seconds && !director.isEnded()) {
      if (o_.rounds > 0 && rounds_ >= o_.rounds) break;
      decide();
    }
    f_.gameTime = platform_.time() - start_;
    return f_;
  }

 private:
  // --- randomness ----------------------------------------------------------------------------
  double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
  bool chance(double p) { return uniform(0, 1) < p; }
  Vec2 jitter(float r) {
    return {static_cast<float>(uniform(-r, r)), static_cast<float>(uniform(-r, r))};
  }

  // --- frames and touches (design points) ----------------------------------------------------
  eng::Node* screen() const { return screenOf(eng::Director::instance().getRunningScene()); }
  double now() const { return platform_.time(); }

  void frame() {
    auto& director = eng::Director::instance();
    if (o_.drawEvery > 0 && f_.frames % o_.drawEvery == 0) director.requestDraw();
    platform_.step();
    ++f_.frames;
  }
  void frames(int n) {
    for (int i = 0; i < n && !eng::Director::instance().isEnded(); ++i) frame();
  }
  void watch(double seconds) { frames(std::max(1, static_cast<int>(seconds * 60))); }

  void down(Vec2 w) {
    finger_ = w;
    platform_.touchBeganAt(0, w);
    frame();
  }
  void move(Vec2 w) {
    finger_ = w;
    platform_.touchMovedAt(0, w);
    secondTick();
    frame();
  }
  void up() {
    if (chance(0.03))
      platform_.touchCancelledAt(0, finger_);
    else
      platform_.touchEndedAt(0, finger_);
    liftSecond();  // both fingers off in one frame
    frame();
  }
  // A quick tap or a short press; where `mayBack` says so, now and then the back key goes in
  // the same frame as the touch's start (a camera press, a thumbnail, a next button).
  void tapAt(Vec2 w, double withBackChance = 0) {
    const bool withBack = leavesHere_ < kMostLeaves && chance(withBackChance);
    const bool backFirst = chance(0.5);
    finger_ = w + jitter(4);
    if (withBack && backFirst) backKeyNow();
    platform_.touchBeganAt(0, finger_);
    if (withBack && !backFirst) backKeyNow();
    frame();
    frames(chance(0.7) ? 0 : between(1, 8));
    up();
    ++f_.taps;
  }
  void tap(const eng::Node* n, double withBackChance = 0) { tapAt(worldOf(n), withBackChance); }
  // Two fingers down in one frame, on `a` and `b`, and up together.
  void tapTwo(const eng::Node* a, const eng::Node* b) {
    finger_ = worldOf(a) + jitter(4);
    platform_.touchBeganAt(0, finger_);
    secondDown(worldOf(b), 0);
    frame();
    frames(between(0, 4));
    up();
  }
  void back() {
    platform_.keyPressed(eng::KeyCode::Back);
    frame();
    platform_.keyReleased(eng::KeyCode::Back);
    frame();
    ++f_.backs;
  }
  // The back key pressed and let go within the coming frame, with whatever else it brings.
  void backKeyNow() {
    platform_.keyPressed(eng::KeyCode::Back);
    platform_.keyReleased(eng::KeyCode::Back);
    ++f_.backs;
    ++f_.leaves;
    ++f_.sameFrame;
    ++leavesHere_;
  }
  // A second finger (id 1) coming down in the coming frame, beside the first; it stays for
  // `moves` of the first finger's moves.
  void secondDown(Vec2 w, int moves) {
    liftSecond();
    second_ = w + jitter(5);
    secondMoves_ = moves;
    platform_.touchBeganAt(1, *second_);
    ++f_.sameFrame;
    ++f_.taps;
  }
  void liftSecond() {
    if (!second_) return;
    platform_.touchEndedAt(1, *second_);
    second_.reset();
  }
  // Counts the second finger down by one of the first finger's moves.
  void secondTick() {
    if (second_ && --secondMoves_ <= 0) liftSecond();
  }
  void leaveAndReturn() {
    if (o_.background) o_.background();
    frames(between(0, 40));
    if (o_.foreground) o_.foreground();
    frame();
    ++f_.lifecycles;
  }
  // Frames until the running screen is another than `from`, at most `seconds`.
  void waitForChange(const eng::Node* from, double seconds) {
    const double until = now() + seconds;
    while (screen() == from && now() < until && !eng::Director::instance().isEnded()) frame();
  }

  // --- strokes -------------------------------------------------------------------------------
  using TargetFn = std::function<std::optional<Vec2>()>;  // design points, or none left

  // A held tool: down on the bar item, then one move a frame towards the target. The place of
  // the tool's tip (the node the screen tests) is read after each move, and the finger aims so
  // that the tip meets the target. Some strokes are fast, some slow, some wander off for a few
  // moves and come back; `holding` says whether the screen still holds the tool.
  using TipFn = std::function<const eng::Node*()>;
  void toolStroke(eng::Node* s, const eng::Node* item, const eng::Node* tip, const TargetFn& target,
                  int moves, float rub, const std::function<bool()>& holding,
                  double abandon = 0.1) {
    toolStroke(s, item, TipFn([tip] { return tip; }), target, moves, rub, holding, abandon);
  }
  // `abandon`: the chance that the child gives up half way and takes the tool off somewhere
  // else before letting go.
  void toolStroke(eng::Node* s, const eng::Node* item, const TipFn& tipOf, const TargetFn& target,
                  int moves, float rub, const std::function<bool()>& holding,
                  double abandon = 0.1) {
    ++f_.strokes;
    down(worldOf(item) + jitter(6));
    if (screen() != s) return up();
    const float stepLength = chance(0.4) ? static_cast<float>(uniform(60, 220))  // fast
                                         : static_cast<float>(uniform(4, 24));   // slow
    const bool gaveUp = chance(abandon);
    if (gaveUp) {
      moves = between(1, std::max(1, moves / 2));
      ++f_.abandoned;
    }
    Vec2 offset{0, 0};
    int wander = 0;
    Vec2 away{};
    int jobs = jobsOf(s);
    for (int i = 0; i < moves; ++i) {
      std::optional<Vec2> t = target();
      if (!t) break;
      if (wander == 0 && chance(0.03)) {
        wander = between(3, 12);
        away = finger_ + jitter(180);
      }
      Vec2 goal = wander > 0 ? away : *t - offset + jitter(rub);
      if (wander > 0) --wander;
      Vec2 d = goal - finger_;
      const float len = d.length();
      if (len > stepLength) d = d * (stepLength / len);
      if (len < 0.5f) d = jitter(2);  // a finger held still still moves a little
      strokeMischief(s, jobs);
      move(finger_ + d);
      if (screen() != s) return up();
      if (const eng::Node* tip = tipOf()) {
        const Vec2 seen = worldOf(tip, s) - finger_;
        if (seen.length() < 600) offset = seen;
      }
      if (chance(0.004)) {  // the app leaves while the finger is down
        midDrag_ = true;
        leaveAndReturn();
        if (screen() != s) return up();
      }
      if (holding && !holding()) break;
    }
    if (screen() == s && jobsOf(s) != jobs && leavesHere_ < kMostLeaves && chance(0.15)) {
      // A job done: off at once, by the back key or the menu button in the frame of the lift.
      ++f_.leavesAfterJob;
      if (const eng::Node* menu = menuButtonOf(s); menu && chance(0.5)) {
        ++leavesHere_;
        ++f_.leaves;
        secondDown(worldOf(menu), 0);
      } else {
        backKeyNow();
      }
      return up();
    }
    if (gaveUp && chance(0.5)) {  // off somewhere before letting go
      const Vec2 to = finger_ + jitter(250);
      for (int k = between(2, 8); k > 0 && screen() == s; --k)
        move(finger_ + (to - finger_) * 0.3f);
    }
    up();
    if (screen() == s) checkLetGo(s);
  }

  // Every finger is off: no tool may stay in hand and no tool's loop may play on.
  void checkLetGo(eng::Node* s) {
    const std::string name = kindOf(s);
    int held = 0;
    if (name == "SpaView") {
      held = static_cast<SpaView*>(s)->selectedTool;
      if (held == 12) held = 0;  // the cream jar's selection stays by design
    } else if (name == "LagSpaView") {
      held = static_cast<LagSpaView*>(s)->selectedTool;
    } else {
      return;
    }
    const bool loop = eng::Audio::shared().hasLoopingEffects();
    if ((!held && !loop) || faultThisVisit_) return;
    faultThisVisit_ = true;  // once a visit: a loop left on plays until the screen goes
    char what[200];
    std::snprintf(what, sizeof what, "%s: no finger down, yet tool %d in hand%s", name.c_str(),
                  held, loop ? " and a loop playing" : "");
    eng::warn("child fault: seed %u: %s", o_.seed, what);
    f_.faults.push_back(what);
  }

  // What a child does with the other hand, or at once, while a tool is held: in the frame of the
  // coming move, now and then a second finger comes down (on the bar, an arrow, the menu or
  // the next button, the face) or the back key goes; a job just finished is a moment to run.
  void strokeMischief(eng::Node* s, int& jobs) {
    const int nowJobs = jobsOf(s);
    const bool justDone = nowJobs != jobs;
    jobs = nowJobs;
    const bool mayLeave = leavesHere_ < kMostLeaves;
    if (justDone && mayLeave && chance(0.12)) {
      ++f_.leavesAfterJob;
      if (chance(0.5)) return backKeyNow();
      if (const eng::Node* menu = menuButtonOf(s)) {
        ++leavesHere_;
        ++f_.leaves;
        return secondDown(worldOf(menu), between(0, 6));
      }
    }
    if (second_ || !chance(0.006)) {
      if (mayLeave && chance(0.0015)) backKeyNow();
      return;
    }
    const double r = uniform(0, 100);
    std::vector<const eng::Node*> spots;
    if (r < 50) {
      spots = barItemsOf(s);
    } else if (r < 75) {
      spots = arrowsOf(s);
      ++f_.pageTurns;
      ++visitPages_;
    } else if (r < 88 && mayLeave) {
      const eng::Node* b = chance(0.5) ? menuButtonOf(s) : nextButtonOf(s);
      if (b) {
        spots.push_back(b);
        ++leavesHere_;
        ++f_.leaves;
      }
    }
    const Vec2 at =
        spots.empty()
            ? Vec2{static_cast<float>(uniform(150, 620)), static_cast<float>(uniform(300, 900))}
            : worldOf(spots[static_cast<std::size_t>(between(0, int(spots.size()) - 1))]);
    secondDown(at, chance(0.5) ? 0 : between(1, 20));
  }

  // A touch with no tool that rubs around a point, one move a frame.
  void rubAt(eng::Node* s, const std::function<std::optional<Vec2>()>& at, int moves, float r) {
    std::optional<Vec2> p = at();
    if (!p) return;
    ++f_.strokes;
    down(*p + jitter(r));
    for (int i = 0; i < moves && screen() == s; ++i) {
      p = at();
      if (!p) break;
      move(*p + jitter(r));
    }
    up();
  }

  // The nearest of `nodes` (by their place in design points) that `wanted` accepts.
  template <typename Range, typename Pred>
  std::optional<Vec2> nearest(const Range& nodes, Pred wanted) {
    std::optional<Vec2> best;
    float bestDistance = 1e9f;
    for (const eng::Node* n : nodes) {
      if (!n || !wanted(n)) continue;
      const Vec2 w = worldOf(n);
      const float d = (w - finger_).length();
      if (d < bestDistance) {
        bestDistance = d;
        best = w;
      }
    }
    return best;
  }

  // Turns a paged bar until `item` shows, by the arrow towards it.
  void turnTowards(const eng::Node* item, bool forward, const eng::Node* prev,
                   const eng::Node* next) {
    (void)item;
    const eng::Node* s = screen();
    tap(forward ? next : prev);
    ++f_.pageTurns;
    ++visitPages_;
    if (chance(0.2)) {  // again at once, inside the page's input hold, or just after it
      frames(between(0, 20));
      if (screen() != s) return;  // a leave pressed earlier has come
      tap(chance(0.7) == forward ? next : prev);
      ++f_.pageTurns;
      ++f_.inHold;
    }
    watch(uniform(0.35, 0.6));
  }

  // --- the route -----------------------------------------------------------------------------
  void decide() {
    eng::Node* s = screen();
    if (s != lastScreen_) {
      lastScreen_ = s;
      screenSince_ = now();
      onNewScreen(s);
    }
    const std::string name = kindOf(s);
    if (name == "Main_screen") return mainMenu(s);
    if (name == "Level_screen") return levels(s);
    const int a = activityIndex(name);
    if (a < 0) return frame();
    routeSince_ = now();
    if (a != goal_ || !current_) return strayIn(s);
    if (checkFinished(s) || checkStalled(s)) return;
    if (chance(0.10)) return mischief(s);
    play(s);
    if (screen() == s) trackProgress(s);  // a leave during the play frees the screen
  }

  static int activityIndex(const std::string& name) {
    for (int i = 0; i < kActivities; ++i)
      if (name == kChain[i].screen) return i;
    return -1;
  }

  void onNewScreen(eng::Node* s) {
    const int a = activityIndex(kindOf(s));
    dressed_.clear();
    midDrag_ = false;
    faceTool_ = 0;
    if (a != goal_) return;
    if (!current_) {
      current_ = ChildActivity{};
      current_->name = kChain[a].screen;
      firstEntry_ = now();
      leavesHere_ = 0;
    }
    ++current_->visits;
    visitStart_ = now();
    visitPages_ = 0;
    faultThisVisit_ = false;
    lastProgress_ = now();
    progress_ = -1;
  }

  void mainMenu(eng::Node* s) {
    if (stuckOnRoute()) return;
    auto* menu = static_cast<Main_screen*>(s);
    if (now() - screenSince_ < 2.1 + uniform(0, 1)) return frames(between(10, 30));
    if (chance(0.05)) tap(menu->soundButton());
    tap(menu->playButton());
    waitForChange(s, 2.0);
  }

  void levels(eng::Node* s) {
    if (stuckOnRoute()) return;
    auto* level = static_cast<Level_screen*>(s);
    if (now() - screenSince_ < uniform(0.3, 1.0)) return frames(between(5, 30));
    if (chance(0.04)) {  // home, and back again
      ++f_.leaves;
      chance(0.5) ? back() : tap(level->homeButton());
      return waitForChange(s, 2.0);
    }
    if (chance(0.05)) tap(level->levelButton(between(1, Level_screen::kLevels)));
    tap(level->levelButton(kChain[goal_].level));
    waitForChange(s, 2.5);
  }

  // Minutes on the menus without reaching an activity: the way there is broken.
  bool stuckOnRoute() {
    if (now() - routeSince_ < o_.stillLimit) return false;
    eng::warn("child stall: seed %u: %s for %.0f s without reaching %s", o_.seed,
              kindOf(screen()).c_str(), now() - routeSince_, kChain[goal_].screen);
    ChildActivity a;
    a.name = kChain[goal_].screen;
    a.stall = "never reached from " + kindOf(screen());
    a.gameTime = now() - routeSince_;
    f_.activities.push_back(a);
    nextGoal();
    routeSince_ = now();
    return true;
  }

  // On an activity the child is not after (a next button pressed early): a look, a few
  // touches, then away by the menu button or the back key.
  void strayIn(eng::Node* s) {
    for (int i = between(0, 3); i > 0 && screen() == s; --i) mischief(s);
    if (screen() != s) return;
    leave(s);
  }

  void leave(eng::Node* s) {
    ++f_.leaves;
    const eng::Node* menu = menuButtonOf(s);
    if (menu && chance(0.6))
      tap(menu);
    else
      back();
    waitForChange(s, 2.5);
  }

  void nextGoal() {
    current_.reset();
    if (++goal_ == kActivities) {
      goal_ = 0;
      ++rounds_;
    }
  }

  // --- finishing and stalls ------------------------------------------------------------------
  bool finished(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "SpaView") return static_cast<SpaView*>(s)->allTasksDone;
    if (name == "LagSpaView") return static_cast<LagSpaView*>(s)->allPhasesDone;
    if (name == "MakeupView") return static_cast<MakeupView*>(s)->allTasksDone;
    if (name == "Dressup")
      return static_cast<int>(dressed_.size()) == static_cast<Dressup*>(s)->panel.categories();
    if (name == "Boy_Dressup")
      return static_cast<int>(dressed_.size()) == static_cast<Boy_Dressup*>(s)->panel.categories();
    if (name == "CameraView") return static_cast<CameraView*>(s)->latestPhoto != nullptr;
    return false;
  }

  bool checkFinished(eng::Node* s) {
    if (!finished(s)) return false;
    current_->finished = true;
    current_->gameTime = now() - firstEntry_;
    eng::log("child: %s finished in %.1f s (%d visits, the latest %.1f s)", current_->name.c_str(),
             current_->gameTime, current_->visits, now() - visitStart_);
    f_.activities.push_back(*current_);
    const bool last = goal_ == kActivities - 1;
    nextGoal();
    watch(uniform(0.5, 2.5));  // the celebration
    if (screen() != s) return true;
    ++f_.taps;
    if (last) {
      leave(s);  // the photo has no next button
    } else {
      tap(nextButtonOf(s), 0.08);
      waitForChange(s, 2.5);
    }
    return true;
  }

  bool checkStalled(eng::Node* s) {
    const double inVisit = now() - visitStart_;
    const double still = now() - lastProgress_;
    if (inVisit < o_.bound && still < o_.stillLimit) return false;
    std::string what = describeState(s);
    const std::string known = knownFault(s);
    what += "; " + std::to_string(visitPages_) + " page arrows tapped on this visit";
    if (midDrag_) what += "; the app left mid-drag on this visit";
    current_->stall = (known.empty() ? "unknown: " : known + ": ") + what;
    current_->gameTime = now() - firstEntry_;
    eng::warn("child stall: seed %u: %s %s after %.0f s (%.0f s without progress): %s", o_.seed,
              current_->name.c_str(), inVisit >= o_.bound ? "not finished" : "stands still",
              inVisit, still, current_->stall.c_str());
    f_.activities.push_back(*current_);
    nextGoal();
    leave(s);
    return true;
  }

  void trackProgress(eng::Node* s) {
    const long p = progressOf(s);
    if (p != progress_) {
      progress_ = p;
      lastProgress_ = now();
    }
  }

  // A number that changes whenever a job or a counter moves on.
  long progressOf(eng::Node* s) {
    const std::string name = kindOf(s);
    long p = 0;
    if (name == "SpaView") {
      auto* v = static_cast<SpaView*>(s);
      for (bool done : v->taskDone) p = p * 2 + done;
      p += 1000L *
           (v->rubTotal + v->rinseHits + v->wipeCount + v->wipeCount2 + v->markerCount +
            v->steamHits + v->patchCount + v->hairsPlucked + v->shineHitsA - v->maskRinseValue);
      for (const eng::Sprite* pad : v->eyePads) p += pad->getOpacity() > 0;
    } else if (name == "LagSpaView") {
      auto* v = static_cast<LagSpaView*>(s);
      for (int i = 1; i <= LagSpaView::kBarItems; ++i) p = p * 3 + v->barItems[i]->getOpacity() % 3;
      p += 100000L *
           (v->soapCount + v->wipeCount + v->pluckCount + v->stripsPulled + v->creamRub[0] +
            v->creamRub[1] + v->redCreamRub[0] + v->redCreamRub[1] + (255 - v->rinseValue) +
            v->waxMasks[0]->getOpacity() / 50 + v->waxMasks[1]->getOpacity() / 50 + v->vaxIndex);
    } else if (name == "MakeupView") {
      for (bool done : static_cast<MakeupView*>(s)->categoryDone) p = p * 2 + done;
    } else if (name == "CameraView") {
      p = static_cast<CameraView*>(s)->latestPhoto != nullptr;
    }
    return p * 16 + static_cast<long>(dressed_.size());
  }

  std::string describeState(eng::Node* s) {
    const std::string name = kindOf(s);
    char buf[600];
    buf[0] = 0;
    if (name == "SpaView") {
      auto* v = static_cast<SpaView*>(s);
      std::string done, items;
      for (int t : kFaceJobs) {
        if (v->taskDone[t])
          done += std::to_string(t) + " ";
        else
          items += std::to_string(t) + "@" +
                   std::to_string(v->barItems[SpaView::barItemOf(t)]->getOpacity()) + " ";
      }
      int bubblesUp = 0;
      for (const eng::Sprite* b : v->bubbles) bubblesUp += b->getOpacity() >= 41;
      std::string hidden;
      for (int i = 1; i <= SpaView::kBarItems; ++i)
        if (!v->barItems[i]->isVisible()) hidden += std::to_string(i) + " ";
      std::snprintf(buf, sizeof buf,
                    "jobs done [%s], left [%s] (tool@icon opacity), page %d, bubbles at 41+ %d, "
                    "rinse hits %d, wipes %d/%d, markers %d, tool in hand %d, icons hidden [%s]",
                    done.c_str(), items.c_str(), v->toolPage, bubblesUp, v->rinseHits, v->wipeCount,
                    v->wipeCount2, v->markerCount, v->selectedTool, hidden.c_str());
    } else if (name == "LagSpaView") {
      auto* v = static_cast<LagSpaView*>(s);
      std::string items;
      for (int i = 1; i <= LagSpaView::kBarItems; ++i)
        items += std::to_string(v->barItems[i]->getOpacity()) + " ";
      int dropsShown = 0;
      for (int i = 1; i <= LagSpaView::kDrops; ++i) dropsShown += v->drops[i]->getOpacity() > 225;
      int redShown = 0;
      for (int i = 1; i <= LagSpaView::kStrips; ++i) redShown += v->redParts[i]->isVisible();
      std::snprintf(
          buf, sizeof buf,
          "icon opacities [%s], page %d, soaps %d, drops above 225 %d, wipes %d, "
          "plucks %d, strips pulled %d (red parts %d, strip %d), cream dots %d/%d done %d/%d, "
          "rinse %d, red cream done %d/%d, lock badge %d",
          items.c_str(), v->toolPage, v->soapCount, dropsShown, v->wipeCount, v->pluckCount,
          v->stripsPulled, redShown, v->vaxIndex, v->creamDots[0]->getOpacity(),
          v->creamDots[1]->getOpacity(), v->creamDone[0], v->creamDone[1], v->rinseValue,
          v->redCreamDone[0], v->redCreamDone[1], v->lockBadge->isVisible());
    } else if (name == "MakeupView") {
      auto* v = static_cast<MakeupView*>(s);
      std::string done;
      for (int n = 1; n <= MakeupView::kCategories; ++n) done += v->categoryDone[n] ? "1" : "0";
      std::snprintf(buf, sizeof buf, "categories done %s, tool page %d, open %d", done.c_str(),
                    v->toolPage, v->currentCategory);
    } else if (name == "Dressup" || name == "Boy_Dressup") {
      std::snprintf(buf, sizeof buf, "categories dressed %zu", dressed_.size());
    } else if (name == "CameraView") {
      auto* v = static_cast<CameraView*>(s);
      std::snprintf(buf, sizeof buf, "no photo yet; photo button visible %d",
                    v->photoButton->isVisible());
    }
    return buf;
  }

  // What the screen shows that points at a cause: a designed lock the child should have met.
  std::string knownFault(eng::Node* s) {
    if (kindOf(s) == "LagSpaView") {
      auto* v = static_cast<LagSpaView*>(s);
      if (v->lockBadge->isVisible() && v->barItems[11]->getOpacity() == 255)
        return "designed: the red cream waits for a rewarded video";
    }
    return {};
  }

  // --- mischief: what children do besides the job ---------------------------------------------
  void mischief(eng::Node* s) {
    const double r = uniform(0, 100);
    const bool mayLeave = leavesHere_ < kMostLeaves;
    if (r < 35) {
      randomPageTurn(s);
    } else if (r < 55) {
      randomPick(s);
    } else if (r < 65) {
      tapLocked(s);
    } else if (r < 70 && mayLeave) {
      ++leavesHere_;
      if (const eng::Node* next = nextButtonOf(s)) {
        tap(next);  // on to the next activity, and back later
        ++f_.leaves;
        waitForChange(s, 2.5);
      }
    } else if (r < 78 && mayLeave) {
      ++leavesHere_;
      leave(s);
    } else if (r < 88) {
      leaveAndReturn();
    } else {
      watch(uniform(0.2, 3));
    }
  }

  const eng::Node* nextButtonOf(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "SpaView") return static_cast<SpaView*>(s)->nextButton;
    if (name == "LagSpaView") return static_cast<LagSpaView*>(s)->nextButton;
    if (name == "MakeupView") return static_cast<MakeupView*>(s)->nextButton;
    if (name == "Dressup") return static_cast<Dressup*>(s)->nextButton;
    if (name == "Boy_Dressup") return static_cast<Boy_Dressup*>(s)->nextButton;
    return nullptr;
  }
  const eng::Node* menuButtonOf(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "SpaView") return static_cast<SpaView*>(s)->menuButton;
    if (name == "LagSpaView") return static_cast<LagSpaView*>(s)->menuButton;
    if (name == "MakeupView") return static_cast<MakeupView*>(s)->menuButton;
    if (name == "Dressup") return static_cast<Dressup*>(s)->menuButton;
    if (name == "Boy_Dressup") return static_cast<Boy_Dressup*>(s)->menuButton;
    if (name == "CameraView") return static_cast<CameraView*>(s)->menuButton;
    return nullptr;
  }

  // Finished jobs: the face spa's tasks, the leg spa's greyed icons.
  int jobsOf(eng::Node* s) {
    const std::string name = kindOf(s);
    int n = 0;
    if (name == "SpaView")
      for (bool done : static_cast<SpaView*>(s)->taskDone) n += done;
    if (name == "LagSpaView")
      for (const eng::Sprite* item : static_cast<LagSpaView*>(s)->barItems)
        n += item && item->getOpacity() == 150;
    return n;
  }
  std::vector<const eng::Node*> barItemsOf(eng::Node* s) {
    std::vector<const eng::Node*> items;
    const std::string name = kindOf(s);
    // The items on show, and the empty place of one in hand.
    auto onPage = [](const eng::Sprite* item) { return item->getScale() > 0.99f; };
    if (name == "SpaView")
      for (int i = 1; i <= SpaView::kBarItems; ++i)
        if (onPage(static_cast<SpaView*>(s)->barItems[i]))
          items.push_back(static_cast<SpaView*>(s)->barItems[i]);
    if (name == "LagSpaView")
      for (int i = 1; i <= LagSpaView::kBarItems; ++i)
        if (onPage(static_cast<LagSpaView*>(s)->barItems[i]))
          items.push_back(static_cast<LagSpaView*>(s)->barItems[i]);
    return items;
  }
  std::vector<const eng::Node*> arrowsOf(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "SpaView")
      return {static_cast<SpaView*>(s)->prevArrow, static_cast<SpaView*>(s)->nextArrow};
    if (name == "LagSpaView")
      return {static_cast<LagSpaView*>(s)->prevArrow, static_cast<LagSpaView*>(s)->nextArrow};
    return {};
  }

  void randomPageTurn(eng::Node* s) {
    const std::string name = kindOf(s);
    const bool forward = chance(0.5);
    if (name == "SpaView") {
      auto* v = static_cast<SpaView*>(s);
      turnTowards(nullptr, forward, v->prevArrow, v->nextArrow);
    } else if (name == "LagSpaView") {
      auto* v = static_cast<LagSpaView*>(s);
      turnTowards(nullptr, forward, v->prevArrow, v->nextArrow);
    } else if (name == "MakeupView") {
      auto* v = static_cast<MakeupView*>(s);
      if (chance(0.5))
        turnTowards(nullptr, forward, v->toolLeftArrow, v->toolRightArrow);
      else if (v->currentCategory > 0)
        turnTowards(nullptr, forward, v->panelUpArrows[v->currentCategory],
                    v->panelDownArrows[v->currentCategory]);
    } else if (name == "Dressup" || name == "Boy_Dressup") {
      ItemPanel& panel =
          name == "Dressup" ? static_cast<Dressup*>(s)->panel : static_cast<Boy_Dressup*>(s)->panel;
      turnTowards(nullptr, forward, panel.upArrow(), panel.downArrow());
    } else if (name == "CameraView") {
      tap(static_cast<CameraView*>(s)->backgroundButton);
    }
  }

  // Another tool picked and waved about, or a thumbnail tapped.
  void randomPick(eng::Node* s) {
    const std::string name = kindOf(s);
    std::vector<const eng::Node*> items;
    if (name == "SpaView") {
      for (int i = 1; i <= SpaView::kBarItems; ++i)
        if (shown(static_cast<SpaView*>(s)->barItems[i]))
          items.push_back(static_cast<SpaView*>(s)->barItems[i]);
    } else if (name == "LagSpaView") {
      for (int i = 1; i <= LagSpaView::kBarItems; ++i)
        if (shown(static_cast<LagSpaView*>(s)->barItems[i]))
          items.push_back(static_cast<LagSpaView*>(s)->barItems[i]);
    } else if (name == "MakeupView") {
      auto* v = static_cast<MakeupView*>(s);
      for (int n = 1; n <= MakeupView::kCategories; ++n)
        if (shown(v->tools[n])) items.push_back(v->tools[n]);
    } else if (name == "Dressup" || name == "Boy_Dressup") {
      ItemPanel& panel =
          name == "Dressup" ? static_cast<Dressup*>(s)->panel : static_cast<Boy_Dressup*>(s)->panel;
      for (int c = 0; c < panel.categories(); ++c) items.push_back(panel.button(c));
    }
    if (items.empty()) return watch(0.3);
    const eng::Node* item = items[static_cast<std::size_t>(between(0, int(items.size()) - 1))];
    if (name == "SpaView" || name == "LagSpaView") {
      const Vec2 to = worldOf(item) + Vec2{static_cast<float>(uniform(-200, 200)),
                                           static_cast<float>(uniform(150, 550))};
      toolStroke(s, item, nullptr, [to] { return std::optional<Vec2>(to); }, between(1, 25), 10,
                 {});
    } else {
      tap(item);
      watch(uniform(0.2, 1.0));
    }
  }

  // A tap on something locked; the video plays and, most times, rewards.
  void tapLocked(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "LagSpaView") {
      auto* v = static_cast<LagSpaView*>(s);
      if (!v->lockBadge->isVisible() || !shown(v->barItems[11])) return watch(0.2);
      tap(v->barItems[11]);
      return video();
    }
    if (name == "Dressup" || name == "Boy_Dressup") {
      ItemPanel& panel =
          name == "Dressup" ? static_cast<Dressup*>(s)->panel : static_cast<Boy_Dressup*>(s)->panel;
      for (int c = 0; c < panel.categories(); ++c)
        for (int i = 0; i < ItemPanel::kItems; ++i)
          if (shown(panel.thumbnail(c, i)) && panel.badge(c, i) &&
              panel.badge(c, i)->getScaleX() == 1.0f &&
              panel.thumbnail(c, i)->getNumberOfRunningActions() == 0) {
            tap(panel.thumbnail(c, i));
            return video();
          }
    }
    watch(0.2);
  }

  // The video after a tap on something locked: it rewards, or there is none (the message
  // box), now and then the reward comes twice, or none first and a reward after all.
  void video() {
    ++f_.videos;
    watch(uniform(0.1, 1.5));
    const double r = uniform(0, 100);
    if (r < 25) {
      ++f_.refused;
      native::rewarded::rewardNotAvailable(nullptr, nullptr);
    } else if (r < 35) {
      native::rewarded::giveReward(nullptr, nullptr);
      frames(between(0, 3));
      native::rewarded::giveReward(nullptr, nullptr);
    } else if (r < 45) {
      ++f_.refused;
      native::rewarded::rewardNotAvailable(nullptr, nullptr);
      frames(between(1, 30));
      native::rewarded::giveReward(nullptr, nullptr);
    } else {
      native::rewarded::giveReward(nullptr, nullptr);
    }
    frames(2);
  }

  // --- the job of each screen ----------------------------------------------------------------
  void play(eng::Node* s) {
    const std::string name = kindOf(s);
    if (name == "SpaView") return faceSpa(static_cast<SpaView*>(s));
    if (name == "LagSpaView") return legSpa(static_cast<LagSpaView*>(s));
    if (name == "MakeupView") return makeup(static_cast<MakeupView*>(s));
    if (name == "Dressup") return dressUp(s, static_cast<Dressup*>(s)->panel);
    if (name == "Boy_Dressup") return dressUp(s, static_cast<Boy_Dressup*>(s)->panel);
    if (name == "CameraView") return photo(static_cast<CameraView*>(s));
    frame();
  }

  // Turns the face spa's bar one page towards `item`, by the bar items now on show.
  // On the page of the item but the item not on show (a tool left in hand with no finger on
  // it): the child waits for it to come back, and a stall tells the rest.
  bool faceBarShows(SpaView* v, int item) {
    if (shown(v->barItems[item])) return true;
    const int page = item <= 16 ? (item - 1) / 4 : 4;
    if (page == v->toolPage) {
      watch(uniform(0.2, 0.5));
      return false;
    }
    turnTowards(v->barItems[item], page > v->toolPage, v->prevArrow, v->nextArrow);
    return false;
  }

  // The face spa's tool of this go: any tool whose icon can be picked now, on any page, the
  // finished ones and the two no job needs included; open jobs weigh most, those on the page
  // on show more. The tool chosen is kept until its page shows.
  int faceTool(SpaView* v) {
    if (faceTool_ && v->barItems[SpaView::barItemOf(faceTool_)]->getOpacity() == 255)
      return faceTool_;
    std::vector<std::pair<int, double>> weights;
    double total = 0;
    for (int tool = 1; tool <= SpaView::kTools; ++tool) {
      const eng::Sprite* item = v->barItems[SpaView::barItemOf(tool)];
      if (item->getOpacity() != 255) continue;
      const bool needed =
          std::find(std::begin(kFaceJobs), std::end(kFaceJobs), tool) != std::end(kFaceJobs);
      // A page turn clears half-done foam and a half-rinsed mask, so a child who sees her
      // work on the face keeps at it more than she wanders off.
      double w = needed && !v->taskDone[tool] ? 4 : tool == 12 ? 0.2 : 0.5;
      if (shown(item)) w *= 3;
      if ((tool == 1 && foaming(v)) || (tool == 5 && v->maskRinseValue != 0)) w *= 4;
      weights.emplace_back(tool, w);
      total += w;
    }
    faceTool_ = 0;
    double r = uniform(0, total);
    for (auto [tool, w] : weights) {
      faceTool_ = tool;
      if ((r -= w) < 0) break;
    }
    return faceTool_;
  }

  static bool foaming(const SpaView* v) {
    for (int level : v->bubbleLevel)
      if (level > 0) return true;
    return false;
  }

  void faceSpa(SpaView* v) {
    const int tool = faceTool(v);
    if (!tool) return watch(uniform(0.3, 1.0));  // pads fading, nothing to pick
    const int itemNo = SpaView::barItemOf(tool);
    eng::Sprite* item = v->barItems[itemNo];
    if (!faceBarShows(v, itemNo)) return;
    faceTool_ = 0;
    if (tool == 12) {  // the cream jar only wobbles
      tap(item);
      return watch(uniform(0.1, 0.6));
    }
    auto holding = [v, tool] { return v->selectedTool == tool; };
    int moves = between(20, 160);
    auto in = [this](const auto& nodes, auto pred) { return nearest(nodes, pred); };
    TargetFn target;
    const eng::Node* tip = v->dragImages[tool];
    TipFn tipOf;
    float rub = 6;
    switch (tool) {
      case 1:
        target = [=] {
          return in(v->bubbles, [](const eng::Node* b) { return b->getOpacity() <= 253; });
        };
        rub = 12;
        break;
      case 2:
        tip = v->nozzleTarget;
        target = [=] {
          return in(v->bubbles, [](const eng::Node* b) { return b->getOpacity() >= 41; });
        };
        rub = 10;
        break;
      case 3:
      case 6:
        tip = v->wipeTarget;
        target = [=] {
          return in(v->drops, [](const eng::Node* d) { return d && d->getTag() == 0; });
        };
        break;
      case 4:
        tipOf = [v]() -> const eng::Node* { return v->lastStamp.get(); };
        target = [=] {
          return in(v->maskMarkers, [v](const eng::Node* m) {
            return m && m->getTag() == 0 && m != v->maskMarkers[SpaView::kMarkers];
          });
        };
        rub = 8;
        break;
      case 5:
        tip = v->nozzleTarget;
        target = [v] { return std::optional<Vec2>(worldOf(v->greenMask)); };
        rub = 20;
        break;
      case 7:
      case 8:
        target = [=] {
          return in(v->eyePads, [](const eng::Node* p) { return p->getOpacity() == 0; });
        };
        rub = 3;
        break;
      case 9:
      case 14:
      case 15:
        target = [v] { return std::optional<Vec2>(worldOf(v->faceTarget)); };
        rub = 25;
        break;
      case 10:
        tip = v->pimpleTip;
        target = [=] {
          return in(v->pimples, [](const eng::Node* p) { return p && p->getScale() > 0; });
        };
        break;
      case 11:
        target = [v] {
          return std::optional<Vec2>(
              worldOf(v->patchLeft->isVisible() ? v->darkCircleR : v->darkCircleL));
        };
        rub = 3;
        break;
      case 13:
        tip = v->pluckerTip;
        target = [=]() -> std::optional<Vec2> {
          std::vector<const eng::Node*> hairs;
          for (int i = 1; i <= SpaView::kHairs; ++i) {
            hairs.push_back(v->hairsLeft[i]);
            hairs.push_back(v->hairsRight[i]);
          }
          return in(hairs, [](const eng::Node* h) { return h->getTag() == 1; });
        };
        break;
      default:
        return watch(0.2);
    }
    if (!tipOf) tipOf = [tip] { return tip; };
    if (!target()) {  // a finished tool, or nothing of its kind left: waved over the face
      target = [v] { return std::optional<Vec2>(worldOf(v->faceTarget)); };
      rub = 90;
      moves = between(5, 60);
    }
    toolStroke(v, item, tipOf, target, moves, rub, holding, 0.2);
    if (tool == 7 || tool == 8) watch(uniform(0, 1));
  }

  bool legBarShows(LagSpaView* v, int item) {
    if (shown(v->barItems[item])) return true;
    int page = 0;
    for (int p = 0; p < legspa_layout::kPages; ++p)
      if (item >= legspa_layout::kPageItems[p][0] && item <= legspa_layout::kPageItems[p][1])
        page = p;
    turnTowards(v->barItems[item], page > v->toolPage, v->prevArrow, v->nextArrow);
    return false;
  }

  void legSpa(LagSpaView* v) {
    using L = LagSpaView;
    // A laid strip waits to be pulled: a new touch on it, straight down.
    if (v->barItems[6]->getOpacity() == 254 && v->waxStrips[v->vaxIndex]->getScale() > 0.9f) {
      const eng::Node* strip = v->waxStrips[v->vaxIndex];
      ++f_.strokes;
      Vec2 p = worldOf(strip) +
               Vec2{static_cast<float>(uniform(10, 25)), static_cast<float>(uniform(35, 50))};
      const float step = static_cast<float>(uniform(4, 9));
      const int moves = between(11, 16);
      down(p);
      for (int i = 0; i < moves && screen() == v; ++i) {
        p.y -= step;
        move(p + Vec2{static_cast<float>(uniform(-1.5, 1.5)), 0});
      }
      up();
      return watch(uniform(0.5, 1.5));
    }
    // A blob laid and faded in waits to be rubbed by hand, its tube greyed meanwhile.
    for (auto [dots, done] :
         {std::pair{&v->creamDots, &v->creamDone}, std::pair{&v->redCreamDots, &v->redCreamDone}})
      for (int leg : {L::kLeftLeg, L::kRightLeg})
        if ((*dots)[leg]->getOpacity() == 255 && (*dots)[leg]->isVisible() && !(*done)[leg]) {
          const eng::Node* dot = (*dots)[leg];
          return rubAt(
              v, [dot] { return std::optional<Vec2>(worldOf(dot)); }, between(20, 50), 3);
        }
    // The live icon of the latest phase, mostly; now and then any live icon.
    std::vector<int> live;
    for (int i = 1; i <= L::kBarItems; ++i)
      if (kLegToolOfItem[i] && v->barItems[i]->getOpacity() == 255) live.push_back(i);
    int itemNo = live.empty()  ? 0
                 : chance(0.8) ? live.back()
                               : live[static_cast<std::size_t>(between(0, int(live.size()) - 1))];
    if (!itemNo) return watch(uniform(0.3, 1.0));
    const int tool = kLegToolOfItem[itemNo];
    if (!legBarShows(v, itemNo)) return;
    eng::Sprite* item = v->barItems[itemNo];
    if (item->getNumberOfRunningActions() > 0 && !item->isVisible()) return watch(0.3);
    auto holding = [v, tool] { return v->selectedTool == tool; };
    auto fixed = [](const eng::Node* n) { return [n] { return std::optional<Vec2>(worldOf(n)); }; };
    const eng::Node* tip = v->dragImages[tool];
    const int moves = between(10, 120);
    switch (tool) {
      case 1: {
        const eng::Node* spot =
            v->soapBubbles[L::kLeftLeg]->getScale() < 1 ? v->pluckSpots[1] : v->pluckSpots[4];
        toolStroke(v, item, v->soapTarget, fixed(spot), moves, 4, holding);
        return watch(uniform(2.0, 3.0));  // the soap scrubs with the input held
      }
      case 2:
        toolStroke(v, item, v->nozzleTarget, fixed(v->soapBubbles[L::kLeftLeg]), between(20, 200),
                   3, holding);
        return watch(uniform(0, 6));
      case 3:
        return toolStroke(
            v, item, v->wipeTarget,
            [=, this] {
              return nearest(v->drops, [](const eng::Node* d) { return d && d->getTag() == 0; });
            },
            moves, 4, holding);
      case 4:
        toolStroke(
            v, item, v->pluckerTip,
            [=, this] {
              return nearest(v->pluckSpots,
                             [](const eng::Node* p) { return p && p->getPositionX() < 50000; });
            },
            moves, 4, holding);
        return watch(uniform(1.0, 1.5));  // the plucker comes back to the bar after 1 s
      case 5: {
        const eng::Node* leg = v->waxMasks[L::kLeftLeg]->getOpacity() == 0
                                   ? v->waxMasks[L::kLeftLeg]
                                   : v->waxMasks[L::kRightLeg];
        toolStroke(v, item, tip, fixed(leg), moves, 4, holding);
        return watch(uniform(2.0, 2.6));
      }
      case 6:
        return toolStroke(
            v, item, tip,
            [=, this] {
              return nearest(v->waxSpots,
                             [](const eng::Node* p) { return p && p->getOpacity() == 255; });
            },
            moves, 3, holding);
      case 7:
        return creamStep(v, item, tip, v->creamDots, v->creamDone, holding, 30);
      case 8: {
        const eng::Node* spot =
            v->greenMasks[L::kLeftLeg]->getOpacity() == 0 ? v->waxSpots[1] : v->waxSpots[6];
        toolStroke(v, item, tip, fixed(spot), moves, 4, holding);
        return watch(uniform(3.4, 4.0));
      }
      case 9:
        toolStroke(v, item, v->nozzleTarget, fixed(v->greenMasks[L::kLeftLeg]), between(30, 260), 3,
                   holding);
        return;
      case 10:
        if (v->lockBadge->isVisible()) {
          tap(item);
          return video();
        }
        return creamStep(v, item, tip, v->redCreamDots, v->redCreamDone, holding, 20);
      default:
        return watch(0.3);
    }
  }

  // The creams: a blob laid with the tool on the open leg, then rubbed in by hand.
  void creamStep(LagSpaView* v, eng::Sprite* item, const eng::Node* tip,
                 const std::array<eng::Sprite*, 2>& dots, const std::array<bool, 2>& done,
                 const std::function<bool()>& holding, int rubs) {
    for (int leg : {LagSpaView::kLeftLeg, LagSpaView::kRightLeg}) {
      if (dots[leg]->getOpacity() == 255 && dots[leg]->isVisible() && !done[leg]) {
        const eng::Node* dot = dots[leg];
        return rubAt(
            v, [dot] { return std::optional<Vec2>(worldOf(dot)); }, between(rubs, 50), 3);
      }
    }
    for (int leg : {LagSpaView::kLeftLeg, LagSpaView::kRightLeg}) {
      if (dots[leg]->getOpacity() == 0 && !done[leg]) {
        const eng::Node* dot = dots[leg];
        toolStroke(
            v, item, tip, [dot] { return std::optional<Vec2>(worldOf(dot)); }, between(10, 80), 4,
            holding);
        return watch(uniform(2.0, 2.5));  // the blob fades in
      }
    }
    watch(uniform(0.3, 1.0));
  }

  void makeup(MakeupView* v) {
    std::vector<int> left;
    for (int n = 1; n <= MakeupView::kCategories; ++n)
      if (!v->categoryDone[n]) left.push_back(n);
    if (left.empty()) return watch(0.5);
    const int n = chance(0.7) ? left.front()
                              : left[static_cast<std::size_t>(between(0, int(left.size()) - 1))];
    const int page = (n - 1) / 2;
    if (v->toolPage != page)
      return turnTowards(v->tools[n], page > v->toolPage, v->toolLeftArrow, v->toolRightArrow);
    if (v->currentCategory != n || chance(0.03)) {
      if (!shown(v->tools[n])) return watch(0.2);
      tap(v->tools[n]);
      if (chance(0.3)) {  // mid-slide, mostly inside its input hold: the tool again, another,
        frames(between(0, 50));     // a bar or a panel arrow
        if (screen() != v) return;  // a leave pressed earlier has come
        ++f_.repicks;
        ++f_.inHold;
        const double r = uniform(0, 4);
        if (r < 1)
          tap(v->tools[n]);
        else if (r < 2)
          tap(v->tools[between(1, MakeupView::kCategories)]);
        else if (r < 3)
          tap(chance(0.5) ? v->toolLeftArrow : v->toolRightArrow);
        else
          tap(chance(0.5) ? v->panelDownArrows[n] : v->panelUpArrows[n]);
        if (screen() != v) return;
      }
      return watch(uniform(0.6, 1.2));
    }
    if (chance(0.12)) {  // the panel paged to some page
      for (int k = between(1, 3); k > 0 && screen() == v; --k) {
        tap(chance(0.6) ? v->panelDownArrows[n] : v->panelUpArrows[n]);
        ++f_.pageTurns;
        frames(between(0, 30));
      }
      return watch(uniform(0.3, 0.8));
    }
    std::vector<const eng::Node*> thumbs;
    for (int m = 1; m <= MakeupView::itemCount(n); ++m) {
      const eng::Sprite* t = v->thumbnails[n][m];
      if (shown(t) && t->getNumberOfRunningActions() == 0) thumbs.push_back(t);
    }
    if (thumbs.empty()) {
      if (chance(0.3)) tap(v->tools[n]);
      return watch(0.5);
    }
    const eng::Node* thumb = thumbs[static_cast<std::size_t>(between(0, int(thumbs.size()) - 1))];
    if (chance(0.06))  // with another finger on a tool or another thumbnail
      tapTwo(thumb, chance(0.5)
                        ? static_cast<const eng::Node*>(v->tools[between(1, 8)])
                        : thumbs[static_cast<std::size_t>(between(0, int(thumbs.size()) - 1))]);
    else
      tap(thumb, 0.04);
    if (screen() == v && chance(0.25)) {  // the same item again; it wobbles, so it is ignored
      frames(between(0, 60));
      ++f_.repicks;
      if (screen() != v) return;
      tap(thumb);
    }
    watch(uniform(0.2, 1.0));
  }

  void dressUp(eng::Node* s, ItemPanel& panel) {
    std::vector<int> left;
    for (int c = 0; c < panel.categories(); ++c)
      if (!dressed_.count(c)) left.push_back(c);
    if (left.empty()) return watch(0.5);
    const int c = chance(0.7) ? left.front()
                              : left[static_cast<std::size_t>(between(0, int(left.size()) - 1))];
    if (panel.currentCategory != c || !shown(panel.button(c)) || chance(0.02)) {
      tap(panel.button(c));
      if (screen() != s) return;  // a leave pressed earlier has come
      if (chance(0.25)) {         // mid-slide: the same or another category again, or a page arrow
        frames(between(0, 40));
        if (screen() != s) return;
        ++f_.repicks;
        const double r = uniform(0, 3);
        if (r < 1)
          tap(panel.button(c));
        else if (r < 2)
          tap(panel.button(between(0, panel.categories() - 1)));
        else
          tap(chance(0.5) ? panel.downArrow() : panel.upArrow());
        if (screen() != s) return;
      }
      if (panel.currentCategory == c) return watch(uniform(1.0, 1.6));
      return watch(0.3);
    }
    if (chance(0.15)) {  // the side panel paged to some page, at a child's pace
      for (int k = between(1, 4); k > 0 && screen() == s; --k) {
        tap(chance(0.6) ? panel.downArrow() : panel.upArrow());
        ++f_.pageTurns;
        frames(between(0, 45));
      }
      return watch(uniform(0.5, 1.2));
    }
    std::vector<int> thumbs;
    for (int i = 0; i < ItemPanel::kItems; ++i) {
      const eng::Sprite* t = panel.thumbnail(c, i);
      if (shown(t) && t->getNumberOfRunningActions() == 0) thumbs.push_back(i);
    }
    if (thumbs.empty()) {
      // The last page holds only the tenth item; a fresh open shows the first page again.
      if (chance(0.5)) tap(panel.button(c));
      return watch(uniform(0.5, 1.2));
    }
    const int i = thumbs[static_cast<std::size_t>(between(0, int(thumbs.size()) - 1))];
    eng::Sprite* thumb = panel.thumbnail(c, i);
    const bool locked = panel.badge(c, i) && panel.badge(c, i)->getScaleX() == 1.0f;
    if (chance(0.06)) {  // with another finger on a category or another thumbnail
      const int c2 = between(0, panel.categories() - 1);
      tapTwo(thumb,
             chance(0.5)
                 ? static_cast<const eng::Node*>(panel.button(c2))
                 : panel.thumbnail(
                       c, thumbs[static_cast<std::size_t>(between(0, int(thumbs.size()) - 1))]));
    } else {
      tap(thumb, 0.04);
    }
    if (screen() != s) return;
    if (locked) return video();
    if (thumb->getNumberOfRunningActions() > 0) dressed_.insert(c);  // applied: it pulses
    if (chance(0.25)) {  // the same item again: at once (it pulses and ignores it) or later
      frames(chance(0.5) ? between(0, 30) : between(40, 90));
      ++f_.repicks;
      if (screen() != s) return;
      tap(thumb);
      if (screen() != s) return;
    }
    watch(uniform(0.2, 1.0));
  }

  void photo(CameraView* v) {
    if (!v->photoButton->isVisible()) return watch(0.3);  // a capture under way
    for (int i = between(0, 3); i > 0 && screen() == v; --i) {
      tap(v->backgroundButton);
      watch(uniform(0.1, 0.8));
    }
    if (screen() != v) return;
    tap(v->photoButton, 0.15);
    watch(uniform(0.3, 1.5));
  }

  eng::HeadlessPlatform& platform_;
  const ChildOptions& o_;
  std::mt19937 rng_;
  ChildFigures f_;
  Vec2 finger_{};

  int goal_ = 0;
  int rounds_ = 0;
  std::optional<ChildActivity> current_;
  eng::Node* lastScreen_ = nullptr;
  double start_ = 0, screenSince_ = 0, routeSince_ = 0;
  double firstEntry_ = 0, visitStart_ = 0, lastProgress_ = 0;
  long progress_ = -1;
  int leavesHere_ = 0;
  int faceTool_ = 0;    // the face spa's tool the bar is being turned to
  int visitPages_ = 0;  // page arrows tapped on this visit
  bool faultThisVisit_ = false;
  bool midDrag_ = false;
  std::optional<Vec2> second_;  // the second finger, while it is down
  int secondMoves_ = 0;
  std::set<int> dressed_;  // dress-up categories given an item on this visit
};

}  // namespace

int ChildFigures::finished() const {
  int n = 0;
  for (const ChildActivity& a : activities) n += a.finished;
  return n;
}

int ChildFigures::stalls() const {
  return static_cast<int>(activities.size()) - finished();
}

ChildFigures runChild(eng::HeadlessPlatform& platform, const ChildOptions& options) {
  return Child(platform, options).run();
}

std::string describe(const ChildFigures& f) {
  std::vector<double> times;
  for (const ChildActivity& a : f.activities)
    if (a.finished) times.push_back(a.gameTime);
  std::sort(times.begin(), times.end());
  char buf[768];
  const double median = times.empty() ? 0
                        : times.size() % 2
                            ? times[times.size() / 2]
                            : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
  std::snprintf(buf, sizeof buf,
                "finished %d of %zu; game time an activity %.0f/%.0f/%.0f s (min/median/max); "
                "stalls %d; game time %.0f s, %ld frames; strokes=%ld taps=%ld pages=%ld "
                "leaves=%ld backs=%ld lifecycles=%ld same-frame=%ld abandoned=%ld "
                "leaves-after-job=%ld repicks=%ld in-hold=%ld videos=%ld refused=%ld",
                f.finished(), f.activities.size(), times.empty() ? 0 : times.front(), median,
                times.empty() ? 0 : times.back(), f.stalls(), f.gameTime, f.frames, f.strokes,
                f.taps, f.pageTurns, f.leaves, f.backs, f.lifecycles, f.sameFrame, f.abandoned,
                f.leavesAfterJob, f.repicks, f.inHold, f.videos, f.refused);
  std::string out = buf;
  if (!f.faults.empty())
    out += "\n  faults " + std::to_string(f.faults.size()) + ", the first: " + f.faults.front();
  for (const ChildActivity& a : f.activities)
    if (!a.finished)
      out +=
          "\n  stall: " + a.name + " after " + std::to_string(int(a.gameTime)) + " s: " + a.stall;
  return out;
}
