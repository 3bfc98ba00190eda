// The atlas texture container ("QuillmereSheet-%d.pvr.ccz"): a PVR version 3 texture with
// premultiplied 8-bit RGBA pixels, deflated, then sealed with XChaCha20-Poly1305 under a key
// derived from the 128-bit atlas key. The byte layout is described in docs/atlas-container.md.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/image.h"

namespace eng {

struct AtlasKey {
  uint32_t words[4] = {0, 0, 0, 0};
  bool operator==(const AtlasKey&) const = default;
};

// Seals an atlas. Deterministic: the same pixels and key always give the same bytes (the nonce
// is a keyed hash of the content, so equal nonces can only come from equal content).
std::vector<uint8_t> sealAtlas(const Image& premultipliedRgba, const AtlasKey& key);

// Seals `packed` as it stands (for sealAtlas: the deflated PVR texture), with the header naming
// `width`, `height` and the texture's inflated size. Lets tests and the fuzzer hand the opener
// anything behind a good seal.
std::vector<uint8_t> sealAtlasBody(uint32_t width, uint32_t height, uint64_t textureSize,
                                   std::span<const uint8_t> packed, const AtlasKey& key);

// Opens a sealed atlas. A wrong key, a truncated or altered file give nullopt and one message in
// `error`, naming `fileName`: "cannot open atlas NAME: wrong key or damaged file" (or what else is
// wrong with it). Never logs; the key is never written anywhere.
std::optional<Image> openAtlas(std::span<const uint8_t> bytes, const AtlasKey& key,
                               std::string* error, std::string_view fileName = "(memory)");

// Size of the fixed container header in bytes.
inline constexpr std::size_t kAtlasHeaderSize = 48;

// The key the texture loader opens atlases with. Start-up hands it over word by word, indices 0
// to 3, before the first atlas loads.
void setAtlasKeyWord(int index, uint32_t word);
AtlasKey atlasKey();
// True once all four words were set.
bool atlasKeyComplete();
// Forgets the key (tests).
void clearAtlasKey();

}  // namespace eng
