#include "scene/director.h"

#include <algorithm>
#include <chrono>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "base/log.h"
#include "base/ref.h"
#include "base/task_queue.h"
#include "render/compositor.h"
#include "render/frame_hooks.h"
#include "scene/capture.h"
#include "scene/draw.h"
#include "scene/layer.h"

namespace eng {

Director& Director::instance() {
  // Never destroyed: nodes released during exit must still find the director.
  static Director* d = new Director();
  return *d;
}

Director::Director() {
  dispatcher_.setViewToWorld([this](Vec2 v) { return viewToWorld(v); });
  setTraceClock([this] { return time_; });
}

Director::~Director() = default;

namespace {

// Cores this process may run on (a `taskset` or a phone's big cores count, not the machine's).
int usableCores() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

Compositor& Director::compositor() {
  // At most two bands where there are two cores: a third thread buys little on a frame of this
  // size and takes a core from the audio and the system. Whether the second pays is measured
  // frame by frame (drawScene): where other work holds the cores, one thread can be faster.
  if (!compositor_) {
    chooser_ = ThreadChooser(usableCores());
    compositor_ = std::make_unique<Compositor>(chooser_.threads());
  }
  return *compositor_;
}

void Director::enterScene(Scene* scene) {
  running_ = scene;
  if (!scene) return;
  trace("scene %s", namer_ ? namer_(scene).c_str() : scene->kind().c_str());
  scene->onEnter();
}

void Director::leaveScene(Scene* scene) {
  if (!scene) return;
  if (scene->isRunning()) scene->onExit();
  scene->cleanup();
}

void Director::runWithScene(Scene* scene) {
  if (running_) {
    replaceScene(scene);
    return;
  }
  enterScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) {
    warn("replaceScene: the new scene is null; the running scene stays");
    return;
  }
  pending_ = scene;
}

void Director::stepFrame() {
  if (!loopRunning_ || ended_) return;
  double dt = interval_;
  // 1. work handed over from other threads
  TaskQueue::main().runPending(kTasksPerFrame);
  // 2. input
  if (dispatcher_.isEnabled()) {
    dispatcher_.deliverQueued();
  } else {
    dispatcher_.clearQueue();
  }
  // 3. the clock moves on: timers, updates, actions
  time_ += dt;
  ++frames_;
  actions_.setInTick(true);
  scheduler_.tick(dt);
  actions_.update(dt);
  actions_.setInTick(false);
  // 4. scene replacement
  if (pending_) {
    RefPtr<Scene> old = running_;
    RefPtr<Scene> next = std::move(pending_);
    pending_ = RefPtr<Scene>();
    running_ = RefPtr<Scene>();
    leaveScene(old.get());
    old = RefPtr<Scene>();
    enterScene(next.get());
    // The old scene's last frame lets its pictures go; the new scene's first frame is drawn
    // whole.
    redraw_.invalidate();
  }
  // 5. drawing and the work waiting for a drawn frame
  if (drawEveryFrame_ || drawRequested_) {
    drawRequested_ = false;
    drawScene();
    completeFrameWork(frame_);
  }
  // 6. temporaries of this frame
  AutoreleasePool::current().drain();
}

void Director::drawScene() {
  const Size design = designResolution();
  fitFrame();
  DrawList list;
  if (running_) buildDrawList(running_.get(), designToFrame(design, design), list, design);
  Compositor& comp = compositor();
  comp.setThreads(chooser_.threads());
  const auto start = std::chrono::steady_clock::now();
  redraw_.draw(frame_, std::move(list), Color4B{0, 0, 0, 255}, comp);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double pixels = 0;
  for (const RectI& r : redraw_.redrawn()) pixels += double(r.w) * r.h;
  chooser_.measure(seconds, pixels);
}

void Director::setFrameInterval(double seconds) {
  if (seconds > 0) interval_ = seconds;
}

void Director::setViewSize(Size pixels) {
  if (pixels.width > 0 && pixels.height > 0) view_ = pixels;
  fitFrame();
}

void Director::setDesignResolution(Size points) {
  if (points.width > 0 && points.height > 0) design_ = points;
  fitFrame();
}

void Director::fitFrame() {
  const Size design = designResolution();
  int w = static_cast<int>(design.width), h = static_cast<int>(design.height);
  if (frame_.width != w || frame_.height != h) {
    frame_ = Image(w, h);
    redraw_.invalidate();
  }
}

Vec2 Director::viewToWorld(Vec2 v) const {
  const Size design = designResolution();
  if (view_.width <= 0 || view_.height <= 0) return {v.x, -v.y};  // no view yet
  return {v.x * design.width / view_.width, design.height - v.y * design.height / view_.height};
}

Vec2 Director::worldToView(Vec2 w) const {
  const Size design = designResolution();
  if (view_.width <= 0 || view_.height <= 0) return {w.x, -w.y};
  return {w.x * view_.width / design.width, (design.height - w.y) * view_.height / design.height};
}

void Director::reset() {
  waitForCaptures();  // no file is being written behind the next game's back
  RefPtr<Scene> old = running_;
  running_ = RefPtr<Scene>();
  pending_ = RefPtr<Scene>();
  leaveScene(old.get());
  old = RefPtr<Scene>();
  AutoreleasePool::current().drain();
  scheduler_.unscheduleEverything();
  scheduler_.tick(0);  // drops the cancelled entries
  actions_.removeAll();
  actions_.setInTick(false);
  dispatcher_.removeAllListeners();
  dispatcher_.clearQueue();
  dispatcher_.setEnabled(true);
  surface_ = SurfaceFormat();
  viewName_.clear();
  displayStats_ = false;
  design_ = {};
  namer_ = nullptr;
  interval_ = 1.0 / 60;
  time_ = 0;
  frames_ = 0;
  loopRunning_ = true;
  ended_ = false;
  drawRequested_ = false;
  drawEveryFrame_ = false;
  frame_ = Image();
  redraw_ = FrameRedraw();
  fitFrame();
}

}  // namespace eng
