/*
 * Turns a premultiplied image into an encrypted container and back. Sealing puts a PVR header
 * before the pixels, deflates the two together, then encrypts the result in place behind a plain
 * header. Opening runs the same steps backwards: sizes are checked against the real file length
 * before any large allocation, and the tag is verified before anything is inflated. Both
 * directions derive the same subkeys from a key passed in by the caller; the process-wide key at
 * the end is separate shared state behind a mutex, which sealing and opening do not read
 * themselves.
 */
#include "resources/atlas_container.h"

#include <libdeflate.h>
#include <sodium.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include "resources/png.h"

namespace eng {
namespace {

constexpr char kMagic[4] = {'Q', 'M', 'A', 'T'};
constexpr uint16_t kVersion = 1;
// The 24 bytes before the nonce are magic (4), version (2), flags (2) and four 32-bit fields (16);
// they are also the part of the header that the nonce is computed from.
constexpr std::size_t kNonceOffset = 24;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int kDeflateLevel = 6;

// PVR version 3.
constexpr uint32_t kPvrVersion = 0x03525650;
constexpr uint32_t kPvrPremultiplied = 0x02;
constexpr std::size_t kPvrHeaderSize = 52;
// Channel names 'r','g','b','a' in the low half, 8 bits each in the high half.
constexpr uint64_t kPvrRgba8888 = 0x0808080861626772ull;

static_assert(kNonceOffset + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES == kAtlasHeaderSize);

void put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t get64(const uint8_t* p) {
  return uint64_t(get32(p)) | (uint64_t(get32(p + 4)) << 32);
}

// Must run before other libsodium calls. sodium_init returns 1 when the library is already
// initialised, so only a negative result is a failure.
void ensureSodium() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) std::abort();  // no usable random source: nothing can work
  });
}

using Key32 = std::array<uint8_t, 32>;

// Two independent subkeys from the atlas key: a keyed BLAKE2b of a fixed context string each.
Key32 deriveKey(const AtlasKey& key, const char* context) {
  // The words are laid out little-endian by put32, so the same key gives the same subkeys on any
  // machine.
  uint8_t master[16];
  for (int i = 0; i < 4; ++i) put32(master + 4 * i, key.words[i]);
  Key32 out;
  crypto_generichash(out.data(), out.size(), reinterpret_cast<const uint8_t*>(context),
                     std::strlen(context), master, sizeof master);
  sodium_memzero(master, sizeof master);
  return out;
}

// Lives for one seal or one open and wipes both keys on the way out, early returns included.
// Copying is off so that the keys stay in one place.
struct Subkeys {
  Key32 cipher, nonce;
  explicit Subkeys(const AtlasKey& key)
      : cipher(deriveKey(key, "Quillmere atlas cipher v1")),
        nonce(deriveKey(key, "Quillmere atlas nonce v1")) {}
  ~Subkeys() {
    sodium_memzero(cipher.data(), cipher.size());
    sodium_memzero(nonce.data(), nonce.size());
  }
  Subkeys(const Subkeys&) = delete;
  Subkeys& operator=(const Subkeys&) = delete;
};

std::vector<uint8_t> pvrTexture(const Image& img) {
  std::size_t pixelBytes = img.pixels.size() * 4;
  std::vector<uint8_t> out(kPvrHeaderSize + pixelBytes);
  uint8_t* h = out.data();
  put32(h + 0, kPvrVersion);
  put32(h + 4, kPvrPremultiplied);
  // Low word first, so that get64 at offset 8 reads the whole format value back.
  put32(h + 8, static_cast<uint32_t>(kPvrRgba8888));
  put32(h + 12, static_cast<uint32_t>(kPvrRgba8888 >> 32));
  put32(h + 16, 0);  // colour space: linear RGB
  put32(h + 20, 0);  // channel type: unsigned byte, normalised
  put32(h + 24, static_cast<uint32_t>(img.height));
  put32(h + 28, static_cast<uint32_t>(img.width));
  put32(h + 32, 1);  // depth
  put32(h + 36, 1);  // surfaces
  put32(h + 40, 1);  // faces
  put32(h + 44, 1);  // mipmap levels
  put32(h + 48, 0);  // metadata size
  // Pixels are bytes R, G, B, A in memory, which is the PVR channel order.
  if (pixelBytes) std::memcpy(h + kPvrHeaderSize, img.pixels.data(), pixelBytes);
  return out;
}

struct CompressorDeleter {
  void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};
struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

// Returns an empty vector when the compressor cannot be allocated or compression fails. The image
// must hold exactly width * height pixels, or openAtlas will refuse the sizes written here.
std::vector<uint8_t> sealAtlas(const Image& image, const AtlasKey& key) {
  std::vector<uint8_t> texture = pvrTexture(image);
  std::unique_ptr<libdeflate_compressor, CompressorDeleter> comp(
      libdeflate_alloc_compressor(kDeflateLevel));
  if (!comp) return {};
  std::vector<uint8_t> packed(libdeflate_deflate_compress_bound(comp.get(), texture.size()));
  std::size_t n = libdeflate_deflate_compress(comp.get(), texture.data(), texture.size(),
                                              packed.data(), packed.size());
  if (n == 0) return {};
  packed.resize(n);
  return sealAtlasBody(static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height),
                       texture.size(), packed, key);
}

// Takes a texture that is already deflated; textureSize is its length before compression, PVR
// header included. Both lengths are stored in 32 bits.
std::vector<uint8_t> sealAtlasBody(uint32_t width, uint32_t height, uint64_t textureSize,
                                   std::span<const uint8_t> packed, const AtlasKey& key) {
  ensureSodium();
  std::vector<uint8_t> out(kAtlasHeaderSize + packed.size() + kTagSize);
  uint8_t* h = out.data();
  std::memcpy(h, kMagic, 4);
  h[4] = kVersion & 0xff;
  h[5] = kVersion >> 8;
  h[6] = h[7] = 0;  // flags
  put32(h + 8, width);
  put32(h + 12, height);
  put32(h + 16, static_cast<uint32_t>(packed.size()));
  put32(h + 20, static_cast<uint32_t>(textureSize));
  if (!packed.empty()) std::memcpy(h + kAtlasHeaderSize, packed.data(), packed.size());

  Subkeys keys(key);
  // The nonce is a keyed hash of the first 24 header bytes and the compressed data, so equal input
  // under one key gives an identical file, while changed input gets another nonce. It has to be
  // computed before the encryption below overwrites the body.
  crypto_generichash_state st;
  crypto_generichash_init(&st, keys.nonce.data(), keys.nonce.size(),
                          crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
  crypto_generichash_update(&st, h, kNonceOffset);
  crypto_generichash_update(&st, h + kAtlasHeaderSize, packed.size());
  crypto_generichash_final(&st, h + kNonceOffset, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);

  uint8_t* body = h + kAtlasHeaderSize;
  // Encrypts in place and writes the tag right after the body. The whole header, nonce included,
  // is authenticated as additional data, so changing any byte of it makes opening fail.
  crypto_aead_xchacha20poly1305_ietf_encrypt_detached(body, body + packed.size(), nullptr, body,
                                                      packed.size(), h, kAtlasHeaderSize, nullptr,
                                                      h + kNonceOffset, keys.cipher.data());
  return out;
}

std::optional<Image> openAtlas(std::span<const uint8_t> bytes, const AtlasKey& key,
                               std::string* error, std::string_view fileName) {
  // A null error is allowed; the text is written only on failure.
  auto fail = [&](const std::string& why) -> std::optional<Image> {
    if (error) *error = "cannot open atlas " + std::string(fileName) + ": " + why;
    return std::nullopt;
  };
  // Under four bytes there is no full magic to compare, so such input is reported as truncated.
  if (bytes.size() < kAtlasHeaderSize + kTagSize) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), kMagic, 4) != 0)
      return fail("not an atlas container");
    return fail("wrong key or damaged file (truncated)");
  }
  const uint8_t* h = bytes.data();
  if (std::memcmp(h, kMagic, 4) != 0) return fail("not an atlas container");
  uint16_t version = static_cast<uint16_t>(h[4] | (h[5] << 8));
  if (version != kVersion) return fail("unsupported container version " + std::to_string(version));
  uint32_t width = get32(h + 8), height = get32(h + 12);
  // Held in 64 bits so that the length sum below cannot wrap around.
  uint64_t packed = get32(h + 16), textureSize = get32(h + 20);
  if (bytes.size() != kAtlasHeaderSize + packed + kTagSize)
    return fail("wrong key or damaged file (truncated or wrong length)");
  // The header is not authenticated yet, so its sizes are bounded before they decide an
  // allocation. A 2x2 picture must declare 52 + 2 * 2 * 4 = 68 bytes.
  if (!textureSizeAllowed(width, height) ||
      textureSize != kPvrHeaderSize + uint64_t(width) * height * 4)
    return fail("wrong key or damaged file (bad header)");

  ensureSodium();
  std::vector<uint8_t> plain(packed);
  {
    Subkeys keys(key);
    const uint8_t* body = h + kAtlasHeaderSize;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt_detached(
            plain.data(), nullptr, body, packed, body + packed, h, kAtlasHeaderSize,
            h + kNonceOffset, keys.cipher.data()) != 0)
      return fail("wrong key or damaged file");
  }

  // Inflate straight into the pixel buffer, header included, then slide the pixels to the front:
  // touching one fresh buffer instead of two is most of the cost of opening an atlas.
  static_assert(kPvrHeaderSize % 4 == 0);
  constexpr std::size_t kHeaderWords = kPvrHeaderSize / 4;
  // The header takes 52 / 4 = 13 words, so a 2x2 picture gets 13 + 4 = 17 words, exactly its 68
  // bytes.
  std::vector<uint32_t> buffer(kHeaderWords + std::size_t(width) * height);
  auto* out = reinterpret_cast<uint8_t*>(buffer.data());
  {
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> dec(
        libdeflate_alloc_decompressor());
    if (!dec) return fail("out of memory");
    // With a null actual-size pointer libdeflate succeeds only if the output fills textureSize
    // exactly, so a shorter stream is refused too.
    if (libdeflate_deflate_decompress(dec.get(), plain.data(), plain.size(), out, textureSize,
                                      nullptr) != LIBDEFLATE_SUCCESS)
      return fail("damaged file (bad compressed data)");
  }
  plain = {};

  const uint8_t* p = out;
  if (get32(p) != kPvrVersion) return fail("damaged file (not a PVR version 3 texture)");
  if (get64(p + 8) != kPvrRgba8888 || get32(p + 20) != 0)
    return fail("unsupported texture format (8-bit RGBA expected)");
  // The inner header must repeat the outer size, height before width, and describe a single
  // surface without metadata, because the pixels are taken to start right after 52 bytes.
  if (get32(p + 24) != height || get32(p + 28) != width || get32(p + 32) != 1 ||
      get32(p + 36) != 1 || get32(p + 40) != 1 || get32(p + 44) != 1 || get32(p + 48) != 0)
    return fail("damaged file (texture header does not match)");
  const bool premultiplied = get32(p + 4) & kPvrPremultiplied;

  buffer.erase(buffer.begin(), buffer.begin() + kHeaderWords);
  // The opaque flag stays false, which is valid for any picture.
  Image img;
  img.width = static_cast<int>(width);
  img.height = static_cast<int>(height);
  img.pixels = std::move(buffer);
  if (!premultiplied)
    for (uint32_t& px : img.pixels) px = premultiplyPixel(px);
  return img;
}

namespace {
std::mutex g_keyMutex;
AtlasKey g_key;
// One bit per word: setting words 0 and 2 gives binary 101, and setting a word again changes
// nothing here. A word whose value is zero still counts as set.
unsigned g_keyWordsSet = 0;
}  // namespace

// An index outside 0..3 is ignored.
void setAtlasKeyWord(int index, uint32_t word) {
  if (index < 0 || index > 3) return;
  std::lock_guard lock(g_keyMutex);
  g_key.words[index] = word;
  g_keyWordsSet |= 1u << index;
}

// Returns a copy of the key as it stands, possibly with some words not set yet; atlasKeyComplete
// tells whether all four have been.
AtlasKey atlasKey() {
  std::lock_guard lock(g_keyMutex);
  return g_key;
}

bool atlasKeyComplete() {
  std::lock_guard lock(g_keyMutex);
  return g_keyWordsSet == 0xf;
}

void clearAtlasKey() {
  std::lock_guard lock(g_keyMutex);
  g_key = {};
  g_keyWordsSet = 0;
}

}  // namespace eng
