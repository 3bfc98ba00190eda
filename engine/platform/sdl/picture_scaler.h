// The frame scaled to the window's picture with a bilinear filter, written as the 32-bit words
// 0xFFRRGGBB (SDL's ARGB8888 and RGB888) straight into the window's texture, so that showing it
// is a plain copy. Every output pixel comes from the same fixed sample points whatever part is
// scaled, so scaling only the parts a changed box of the frame reaches gives the picture a whole
// scale gives.
#pragma once

#include <cstdint>
#include <vector>

#include "base/geometry.h"
#include "render/image.h"

namespace eng {

class PictureScaler {
 public:
  // For a frame of `from` pixels shown as a picture of `to` pixels.
  void resize(int fromW, int fromH, int toW, int toH);
  int width() const { return toW_; }
  int height() const { return toH_; }

  // The picture pixels whose samples read from `box` (frame pixels); empty when none.
  RectI reach(const RectI& box) const;
  // Scales the picture pixels of `part` (picture pixels) into `out`, the first of them at `out`,
  // rows `pitch` bytes apart.
  void scale(const Image& frame, const RectI& part, void* out, int pitch) const;

 private:
  struct Tap {
    int first, second;  // source columns (or rows), second = first + 1 but inside the frame
    uint32_t weight;    // of the second, 0 to 256
  };
  static std::vector<Tap> taps(int from, int to);

  int fromW_ = 0, fromH_ = 0, toW_ = 0, toH_ = 0;
  std::vector<Tap> cols_, rows_;
  mutable std::vector<uint8_t> row_;  // one row of the two source rows blended
};

}  // namespace eng
