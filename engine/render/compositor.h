// Draws a draw list into a frame buffer: scaled and turned images and multiply stamps through our
// own bilinear path (render/bilinear_blit.h), everything else with pixman. The frame can be split
// into horizontal bands composited on several threads.
#pragma once

#include <memory>
#include <span>

#include "render/draw_list.h"
#include "render/image.h"

namespace eng {

class Compositor {
 public:
  explicit Compositor(int threads = 1);
  ~Compositor();
  Compositor(const Compositor&) = delete;
  Compositor& operator=(const Compositor&) = delete;

  void setThreads(int threads);
  int threads() const;

  // Fills the whole target with one colour (premultiplied).
  static void clear(Image& target, Color4B color);
  // Composites every quad of the list, in order, into the target.
  void composite(Image& target, const DrawList& list);
  // The same within `clips` only (boxes of the target that do not overlap): every pixel inside
  // comes out exactly as a whole-target composite leaves it, pixels outside stay as they were.
  void composite(Image& target, const DrawList& list, std::span<const RectI> clips);

  // Multiply quads (mask-brush stamps) go through pixman and a pass over their box, the way they
  // were drawn before the compositor's own path for them, when `on`: for tests and the benchmark
  // to set the two side by side (their pixels are the same). For every compositor at once.
  static void setPixmanMultiply(bool on);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
