#include "platform/sdl/picture_scaler.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace eng {

static_assert(std::endian::native == std::endian::little,
              "the frame's bytes R, G, B, A are read as one little-endian word");

std::vector<PictureScaler::Tap> PictureScaler::taps(int from, int to) {
  std::vector<Tap> t(static_cast<std::size_t>(std::max(to, 0)));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // The centre of output pixel i, in source pixels, less half a pixel: where the filter
    // weighs the two source pixels around it.
    const double at = std::max((i + 0.5) * step - 0.5, 0.0);
    int first = static_cast<int>(std::floor(at));
    uint32_t weight = static_cast<uint32_t>(std::lround((at - first) * 256));
    if (weight == 256) {
      ++first;
      weight = 0;
    }
    if (first >= from - 1) {
      first = from - 1;
      weight = 0;
    }
    t[static_cast<std::size_t>(i)] = {first, std::min(first + 1, from - 1), weight};
  }
  return t;
}

void PictureScaler::resize(int fromW, int fromH, int toW, int toH) {
  if (fromW == fromW_ && fromH == fromH_ && toW == toW_ && toH == toH_) return;
  fromW_ = fromW;
  fromH_ = fromH;
  toW_ = toW;
  toH_ = toH;
  cols_ = taps(fromW, toW);
  rows_ = taps(fromH, toH);
}

RectI PictureScaler::reach(const RectI& box) const {
  auto span = [](const std::vector<Tap>& t, int a, int b, int& lo, int& hi) {
    // Output pixels read a source pixel through `first` or `second`; both rise with the output.
    lo = static_cast<int>(
        std::partition_point(t.begin(), t.end(), [a](const Tap& x) { return x.second < a; }) -
        t.begin());
    hi = static_cast<int>(
        std::partition_point(t.begin(), t.end(), [b](const Tap& x) { return x.first < b; }) -
        t.begin());
  };
  int x0, x1, y0, y1;
  span(cols_, box.x, box.x + box.w, x0, x1);
  span(rows_, box.y, box.y + box.h, y0, y1);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// a + (b - a) * w / 256 on the two 8-bit lanes of 0x00FF00FF words.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t w) {
  return ((a * (256 - w) + b * w + 0x00800080u) >> 8) & 0x00FF00FFu;
}

}  // namespace

void PictureScaler::scale(const Image& frame, const RectI& part, void* out, int pitch) const {
  if (frame.width != fromW_ || frame.height != fromH_ || part.w <= 0 || part.h <= 0) return;
  // The source columns the part reads; each output row first blends its two source rows over
  // them (a plain loop the compiler vectorises), then picks and blends its two columns.
  const int c0 = cols_[static_cast<std::size_t>(part.x)].first;
  const int c1 = cols_[static_cast<std::size_t>(part.x + part.w - 1)].second + 1;
  const std::size_t n = static_cast<std::size_t>(c1 - c0) * 4;
  row_.resize(n);
  for (int y = 0; y < part.h; ++y) {
    const Tap& r = rows_[static_cast<std::size_t>(part.y + y)];
    const uint8_t* top = reinterpret_cast<const uint8_t*>(frame.row(r.first) + c0);
    const uint8_t* bottom = reinterpret_cast<const uint8_t*>(frame.row(r.second) + c0);
    uint8_t* mixed = row_.data();
    const uint32_t wb = r.weight, wt = 256 - wb;
    for (std::size_t i = 0; i < n; ++i)
      mixed[i] = static_cast<uint8_t>((top[i] * wt + bottom[i] * wb + 128) >> 8);
    const uint32_t* m = reinterpret_cast<const uint32_t*>(row_.data()) - c0;
    uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
    for (int x = 0; x < part.w; ++x) {
      const Tap& c = cols_[static_cast<std::size_t>(part.x + x)];
      const uint32_t a = m[c.first], b = m[c.second];
      const uint32_t rb = mix(a & 0x00FF00FFu, b & 0x00FF00FFu, c.weight);
      const uint32_t g = mix((a >> 8) & 0xFFu, (b >> 8) & 0xFFu, c.weight);
      // rb holds red in its low byte and blue in its third.
      d[x] = 0xFF000000u | ((rb & 0xFFu) << 16) | (g << 8) | (rb >> 16);
    }
  }
}

}  // namespace eng
