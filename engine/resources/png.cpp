/*
 * Converts between PNG bytes or files and Image through libspng, changing the alpha form on the
 * way. decodePng checks the header, decodes to RGBA8 and premultiplies in place; encodePng goes
 * the other way on a straight-alpha copy, leaving its input untouched. readPng and writePng add
 * file access and put the path into the messages of these two.
 */
#include "resources/png.h"

#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "resources/file_locations.h"

namespace eng {
namespace {

// Lets unique_ptr free the context on every return path of the decoder and the encoder.
struct CtxDeleter {
  void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};
using Ctx = std::unique_ptr<spng_ctx, CtxDeleter>;

void setError(std::string* error, const std::string& what) {
  if (error) *error = what;
}

}  // namespace

uint32_t premultiplyPixel(uint32_t p) {
  uint32_t a = Image::alpha(p);
  if (a == 255) return p;
  if (a == 0) return 0;
  // Adding 127 rounds to the nearest value: c = 200 with a = 128 gives (25600 + 127) / 255 = 100.
  // The result is at most a.
  auto mul = [a](uint32_t c) { return static_cast<uint8_t>((c * a + 127) / 255); };
  return Image::pack(mul(Image::red(p)), mul(Image::green(p)), mul(Image::blue(p)),
                     static_cast<uint8_t>(a));
}

uint32_t unpremultiplyPixel(uint32_t p) {
  uint32_t a = Image::alpha(p);
  if (a == 255) return p;
  // Zero alpha leaves no colour to recover, and the division below would be by zero.
  if (a == 0) return 0;
  auto div = [a](uint32_t c) {
    // Rounded as well: c = 100 with a = 128 gives (25500 + 64) / 128 = 199, which premultiplies to
    // 100 again. The cap matters only when a colour exceeds its alpha: c = 200 with a = 100 gives
    // 510, too much for a byte.
    uint32_t v = (c * 255 + a / 2) / a;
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
  spng_set_chunk_limits(ctx.get(), 64u << 20, 64u << 20);
  int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  // rc carries the first failure along: later steps run only while it is 0, and one message below
  // reports it.
  if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
  // The header alone gives the size, so an oversized picture is turned down before its pixel
  // memory is allocated.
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
  // The decoder writes `size` bytes into img.pixels, so the two must agree: 64 x 32 needs 64 * 32
  // * 4 = 8192.
  if (size != img.pixels.size() * 4) {
    setError(error, "not a valid PNG (unexpected image size)");
    return std::nullopt;
  }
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
  // spng hands over a malloc'ed buffer that the caller must release with free, hence the copy into
  // a vector before freeing it.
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
  // An empty vector is encodePng's sign of failure; writeFile is then not called.
  if (bytes.empty()) {
    setError(error, "cannot write " + path + ": " + why);
    return false;
  }
  return writeFile(path, bytes, error);
}

}  // namespace eng
