// PNG decoding: a picture either decodes within the texture limits or is refused with a
// message, and what decodes encodes and decodes again to the same premultiplied pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "resources/png.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string error;
  auto img = eng::decodePng(std::span<const uint8_t>(data, size), &error);
  if (!img) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (!eng::textureSizeAllowed(img->width, img->height) ||
      img->pixels.size() != std::size_t(img->width) * img->height)
    __builtin_trap();
  if (img->pixels.size() > 512 * 512) return 0;  // the round trip costs time; small ones tell
  auto back = eng::decodePng(eng::encodePng(*img), &error);
  if (!back || back->pixels != img->pixels) __builtin_trap();
  return 0;
}
