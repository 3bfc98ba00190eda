#include "scene/director.h"

#include "base/log.h"
#include "base/ref.h"
#include "base/task_queue.h"
#include "render/compositor.h"
#include "render/frame_hooks.h"
#include "scene/draw.h"
#include "scene/layer.h"

namespace eng {

Director& Director::instance() {
  // Never destroyed: nodes released during exit must still find the director.
  static Director* d = new Director();
  return *d;
}

Director::Director() : frame_(768, 1024) {
  dispatcher_.setViewToWorld([this](Vec2 v) { return viewToWorld(v); });
  setTraceClock([this] { return time_; });
}

Director::~Director() = default;

Compositor& Director::compositor() {
  if (!compositor_) compositor_ = std::make_unique<Compositor>(1);
  return *compositor_;
}

void Director::enterScene(Scene* scene) {
  running_ = scene;
  if (!scene) return;
  // Traced by the screen's name: a scene holds one screen, its first child.
  const auto& children = scene->getChildren();
  trace("scene %s", children.empty() ? scene->kind().c_str() : children.front()->kind().c_str());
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
  TaskQueue::main().runPending();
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
  int w = static_cast<int>(design_.width), h = static_cast<int>(design_.height);
  if (frame_.width != w || frame_.height != h) frame_ = Image(w, h);
  Compositor::clear(frame_, Color4B{0, 0, 0, 255});
  if (!running_) return;
  DrawList list;
  buildDrawList(running_.get(), designToFrame(design_, design_), list, design_);
  compositor().composite(frame_, list);
}

void Director::setFrameInterval(double seconds) {
  if (seconds > 0) interval_ = seconds;
}

void Director::setViewSize(Size pixels) {
  if (pixels.width > 0 && pixels.height > 0) view_ = pixels;
}

void Director::setDesignResolution(Size points) {
  if (points.width > 0 && points.height > 0) design_ = points;
}

Vec2 Director::viewToWorld(Vec2 v) const {
  return {v.x * design_.width / view_.width, design_.height - v.y * design_.height / view_.height};
}

Vec2 Director::worldToView(Vec2 w) const {
  return {w.x * view_.width / design_.width,
          (design_.height - w.y) * view_.height / design_.height};
}

void Director::reset() {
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
  view_ = {768, 1024};
  design_ = {768, 1024};
  interval_ = 1.0 / 60;
  time_ = 0;
  frames_ = 0;
  loopRunning_ = true;
  ended_ = false;
  drawRequested_ = false;
  drawEveryFrame_ = false;
  frame_ = Image(768, 1024);
}

}  // namespace eng
