// A 32-bit premultiplied RGBA pixel buffer. Bytes in memory are R, G, B, A (pixman's a8b8g8r8 on a
// little-endian machine); rows run from the top of the picture down.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/geometry.h"

namespace eng {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, premultiplied
  // Every pixel has alpha 255. Set by whoever fills the image (a PNG without alpha, an opaque
  // atlas); it lets the compositor copy instead of blend. False is always safe.
  bool opaque = false;
  // Counts the drawings into the picture (the compositor counts its own): a picture shown on
  // screen and drawn into in place, a render texture, tells the frame that it changed, and the
  // newest drawings' boxes tell it where.
  uint64_t version = 0;
  struct Change {
    uint64_t version = 0;
    RectI box;  // picture pixels; empty when the drawing changed nothing
  };
  static constexpr int kChanges = 8;
  std::array<Change, kChanges> changes{};

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

  bool empty() const { return width <= 0 || height <= 0; }
  // A drawing into `box` (picture pixels): a new version.
  void touch(RectI box) {
    ++version;
    changes[version % kChanges] = {version, box};
  }
  // The box around all that was drawn after version `since` (empty when nothing was); false when
  // that is no longer known (too many drawings since, or a drawing that did not say where).
  bool changedSince(uint64_t since, RectI& box) const {
    box = {};
    if (since > version || version - since > kChanges) return false;
    for (uint64_t v = since + 1; v <= version; ++v) {
      const Change& c = changes[v % kChanges];
      if (c.version != v) return false;
      if (c.box.w <= 0 || c.box.h <= 0) continue;
      if (box.w <= 0 || box.h <= 0) {
        box = c.box;
        continue;
      }
      const int x1 = std::max(box.x + box.w, c.box.x + c.box.w);
      const int y1 = std::max(box.y + box.h, c.box.y + c.box.h);
      box.x = std::min(box.x, c.box.x);
      box.y = std::min(box.y, c.box.y);
      box.w = x1 - box.x;
      box.h = y1 - box.y;
    }
    return true;
  }
  uint32_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const uint32_t* row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

  static constexpr uint32_t pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
  }
  static constexpr uint8_t red(uint32_t p) { return p & 0xff; }
  static constexpr uint8_t green(uint32_t p) { return (p >> 8) & 0xff; }
  static constexpr uint8_t blue(uint32_t p) { return (p >> 16) & 0xff; }
  static constexpr uint8_t alpha(uint32_t p) { return (p >> 24) & 0xff; }
};

using ImagePtr = std::shared_ptr<const Image>;

// The largest picture taken as a texture, about what a phone can draw: a file that declares more
// is refused before anything is allocated for it.
inline constexpr uint32_t kMaxTextureSide = 8192;
inline constexpr uint64_t kMaxTexturePixels = 4096ull * 4096;
constexpr bool textureSizeAllowed(uint64_t width, uint64_t height) {
  return width > 0 && height > 0 && width <= kMaxTextureSide && height <= kMaxTextureSide &&
         width * height <= kMaxTexturePixels;
}

}  // namespace eng
