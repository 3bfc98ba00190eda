// Runs the game without a window: a virtual clock that moves exactly one frame interval (1/60 s)
// per frame, input injected by the caller, and the frame buffer in memory.
#pragma once

#include "base/geometry.h"
#include "input/touch.h"
#include "render/image.h"

namespace eng {

class HeadlessPlatform {
 public:
  // Sets the director's view to `viewSize` pixels.
  explicit HeadlessPlatform(Size viewSize);

  // Runs n frames (none while the loop is stopped or after end()).
  void step(int frames = 1);
  // Runs as many frames as fit in `seconds` (rounded to the nearest whole frame).
  void advance(double seconds);
  double time() const;

  // Input in view pixels (origin top left); delivered at the next frame.
  void touchBegan(int id, Vec2 view);
  void touchMoved(int id, Vec2 view);
  void touchEnded(int id, Vec2 view);
  void touchCancelled(int id, Vec2 view);
  void keyPressed(KeyCode code);
  void keyReleased(KeyCode code);
  // Press and release (both delivered in the next frame).
  void key(KeyCode code);

  // The same with design points (origin bottom left).
  Vec2 designToView(Vec2 design) const;
  void touchBeganAt(int id, Vec2 design) { touchBegan(id, designToView(design)); }
  void touchMovedAt(int id, Vec2 design) { touchMoved(id, designToView(design)); }
  void touchEndedAt(int id, Vec2 design) { touchEnded(id, designToView(design)); }
  void touchCancelledAt(int id, Vec2 design) { touchCancelled(id, designToView(design)); }
  // Touch down at a point, one frame, touch up there, one frame.
  void tap(Vec2 design, int id = 0);
  // Down at `from`, moves in `steps` frames to `to`, up there.
  void drag(Vec2 from, Vec2 to, int steps, int id = 0);

  // Draws the running scene now (a frame) and returns the frame buffer.
  const Image& drawFrame();
  const Image& frameBuffer() const;
};

}  // namespace eng
