/*
 * Converts between PNG bytes and the premultiplied pixels an Image holds. Decoding goes through
 * libspng and premultiplies the result in place; both encoders first turn the pixels back to
 * straight alpha. One encoder leaves the format to libspng, while the other filters the rows,
 * compresses them with libdeflate and assembles the chunks itself. Failure comes back as an empty
 * optional, an empty vector or false, with a reason if the caller passed a string. The file
 * helpers add the path to codec messages.
 */
#include "resources/png.h"

#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "resources/file_locations.h"

namespace eng {
namespace {

struct CtxDeleter {
  void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using Ctx = std::unique_ptr<spng_ctx, CtxDeleter>;

void setError(std::string* error, const std::string& what) {
  if (error) *error = what;
}

}  // namespace

// Scales each colour by alpha, rounded to nearest: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100.
uint32_t premultiplyPixel(uint32_t p) {
  uint32_t a = Image::alpha(p);
  if (a == 255) return p;
  if (a == 0) return 0;
  auto mul = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
  return Image::pack(mul(Image::red(p)), mul(Image::green(p)), mul(Image::blue(p)),
                     static_cast<uint8_t>(a));
}

uint32_t unpremultiplyPixel(uint32_t p) {
  uint32_t a = Image::alpha(p);
  if (a == 255) return p;
  // Also keeps the division below from dividing by zero.
  if (a == 0) return 0;
  auto div = [a](uint32_t c) {
    // Adding half of alpha rounds to nearest: 100 at alpha 128 gives 25564 / 128 = 199, which
    // premultiplies to 100 again. A straight 200 therefore returns as 199 after a round trip.
    uint32_t v = (c * 255 + a / 2) / a;
    // A colour above its alpha is not validly premultiplied and would overflow the byte: 200 at
    // alpha 100 gives 510, which the cast alone would wrap to 254.
    return static_cast<uint8_t>(v > 255 ? 255 : v);
  };
  return Image::pack(div(Image::red(p)), div(Image::green(p)), div(Image::blue(p)),
                     static_cast<uint8_t>(a));
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, std::string* error) {
  Ctx ctx(spng_ctx_new(0));
  if (!ctx) {
    setError(error, "out of memory");
    return std::nullopt;
  }
  // Caps one chunk, and the chunk data libspng keeps in total, at 64 MiB each.
  spng_set_chunk_limits(ctx.get(), 64u << 20, 64u << 20);
  int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  // Each step runs only while rc is 0, so the first failure is the one reported below.
  if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
  // Checked from the header alone, before the pixel buffer is allocated, so a tiny file claiming
  // huge dimensions costs no memory.
  if (rc == 0 && !textureSizeAllowed(ihdr.width, ihdr.height)) {
    setError(error, "the picture is " + std::to_string(ihdr.width) + " x " +
                        std::to_string(ihdr.height) + ", larger than a texture can be (" +
                        std::to_string(kMaxTextureSide) + " a side, " +
                        std::to_string(kMaxTexturePixels) + " pixels)");
    return std::nullopt;
  }
  std::size_t size = 0;
  if (rc == 0) rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
  if (rc != 0) {
    setError(error, std::string("not a valid PNG (") + spng_strerror(rc) + ")");
    return std::nullopt;
  }
  Image img(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height));
  // The decoder writes `size` bytes straight into the pixels, so the buffer must match at four
  // bytes a pixel.
  if (size != img.pixels.size() * 4) {
    setError(error, "not a valid PNG (unexpected image size)");
    return std::nullopt;
  }
  // The TRNS flag applies a tRNS chunk's transparency; without it those pixels would come out
  // opaque.
  rc = spng_decode_image(ctx.get(), img.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
  if (rc != 0) {
    setError(error, std::string("damaged PNG (") + spng_strerror(rc) + ")");
    return std::nullopt;
  }
  // The decoder wrote bytes R, G, B, A, which is exactly the in-memory pixel layout.
  for (uint32_t& p : img.pixels) p = premultiplyPixel(p);
  return img;
}

std::vector<uint8_t> encodePng(const Image& image, std::string* error) {
  if (image.empty() ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    setError(error, "cannot encode an empty image");
    return {};
  }
  std::vector<uint32_t> straight(image.pixels.size());
  for (std::size_t i = 0; i < straight.size(); ++i)
    straight[i] = unpremultiplyPixel(image.pixels[i]);

  Ctx ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) {
    setError(error, "out of memory");
    return {};
  }
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<uint32_t>(image.width);
  ihdr.height = static_cast<uint32_t>(image.height);
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  int rc = spng_set_ihdr(ctx.get(), &ihdr);
  if (rc == 0) {
    rc = spng_encode_image(ctx.get(), straight.data(), straight.size() * 4, SPNG_FMT_PNG,
                           SPNG_ENCODE_FINALIZE);
  }
  std::size_t len = 0;
  // The finished buffer now belongs to this function and came from malloc, hence the copy into a
  // vector and the free().
  void* buf = rc == 0 ? spng_get_png_buffer(ctx.get(), &len, &rc) : nullptr;
  if (rc != 0 || !buf) {
    std::free(buf);
    setError(error, std::string("PNG encoding failed (") + spng_strerror(rc) + ")");
    return {};
  }
  std::vector<uint8_t> out(static_cast<uint8_t*>(buf), static_cast<uint8_t*>(buf) + len);
  std::free(buf);
  return out;
}

namespace {

// Appends the most significant byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void putBig32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Appends length, type, data and CRC. The length counts the data alone, but the CRC also covers
// the four type bytes, so `start` is taken after the length. An empty chunk takes 12 bytes.
void putChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, std::size_t n) {
  putBig32(out, static_cast<uint32_t>(n));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + n);
  putBig32(out, libdeflate_crc32(0, out.data() + start, n + 4));
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours, picking the one
// nearest a + b - c. For 10, 20, 10 the estimate is 20, so b wins. Ties must go to a, then b, or
// decoders would rebuild different bytes.
uint8_t paeth(uint8_t a, uint8_t b, uint8_t c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::vector<uint8_t> encodePngDeflate(const Image& image, int level, std::string* error) {
  if (image.empty() ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    setError(error, "cannot encode an empty image");
    return {};
  }
  // Each row straight RGBA behind its filter byte: of None, Sub, Up and Paeth the one whose
  // bytes, taken as signed, sum to the least (the usual heuristic).
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  std::vector<uint8_t> filtered((stride + 1) * image.height);
  // The row above the first counts as zeros.
  std::vector<uint8_t> prev(stride, 0), cur(stride);
  std::vector<uint8_t> trial[4];
  for (auto& t : trial) t.resize(stride);
  for (int y = 0; y < image.height; ++y) {
    const uint32_t* row = image.row(y);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = unpremultiplyPixel(row[x]);
      std::memcpy(&cur[static_cast<std::size_t>(x) * 4], &p, 4);  // bytes R, G, B, A
    }
    int best = 0;
    uint64_t bestSum = ~uint64_t{0};
    for (int f = 0; f < 4; ++f) {
      uint8_t* t = trial[f].data();
      uint64_t sum = 0;
      for (std::size_t i = 0; i < stride; ++i) {
        // Neighbours lie four bytes back, the same channel of the previous pixel, and are
        // unfiltered values, which a decoder has already restored when it needs them.
        const uint8_t a = i >= 4 ? cur[i - 4] : 0, b = prev[i], c = i >= 4 ? prev[i - 4] : 0;
        // The difference wraps modulo 256: 5 - 10 is stored as 251, and the sum below counts it as
        // 5.
        const uint8_t v = static_cast<uint8_t>(cur[i] - (f == 0   ? 0
                                                         : f == 1 ? a
                                                         : f == 2 ? b
                                                                  : paeth(a, b, c)));
        t[i] = v;
        sum += v < 128 ? v : 256 - v;
      }
      // Strictly less, so a tie keeps the earlier filter.
      if (sum < bestSum) {
        bestSum = sum;
        best = f;
      }
    }
    uint8_t* out = filtered.data() + (stride + 1) * y;
    out[0] = static_cast<uint8_t>(best == 3 ? 4 : best);  // PNG numbers Paeth 4 (Average is 3)
    std::memcpy(out + 1, trial[best].data(), stride);
    // This row becomes the next one's upper neighbour; the old buffer is wholly overwritten.
    prev.swap(cur);
  }
  // Levels outside 1 to 12 are clamped, so 0 acts as 1.
  std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
      libdeflate_alloc_compressor(std::clamp(level, 1, 12)));
  if (!compressor) {
    setError(error, "out of memory");
    return {};
  }
  std::vector<uint8_t> zlib(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
  const std::size_t n = libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(),
                                                 zlib.data(), zlib.size());
  if (n == 0) {
    setError(error, "PNG encoding failed (the compressed picture did not fit)");
    return {};
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // Signature and chunk framing add 57 bytes (8 + 25 + 12 + 12), so 64 spare avoids regrowth.
  png.reserve(n + 64);
  std::vector<uint8_t> ihdr;
  putBig32(ihdr, static_cast<uint32_t>(image.width));
  putBig32(ihdr, static_cast<uint32_t>(image.height));
  // 8 bits a channel, RGBA, deflate, adaptive filters, not interlaced.
  for (uint8_t b : {uint8_t{8}, uint8_t{6}, uint8_t{0}, uint8_t{0}, uint8_t{0}}) ihdr.push_back(b);
  putChunk(png, "IHDR", ihdr.data(), ihdr.size());
  putChunk(png, "IDAT", zlib.data(), n);
  putChunk(png, "IEND", nullptr, 0);
  return png;
}

std::optional<Image> readPng(const std::string& path, std::string* error) {
  auto bytes = readFile(path, error);
  if (!bytes) return std::nullopt;
  std::string why;
  auto img = decodePng(*bytes, &why);
  if (!img) setError(error, "cannot load " + path + ": " + why);
  return img;
}

bool writePng(const Image& image, const std::string& path, std::string* error) {
  std::string why;
  auto bytes = encodePng(image, &why);
  // An encoded PNG is never empty, so emptiness means failure, and no file is written.
  if (bytes.empty()) {
    setError(error, "cannot write " + path + ": " + why);
    return false;
  }
  return writeFile(path, bytes, error);
}

}  // namespace eng
