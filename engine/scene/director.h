// The director runs the game: the running scene, the frame loop, the clock, and the shared
// scheduler, action manager and event dispatcher.
//
// One frame (stepFrame):
//   1. tasks handed over from other threads (TaskQueue::main()), oldest first, at most
//      kTasksPerFrame of them: a flood of host callbacks spreads over the frames that follow
//      instead of stalling one;
//   2. queued input, unless the event dispatcher is switched off;
//   3. scheduler tick (timers and one-shots, then per-frame updates), then actions;
//   4. a pending scene replacement: the old scene leaves (its listeners, timers and actions end
//      with it) and is released; the new one enters;
//   5. if a frame is wanted, the running scene is drawn into the frame buffer and
//      completeFrameWork(frame) runs (captures, saves);
//   6. the autorelease pool is drained.
// While the loop is stopped (the app in the background) a step does nothing, and the clock stands.
//
// Drawing costs, so the director draws only when asked: setDrawEveryFrame(true) for a window, or
// requestDraw() for the next frame (a capture, a render-texture save, a screenshot).
#pragma once

#include <cstddef>
#include <functional>

#include <memory>
#include <string>

#include "actions/action_manager.h"
#include "base/geometry.h"
#include "input/event_dispatcher.h"
#include "render/frame_redraw.h"
#include "render/image.h"
#include "render/thread_chooser.h"
#include "schedule/scheduler.h"

namespace eng {

class Compositor;
class Scene;

// Bits per channel, depth and stencil of the drawing surface.
struct SurfaceFormat {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
  bool operator==(const SurfaceFormat&) const = default;
};

class Director {
 public:
  static Director& instance();
  ~Director();
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;

  // The first scene: it enters at once.
  void runWithScene(Scene* scene);
  // The new scene takes over at step 4 of the next frame (or of the frame under way).
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return running_.get(); }
  Scene* getPendingScene() const { return pending_.get(); }

  // One frame of `frameInterval()` seconds.
  void stepFrame();
  // The most handed-over tasks one frame runs (a host sends a few callbacks a second).
  static constexpr std::size_t kTasksPerFrame = 64;

  // Frame loop control: stopLoop() for the background, startLoop() for the foreground.
  void stopLoop() { loopRunning_ = false; }
  void startLoop() { loopRunning_ = true; }
  bool isLoopRunning() const { return loopRunning_; }
  // Ends the game: the platform leaves its loop when it sees this.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  void setFrameInterval(double seconds);
  double frameInterval() const { return interval_; }
  // Seconds of game time since start (or the last reset); the trace clock reads it.
  double gameTime() const { return time_; }
  uint64_t frameCount() const { return frames_; }

  // The view (window or frame buffer) in pixels, given by the platform, and the design resolution
  // in points, given by the game. The design area is stretched over the view, each axis scaled on
  // its own; until the game sets one, the design resolution is the view's size.
  void setViewSize(Size pixels);
  Size viewSize() const { return view_; }
  void setDesignResolution(Size points);
  Size designResolution() const { return design_.width > 0 ? design_ : view_; }
  Vec2 viewToWorld(Vec2 view) const;
  Vec2 worldToView(Vec2 world) const;

  // The drawing surface, chosen before the view exists; a window platform asks for it.
  void setSurfaceFormat(const SurfaceFormat& format) { surface_ = format; }
  const SurfaceFormat& surfaceFormat() const { return surface_; }
  // The view the game draws into: a window platform installs its window as the view; without
  // one (headless), the game creates an offscreen view with a name.
  bool hasView() const { return !viewName_.empty(); }
  void createView(const std::string& name) { viewName_ = name; }
  const std::string& viewName() const { return viewName_; }
  // On-screen frame statistics (a window shows them in its title).
  void setDisplayStats(bool on) { displayStats_ = on; }
  bool displaysStats() const { return displayStats_; }

  // Drawing.
  void requestDraw() { drawRequested_ = true; }
  bool isDrawRequested() const { return drawRequested_; }
  void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
  bool drawsEveryFrame() const { return drawEveryFrame_; }
  // The last drawn frame (blank before the first): design resolution, premultiplied RGBA, rows
  // from the top.
  const Image& frameBuffer() const { return frame_; }
  // Draws the running scene into the frame buffer now (no frame work). Only the tiles that
  // changed since the last drawn frame are redrawn (render/frame_redraw.h); the pixels are those
  // of a full redraw.
  void drawScene();
  // What the last drawn frame redrew, and the list it drew.
  FrameRedraw& frameRedraw() { return redraw_; }
  const DrawList& lastDrawList() const { return redraw_.lastList(); }
  // On one thread or two, as the frames measure (render/thread_chooser.h).
  Compositor& compositor();
  const ThreadChooser& threadChooser() const { return chooser_; }

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actions_; }
  EventDispatcher& eventDispatcher() { return dispatcher_; }

  // How the trace line "scene %s" names a scene that starts; by default its kind.
  using SceneNamer = std::function<std::string(const Scene*)>;
  void setSceneNamer(SceneNamer namer) { namer_ = std::move(namer); }

  // Back to a clean state (tests): scenes dropped, timers, actions, listeners and queued input
  // gone, dispatcher on, clock at 0, loop running, not ended, no design resolution (the view's
  // size stays: it is the platform's), the default scene names and interval, pool drained.
  void reset();

 private:
  Director();
  void enterScene(Scene* scene);
  void leaveScene(Scene* scene);
  // A blank frame buffer of the design resolution, unless it has that size already.
  void fitFrame();

  Scheduler scheduler_;
  ActionManager actions_;
  EventDispatcher dispatcher_;
  RefPtr<Scene> running_;
  RefPtr<Scene> pending_;
  std::unique_ptr<Compositor> compositor_;
  ThreadChooser chooser_;
  Image frame_;
  FrameRedraw redraw_;
  SurfaceFormat surface_;
  std::string viewName_;
  bool displayStats_ = false;
  Size view_;
  Size design_;  // 0 x 0 until the game sets it
  SceneNamer namer_;
  double interval_ = 1.0 / 60;
  double time_ = 0;
  uint64_t frames_ = 0;
  bool loopRunning_ = true;
  bool ended_ = false;
  bool drawRequested_ = false;
  bool drawEveryFrame_ = false;
};

}  // namespace eng
