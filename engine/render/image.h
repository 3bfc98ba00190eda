// A 32-bit premultiplied RGBA pixel buffer. Bytes in memory are R, G, B, A (pixman's a8b8g8r8 on a
// little-endian machine); rows run from the top of the picture down.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height, premultiplied
  // Every pixel has alpha 255. Set by whoever fills the image (a PNG without alpha, an opaque
  // atlas); it lets the compositor copy instead of blend. False is always safe.
  bool opaque = false;
  // Counts the drawings into the picture (the compositor counts its own): a picture shown on
  // screen and drawn into in place, a render texture, tells the frame that it changed.
  uint64_t version = 0;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}

  bool empty() const { return width <= 0 || height <= 0; }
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
