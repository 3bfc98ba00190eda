/*
 * Encodes small pictures to PNG, reads them back and checks that the premultiplied pixels survive
 * the file's straight-alpha form. Two encoders are compared through the shared decoder, by picture
 * and not by bytes. The remaining tests feed damaged or forged input and check both the refusal
 * and the error text.
 */
#include "resources/png.h"

#include <gtest/gtest.h>
#include <libdeflate.h>

#include <algorithm>

#include "engine/resources/resource_test_util.h"

namespace eng {
namespace {

TEST(Png, WriteReadRoundTripKeepsEveryAlphaLevel) {
  test::TempAssetsDir dir;
  Image img = test::patternImage(64, 33);
  img.at(0, 0) = 0;                              // fully transparent
  img.at(1, 0) = Image::pack(255, 128, 0, 255);  // opaque
  // Low alpha leaves few levels to return to: 10 at alpha 12 is stored as about 212.5, and
  // rounding that either way still gives 10 back.
  img.at(2, 0) = Image::pack(10, 1, 0, 12);      // faint
  std::string error;
  ASSERT_TRUE(writePng(img, dir.path("x.png"), &error)) << error;
  auto back = readPng(dir.path("x.png"), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 64);
  EXPECT_EQ(back->height, 33);
  EXPECT_EQ(back->pixels, img.pixels);
  // Encoding the same picture twice must give the same bytes.
  EXPECT_EQ(encodePng(img), encodePng(img));
}

// The libdeflate encoder gives the picture the other encoder gives, at every level, for pictures
// whose rows want each filter (flat, steps across, steps down, gradients), one pixel wide too.
TEST(Png, DeflateEncoderGivesTheSamePicture) {
  std::vector<Image> pictures;
  pictures.push_back(test::patternImage(64, 33));
  Image flat(40, 7), across(40, 7), down(40, 7), thin(1, 9);
  std::fill(flat.pixels.begin(), flat.pixels.end(), Image::pack(9, 99, 199, 255));
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 40; ++x) {
      across.at(x, y) = Image::pack(uint8_t(x * 6), uint8_t(x * 3), 40, 255);
      // Alpha grows with the rows and stays at or above the colours (180 against 200 in the last
      // row), so the pixels remain valid premultiplied values.
      down.at(x, y) = Image::pack(uint8_t(y * 30), 7, uint8_t(y * 11), uint8_t(80 + y * 20));
    }
  // With a single column no pixel has a left neighbour, which the row filters must cope with.
  for (int y = 0; y < 9; ++y)
    thin.at(0, y) = Image::pack(uint8_t(y), uint8_t(y), uint8_t(y), uint8_t(y + 10));
  pictures.push_back(flat);
  pictures.push_back(across);
  pictures.push_back(down);
  pictures.push_back(thin);
  for (const Image& img : pictures) {
    // The reference goes through the other encoder and the decoder, so both sides have had the
    // same alpha conversion.
    const auto reference = decodePng(encodePng(img));
    ASSERT_TRUE(reference);
    for (int level : {1, 6, 12}) {
      std::string error;
      const auto bytes = encodePngDeflate(img, level, &error);
      ASSERT_FALSE(bytes.empty()) << error;
      const auto back = decodePng(bytes, &error);
      ASSERT_TRUE(back) << error;
      EXPECT_EQ(back->width, img.width);
      EXPECT_EQ(back->pixels, reference->pixels) << img.width << "x" << img.height << " " << level;
      EXPECT_EQ(bytes, encodePngDeflate(img, level));
    }
  }
}

TEST(Png, StraightAlphaConversionIsLosslessForPremultipliedPixels) {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c <= a; ++c) {
      // Red runs up while green runs down, and both stay within alpha. The loops cover each valid
      // pair of colour and alpha, including alpha 0, where there is nothing to divide by.
      uint32_t p = Image::pack(static_cast<uint8_t>(c), static_cast<uint8_t>(a - c), 0,
                               static_cast<uint8_t>(a));
      ASSERT_EQ(premultiplyPixel(unpremultiplyPixel(p)), p) << "c=" << c << " a=" << a;
    }
  // The file holds straight colour: half-transparent pure red is stored as 255, 0, 0, 128.
  EXPECT_EQ(unpremultiplyPixel(Image::pack(128, 0, 0, 128)), Image::pack(255, 0, 0, 128));
}

TEST(Png, BadFilesNameTheFile) {
  test::TempAssetsDir dir;
  std::vector<uint8_t> good = encodePng(test::patternImage(20, 20));
  dir.write("cut.png", std::span(good).first(good.size() / 2));
  dir.write("text.png", "hello");
  std::string error;
  // One file ends early, one is no PNG and one does not exist. The error string is reused, but the
  // paths differ, so a message left from the previous name cannot pass.
  for (const char* name : {"cut.png", "text.png", "absent.png"}) {
    EXPECT_FALSE(readPng(dir.path(name), &error));
    EXPECT_NE(error.find(dir.path(name)), std::string::npos) << error;
  }
  // A picture without pixels gives no bytes at all.
  EXPECT_TRUE(encodePng(Image()).empty());
}

// A few bytes that declare a huge picture must not make the decoder allocate for it.
TEST(Png, HeaderDeclaringMoreThanATextureIsRefusedBeforeDecoding) {
  std::vector<uint8_t> png = encodePng(test::patternImage(2, 2));
  // Forges the size in a good file. Width and height are big-endian at bytes 16 to 23, after the
  // signature, chunk length and type. The checksum at byte 29 is computed again so that the header
  // itself stays valid and the size is what gets refused.
  auto declare = [&](uint32_t w, uint32_t h) {
    std::vector<uint8_t> out = png;
    const uint8_t dims[8] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                             uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
    std::copy(dims, dims + 8, out.begin() + 16);
    uint32_t crc = static_cast<uint32_t>(libdeflate_crc32(0, out.data() + 12, 17));  // type + data
    for (int i = 0; i < 4; ++i) out[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return out;
  };
  // 8193 x 1 has few pixels, so a limit on area alone would let it through; 4097 x 4097 is one
  // step past the size accepted below.
  for (auto [w, h] : {std::pair{16384u, 16384u}, {8193u, 1u}, {4097u, 4097u}}) {
    std::string error;
    EXPECT_FALSE(decodePng(declare(w, h), &error));
    EXPECT_NE(error.find(std::to_string(w) + " x " + std::to_string(h) + ", larger than a texture"),
              std::string::npos)
        << error;
  }
  // Within the limits the same header is only a damaged file.
  std::string error;
  // Decoding still fails, since the data holds only a 2x2 picture, but the message must not blame
  // the size.
  EXPECT_FALSE(decodePng(declare(4096, 4096), &error));
  EXPECT_EQ(error.find("larger than a texture"), std::string::npos) << error;
}

}  // namespace
}  // namespace eng
