/*
 * Drives the shared Director by hand: input calls only fill its event dispatcher's queue, and a
 * later step delivers what is waiting. That is why tap and drag step after each event they queue.
 * The class holds no state of its own, so its instances share one director, view size and input
 * queue.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>
#include <limits>

#include "scene/capture.h"
#include "scene/director.h"

namespace eng {

namespace {
Director& director() {
  return Director::instance();
}
EventDispatcher& input() {
  return director().eventDispatcher();
}
}  // namespace

HeadlessPlatform::HeadlessPlatform(Size viewSize) {
  director().setViewSize(viewSize);
}

void HeadlessPlatform::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A capture's file is written before the next frame, as if at once: the same frames see its
    // completion on every run.
    waitForCaptures();
    director().stepFrame();
  }
}

void HeadlessPlatform::advance(double seconds) {
  // With 1/60 s frames, 0.02 s is 1.2 frames and runs one, while 0.008 s is 0.48 and runs none.
  double frames = std::round(seconds / director().frameInterval());
  if (!(frames >= 1)) return;  // nothing, a negative time or NaN
  // Capped before the cast, since converting a double beyond int's range is undefined.
  step(frames < std::numeric_limits<int>::max() ? static_cast<int>(frames)
                                                : std::numeric_limits<int>::max());
}

double HeadlessPlatform::time() const {
  return director().gameTime();
}

void HeadlessPlatform::touchBegan(int id, Vec2 view) {
  input().queueTouch(TouchPhase::Began, id, view);
}
void HeadlessPlatform::touchMoved(int id, Vec2 view) {
  input().queueTouch(TouchPhase::Moved, id, view);
}
void HeadlessPlatform::touchEnded(int id, Vec2 view) {
  input().queueTouch(TouchPhase::Ended, id, view);
}
void HeadlessPlatform::touchCancelled(int id, Vec2 view) {
  input().queueTouch(TouchPhase::Cancelled, id, view);
}
void HeadlessPlatform::keyPressed(KeyCode code) {
  input().queueKey(code, true);
}
void HeadlessPlatform::keyReleased(KeyCode code) {
  input().queueKey(code, false);
}
void HeadlessPlatform::key(KeyCode code) {
  keyPressed(code);
  keyReleased(code);
}

Vec2 HeadlessPlatform::designToView(Vec2 design) const {
  return director().worldToView(design);
}

void HeadlessPlatform::tap(Vec2 design, int id) {
  touchBeganAt(id, design);
  step();
  touchEndedAt(id, design);
  step();
}

void HeadlessPlatform::drag(Vec2 from, Vec2 to, int steps, int id) {
  touchBeganAt(id, from);
  step();
  // Starts at 1 because the finger is already down at `from`; four steps give t = 0.25, 0.5, 0.75
  // and 1. With zero steps or fewer nothing is divided and the finger lifts at `to` without a
  // move.
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    touchMovedAt(id, from + (to - from) * t);
    step();
  }
  touchEndedAt(id, to);
  step();
}

const Image& HeadlessPlatform::drawFrame() {
  // Asked for before the step that serves it, an ordinary frame that also moves game time on.
  director().requestDraw();
  step();
  return director().frameBuffer();
}

const Image& HeadlessPlatform::frameBuffer() const {
  return director().frameBuffer();
}

}  // namespace eng
