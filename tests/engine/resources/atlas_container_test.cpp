/*
 * Seals a picture into a byte container and opens it again, checking that the right key restores
 * it exactly and that a wrong key or altered bytes give an error and no picture. The containers
 * stay in memory: the file name passed to openAtlas just has to turn up in the error text. The
 * last test covers the process's key holder, which is shared state and is therefore cleared before
 * and after.
 */
#include "resources/atlas_container.h"

#include <gtest/gtest.h>

#include "engine/resources/resource_test_util.h"

namespace eng {
namespace {

const AtlasKey kKey{{0x5b1e0c93u, 0xa7d24f68u, 0xe13a9c50u, 0x77bd42f1u}};

TEST(AtlasContainer, RoundTripIsExactAndSealingIsDeterministic) {
  Image img = test::patternImage(61, 37);
  std::vector<uint8_t> sealed = sealAtlas(img, kKey);
  ASSERT_GT(sealed.size(), kAtlasHeaderSize);
  EXPECT_EQ(sealed, sealAtlas(img, kKey));

  std::string error;
  auto opened = openAtlas(sealed, kKey, &error, "QuillmereSheet-3.pvr.ccz");
  ASSERT_TRUE(opened) << error;
  EXPECT_EQ(opened->width, 61);
  EXPECT_EQ(opened->height, 37);
  EXPECT_EQ(opened->pixels, img.pixels);

  // One changed pixel changes the nonce too, so the two files share nothing recognisable.
  Image other = img;
  other.at(5, 5) ^= 0x00010000u;
  std::vector<uint8_t> sealed2 = sealAtlas(other, kKey);
  // Compares bytes 24 to 47 of both files; a single differing byte is enough to pass.
  EXPECT_FALSE(std::equal(sealed.begin() + 24, sealed.begin() + 48, sealed2.begin() + 24));
}

std::string openError(std::span<const uint8_t> bytes, const AtlasKey& key) {
  std::string error;
  EXPECT_FALSE(openAtlas(bytes, key, &error, "QuillmereSheet-7.pvr.ccz"));
  return error;
}

TEST(AtlasContainer, EveryWrongKeyWordIsRefused) {
  std::vector<uint8_t> sealed = sealAtlas(test::patternImage(16, 16), kKey);
  for (int word = 0; word < 4; ++word) {
    AtlasKey wrong = kKey;
    // One flipped bit in one word, the others right, so a word left out of the check would show.
    wrong.words[word] ^= 0x80000000u;
    EXPECT_EQ(openError(sealed, wrong),
              "cannot open atlas QuillmereSheet-7.pvr.ccz: wrong key or damaged file")
        << "word " << word;
  }
}

TEST(AtlasContainer, TruncatedAndAlteredFilesGiveOneErrorNamingTheFile) {
  std::vector<uint8_t> sealed = sealAtlas(test::patternImage(40, 30), kKey);
  const std::size_t n = sealed.size();

  // Even the empty file gets the damaged-file message, not the one for files of another kind.
  for (std::size_t len : {std::size_t{0}, std::size_t{3}, std::size_t{20}, kAtlasHeaderSize,
                          kAtlasHeaderSize + 10, n - 1}) {
    std::string error = openError(std::span(sealed).first(len), kKey);
    EXPECT_TRUE(
        error.starts_with("cannot open atlas QuillmereSheet-7.pvr.ccz: wrong key or "
                          "damaged file"))
        << "length " << len << ": " << error;
  }
  std::vector<uint8_t> longer = sealed;
  longer.push_back(0);
  EXPECT_NE(openError(longer, kKey), "");

  // A flipped bit anywhere after the magic: version, sizes, nonce, ciphertext, tag.
  for (std::size_t at : {std::size_t{4}, std::size_t{9}, std::size_t{17}, std::size_t{21},
                         std::size_t{30}, kAtlasHeaderSize, n / 2, n - 1}) {
    std::vector<uint8_t> bad = sealed;
    bad[at] ^= 0x04;
    // Just the start of the message is fixed here, as the reason may depend on the field hit.
    std::string error = openError(bad, kKey);
    EXPECT_TRUE(error.starts_with("cannot open atlas QuillmereSheet-7.pvr.ccz: ")) << error;
  }

  std::vector<uint8_t> png = encodePng(test::patternImage(4, 4));
  EXPECT_EQ(openError(png, kKey),
            "cannot open atlas QuillmereSheet-7.pvr.ccz: not an atlas container");
}

TEST(AtlasContainer, KeyHolderNeedsAllFourWords) {
  clearAtlasKey();
  for (int i = 0; i < 4; ++i) {
    // Checked before each word is set, so it must still be false with three of the four.
    EXPECT_FALSE(atlasKeyComplete());
    setAtlasKeyWord(i, kKey.words[i]);
  }
  setAtlasKeyWord(4, 1);  // ignored
  EXPECT_TRUE(atlasKeyComplete());
  EXPECT_EQ(atlasKey(), kKey);
  clearAtlasKey();
}

}  // namespace
}  // namespace eng
