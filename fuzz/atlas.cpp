// The atlas opener, in front of the seal and behind it. The first byte says what the rest is:
//   0: a container file as it stands (all but our own seals must be refused with a message);
//   1: two bytes of width, two of height, then a deflate stream, sealed here with the key, so the
//      inflation and the texture header checks behind the seal see every input;
//   2: the same sizes, then a PVR texture that is deflated and sealed here.
// Whatever opens must be an image of the size its header gave, within the texture limits.
#include <libdeflate.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "resources/atlas_container.h"

namespace {

const eng::AtlasKey kKey{{0x243f6a88, 0x85a308d3, 0x13198a2e, 0x03707344}};

std::vector<uint8_t> deflated(const uint8_t* data, std::size_t size) {
  static libdeflate_compressor* c = libdeflate_alloc_compressor(1);
  std::vector<uint8_t> out(libdeflate_deflate_compress_bound(c, size));
  out.resize(libdeflate_deflate_compress(c, data, size, out.data(), out.size()));
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const int mode = data[0] % 3;
  ++data, --size;
  std::vector<uint8_t> file;
  uint32_t width = 0, height = 0;
  if (mode == 0) {
    file.assign(data, data + size);
  } else {
    if (size < 4) return 0;
    // Up to 511 a side keeps each run quick; the limits themselves are checked in front of the
    // seal, where mode 0 reaches them.
    width = (data[0] | (data[1] << 8)) & 0x1ff;
    height = (data[2] | (data[3] << 8)) & 0x1ff;
    data += 4, size -= 4;
    const uint64_t textureSize = 52 + uint64_t(width) * height * 4;
    std::vector<uint8_t> body =
        mode == 1 ? std::vector<uint8_t>(data, data + size) : deflated(data, size);
    file = eng::sealAtlasBody(width, height, textureSize, body, kKey);
  }
  std::string error;
  auto img = eng::openAtlas(file, kKey, &error, "fuzz");
  if (!img) {
    if (error.empty()) __builtin_trap();  // every refusal says why
    return 0;
  }
  if (!eng::textureSizeAllowed(img->width, img->height) ||
      img->pixels.size() != std::size_t(img->width) * img->height)
    __builtin_trap();
  if (mode != 0 && (uint32_t(img->width) != width || uint32_t(img->height) != height))
    __builtin_trap();
  return 0;
}
