// PNG files to and from Image. Images in memory are premultiplied; PNG files hold straight alpha.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/image.h"

namespace eng {

// Decodes any PNG (palette, grey, 16-bit, tRNS) to premultiplied 8-bit RGBA. On failure returns
// nullopt with the reason in `error` (the caller adds the file name).
std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);

// Encodes as 8-bit RGBA with straight alpha. The bytes depend only on the pixels (no time stamp),
// so the same image always gives the same file. Returns an empty vector on failure.
std::vector<uint8_t> encodePng(const Image& premultiplied, std::string* error = nullptr);

// The same picture as encodePng, written here with libdeflate at `level` (1 fastest to 12
// smallest) and an adaptive filter per row: several times faster at a like size. The bytes
// depend only on the pixels and the level.
std::vector<uint8_t> encodePngDeflate(const Image& premultiplied, int level,
                                      std::string* error = nullptr);

// File helpers; messages name the file ("cannot write /tmp/x.png: ...").
std::optional<Image> readPng(const std::string& path, std::string* error = nullptr);
bool writePng(const Image& premultiplied, const std::string& path, std::string* error = nullptr);

// Pixel conversions between straight and premultiplied alpha (bytes R, G, B, A).
// premultiply(unpremultiply(p)) == p for every premultiplied pixel.
uint32_t premultiplyPixel(uint32_t straight);
uint32_t unpremultiplyPixel(uint32_t premultiplied);

}  // namespace eng
