/*
 * Builds particle descriptions from plist text, including a texture embedded as base64. Parsing
 * starts from the defaults of ParticleDescription and overwrites what the file gives: a field that
 * is not a number fails the whole file, while one out of range is cut and noted. An embedded
 * texture passes through base64, then gzip or zlib, then PNG, and a failure there costs the
 * texture but not the description. loadParticleDescription adds file reading and names to the
 * messages, and cachedParticleDescription keeps the outcome per resolved path, failures included.
 */
#include "resources/particle_description.h"

#include <libdeflate.h>
#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/log.h"
#include "resources/file_locations.h"
#include "resources/plist.h"
#include "resources/png.h"

namespace eng {
namespace {

// Embedded textures are small; refuse to inflate anything larger than this.
constexpr std::size_t kMaxEmbedded = 8u << 20;

// What a phone can draw at 60 frames a second: counts, rates, sizes (points) and times
// (seconds) beyond these are cut to them. Every other number stays within kMaxCoordinate, which
// keeps the simulation's arithmetic finite.
constexpr double kMaxParticles = 2000;
constexpr double kMaxEmissionRate = 10000;
constexpr double kMaxSize = 1024;
constexpr double kMaxLifespan = 60;
constexpr double kMaxDuration = 86400;
// Small enough to be exact as a float, which is how num() hands the factors over.
constexpr double kMaxBlendFactor = 65535;
constexpr double kMaxCoordinate = 1e6;

// %g keeps six significant digits, so 86400 prints as "86400" and 1e6 as "1e+06".
std::string numberText(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Lets unique_ptr free the decompressor on every way out of unwrap.
struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// Inflates gzip (the usual wrapping), zlib, or passes a bare PNG through.
std::optional<std::vector<uint8_t>> unwrap(const std::vector<uint8_t>& in, std::string* why) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (in.size() >= 8 && std::memcmp(in.data(), kPng, 8) == 0) return in;
  // 18 bytes are the shortest gzip frame, a 10-byte header and an 8-byte trailer, so the trailer
  // can be read below without going out of bounds.
  bool gzip = in.size() >= 18 && in[0] == 0x1f && in[1] == 0x8b;
  // A zlib header has 8 (deflate) in its low four bits, and its first two bytes, read as one
  // big-endian number, divide by 31: 0x789C is 30876 = 31 * 996.
  bool zlib = !gzip && in.size() >= 6 && (in[0] & 0x0f) == 8 && ((in[0] << 8) | in[1]) % 31 == 0;
  if (!gzip && !zlib) {
    *why = "neither gzip nor zlib data";
    return std::nullopt;
  }
  std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> dec(
      libdeflate_alloc_decompressor());
  if (!dec) {
    *why = "out of memory";
    return std::nullopt;
  }
  // zlib does not record the inflated size, so the buffer starts from a guess: 1000 bytes of input
  // give 5024, then 10048 if that is too small.
  std::size_t size = in.size() * 4 + 1024;
  if (gzip) {  // the trailer holds the inflated size (mod 2^32)
    const uint8_t* t = in.data() + in.size() - 4;
    std::size_t hint = t[0] | (t[1] << 8) | (t[2] << 16) | (std::size_t(t[3]) << 24);
    // The trailer is only a hint from the file. Zero or a value above the limit is ignored, and
    // one that is too small is made up for by the doubling below.
    if (hint > 0 && hint <= kMaxEmbedded) size = hint;
  }
  for (; size <= kMaxEmbedded; size *= 2) {
    std::vector<uint8_t> out(size);
    std::size_t got = 0;
    libdeflate_result r =
        gzip ? libdeflate_gzip_decompress(dec.get(), in.data(), in.size(), out.data(), size, &got)
             : libdeflate_zlib_decompress(dec.get(), in.data(), in.size(), out.data(), size, &got);
    if (r == LIBDEFLATE_SUCCESS) {
      out.resize(got);
      return out;
    }
    // Only a lack of room is worth another try with a larger buffer; any other result would come
    // back the same.
    if (r != LIBDEFLATE_INSUFFICIENT_SPACE) {
      *why = "damaged compressed data";
      return std::nullopt;
    }
  }
  *why = "inflates to more than 8 MB";
  return std::nullopt;
}

ImagePtr decodeEmbedded(const std::string& base64, std::string* why) {
  // Four base64 characters hold three bytes, so this covers the longest possible result, with a
  // little to spare for the rounding.
  std::vector<uint8_t> packed(base64.size() * 3 / 4 + 3);
  std::size_t len = 0;
  // Line breaks and blanks inside the text are ignored. With no end pointer passed, characters
  // left over after the data make the call fail. Text that decodes to nothing is refused as well.
  if (sodium_base642bin(packed.data(), packed.size(), base64.data(), base64.size(), " \t\r\n", &len,
                        nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      len == 0) {
    *why = "textureImageData is not base64";
    return nullptr;
  }
  packed.resize(len);
  auto png = unwrap(packed, why);
  if (!png) {
    *why = "textureImageData: " + *why;
    return nullptr;
  }
  auto image = decodePng(*png, why);
  if (!image) {
    *why = "textureImageData: " + *why;
    return nullptr;
  }
  return std::make_shared<const Image>(std::move(*image));
}

}  // namespace

std::optional<ParticleDescription> parseParticleDescription(std::string_view xml,
                                                            std::string* error,
                                                            std::string* warning) {
  std::string scratch;
  std::string* err = error ? error : &scratch;
  auto root = parsePlistDict(xml, err);
  if (!root) return std::nullopt;
  // A plist of another kind would otherwise pass as a description made up of defaults.
  if (!root->find("maxParticles")) {
    *err = "no maxParticles: not a particle description";
    return std::nullopt;
  }
  std::string bad;
  std::vector<std::string> bounded;  // fields set back to what a phone can draw
  // Reads a number no larger than `limit` either way. A non-finite number keeps the default and
  // a larger one is cut to the limit, each with a note.
  auto num = [&](const char* key, float& out, double limit = kMaxCoordinate) {
    const PlistValue* v = root->find(key);
    if (!v) return;
    auto n = v->asNumber();
    if (!n) {
      // Only the first bad field is kept. Reading goes on, and the error is returned once the
      // fields have been read.
      if (bad.empty()) bad = std::string(key) + " is not a number";
    } else if (!std::isfinite(*n)) {
      bounded.push_back(std::string(key) + " " + numberText(*n) + " is not finite (ignored)");
    } else if (std::fabs(*n) > limit) {
      // copysign keeps the direction: -5000 with a limit of 1024 becomes -1024.
      out = static_cast<float>(std::copysign(limit, *n));
      bounded.push_back(std::string(key) + " " + numberText(*n) + " is beyond " +
                        numberText(limit) + " (cut to " + numberText(out) + ")");
    } else {
      out = static_cast<float>(*n);
    }
  };
  auto color = [&](const char* prefix, Color4F& c) {
    std::string p(prefix);
    num((p + "Red").c_str(), c.r);
    num((p + "Green").c_str(), c.g);
    num((p + "Blue").c_str(), c.b);
    num((p + "Alpha").c_str(), c.a);
  };

  ParticleDescription d;
  float f = 0;
  num("maxParticles", f, kMaxParticles);
  // A negative count becomes 0, and a fraction is cut off. 5000 in the file has already become
  // 2000 here, with a note.
  d.maxParticles = f > 0 ? static_cast<int>(f) : 0;
  num("duration", d.duration, kMaxDuration);
  num("particleLifespan", d.lifespan, kMaxLifespan);
  num("particleLifespanVariance", d.lifespanVariance, kMaxLifespan);
  num("angle", d.angle);
  num("angleVariance", d.angleVariance);
  num("sourcePositionx", d.sourcePosition.x);
  num("sourcePositiony", d.sourcePosition.y);
  num("sourcePositionVariancex", d.sourcePositionVariance.x);
  num("sourcePositionVariancey", d.sourcePositionVariance.y);
  // `f` still holds the particle count. Without this reset, a file with maxParticles 1 and no
  // emitterType would come out as Radius.
  f = 0;
  num("emitterType", f);
  d.mode = f == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
  num("gravityx", d.gravity.x);
  num("gravityy", d.gravity.y);
  num("speed", d.speed);
  num("speedVariance", d.speedVariance);
  num("radialAcceleration", d.radialAcceleration);
  // Two spellings of this key are accepted, here and for the tangential variance. If a file has
  // both, the longer one is read last and wins.
  num("radialAccelVariance", d.radialAccelerationVariance);
  num("radialAccelerationVariance", d.radialAccelerationVariance);
  num("tangentialAcceleration", d.tangentialAcceleration);
  num("tangentialAccelVariance", d.tangentialAccelerationVariance);
  num("tangentialAccelerationVariance", d.tangentialAccelerationVariance);
  num("maxRadius", d.maxRadius);
  num("maxRadiusVariance", d.maxRadiusVariance);
  num("minRadius", d.minRadius);
  num("minRadiusVariance", d.minRadiusVariance);
  num("rotatePerSecond", d.rotatePerSecond);
  num("rotatePerSecondVariance", d.rotatePerSecondVariance);
  num("startParticleSize", d.startSize, kMaxSize);
  num("startParticleSizeVariance", d.startSizeVariance, kMaxSize);
  num("finishParticleSize", d.finishSize, kMaxSize);
  num("finishParticleSizeVariance", d.finishSizeVariance, kMaxSize);
  color("startColor", d.startColor);
  color("startColorVariance", d.startColorVariance);
  color("finishColor", d.finishColor);
  color("finishColorVariance", d.finishColorVariance);
  num("rotationStart", d.rotationStart);
  num("rotationStartVariance", d.rotationStartVariance);
  num("rotationEnd", d.rotationEnd);
  num("rotationEndVariance", d.rotationEndVariance);
  // The factors are integers but num() writes floats, so they go through temporaries. These start
  // from the defaults, since num() leaves its target alone when the key is missing.
  float src = static_cast<float>(d.blendSource), dst = static_cast<float>(d.blendDestination);
  num("blendFuncSource", src, kMaxBlendFactor);
  num("blendFuncDestination", dst, kMaxBlendFactor);
  d.blendSource = static_cast<int>(src);
  d.blendDestination = static_cast<int>(dst);
  // Testing asNumber() first makes an emissionRate that is not a number count as missing, so the
  // rate is derived instead of failing the file.
  if (const PlistValue* v = root->find("emissionRate"); v && v->asNumber()) {
    num("emissionRate", d.emissionRate, kMaxEmissionRate);
  } else if (d.lifespan > 0) {
    // Enough to keep the full count alive: 500 particles living 2 seconds need 250 a second. The
    // cap matters for very short lives, and the test above avoids dividing by zero.
    d.emissionRate = std::min(static_cast<float>(d.maxParticles) / d.lifespan,
                              static_cast<float>(kMaxEmissionRate));
  }
  if (!bad.empty()) {
    *err = bad;
    return std::nullopt;
  }
  std::string notes;
  for (const std::string& b : bounded) notes += (notes.empty() ? "" : "; ") + b;
  if (const PlistValue* v = root->find("textureFileName"); v && v->isString())
    d.textureFileName = v->text;
  if (const PlistValue* v = root->find("textureImageData"); v && !v->text.empty()) {
    std::string why;
    d.embeddedTexture = decodeEmbedded(v->text, &why);
    // A broken embedded texture becomes a note; the description is still returned, with a null
    // texture.
    if (!d.embeddedTexture) notes += (notes.empty() ? "" : "; ") + why;
  }
  // Set on success even when there is nothing to report, so an old text in the caller's string is
  // cleared. The failing returns above leave it alone.
  if (warning) *warning = notes;
  return d;
}

std::optional<ParticleDescription> loadParticleDescription(const std::string& file,
                                                           std::string* error,
                                                           std::string* warning) {
  std::string why;
  auto bytes = readFile(assetPath(file), &why);
  auto fail = [&](const std::string& what) -> std::optional<ParticleDescription> {
    if (error) *error = "cannot load particle file " + file + ": " + what;
    return std::nullopt;
  };
  if (!bytes) return fail(why);
  std::string_view xml(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  std::string w;
  auto d = parseParticleDescription(xml, &why, &w);
  if (!d) return fail(why);
  // Unlike in parseParticleDescription, the caller's `warning` is left untouched when there is
  // nothing to say.
  if (!w.empty() && warning) *warning = "particle file " + file + ": " + w;
  return d;
}

namespace {

// Built on first use, which avoids depending on the order in which globals are initialised.
std::unordered_map<std::string, std::shared_ptr<const ParticleDescription>>& descriptions() {
  static std::unordered_map<std::string, std::shared_ptr<const ParticleDescription>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const ParticleDescription> cachedParticleDescription(const std::string& file) {
  // The key is the resolved path, so a relative name and its absolute form share one entry. The
  // entry is made before loading and starts as a null pointer.
  auto [it, fresh] = descriptions().try_emplace(assetPath(file));
  if (!fresh) return it->second;
  std::string error, warning;
  auto d = loadParticleDescription(file, &error, &warning);
  if (!warning.empty()) warn("%s", warning.c_str());
  if (!d) {
    warn("%s", error.c_str());
    // The null entry stays in the map, so later calls for this file return nullptr at once,
    // without reading it or warning again.
    return nullptr;
  }
  it->second = std::make_shared<const ParticleDescription>(std::move(*d));
  return it->second;
}

void clearParticleDescriptions() {
  // Descriptions still held elsewhere live on through their shared_ptr. Remembered failures go
  // too, so the next request tries the file again.
  descriptions().clear();
}

}  // namespace eng
