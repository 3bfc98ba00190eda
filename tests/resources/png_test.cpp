/*
 * Round-trips images through PNG files and bytes, checking that premultiplied pixels survive
 * storage as straight colour and that a failed read reports its path.
 */
#include "resources/png.h"

#include <gtest/gtest.h>

#include "resource_test_util.h"

namespace eng {
namespace {

TEST(Png, WriteReadRoundTripKeepsEveryAlphaLevel) {
  test::TempAssetsDir dir;
  Image img = test::patternImage(64, 33);
  img.at(0, 0) = 0;                              // fully transparent
  img.at(1, 0) = Image::pack(255, 128, 0, 255);  // opaque
  img.at(2, 0) = Image::pack(10, 1, 0, 12);      // faint
  std::string error;
  ASSERT_TRUE(writePng(img, dir.path("x.png"), &error)) << error;
  auto back = readPng(dir.path("x.png"), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->width, 64);
  EXPECT_EQ(back->height, 33);
  EXPECT_EQ(back->pixels, img.pixels);
  // Encoding the same image twice must give identical bytes, so nothing that varies between calls
  // may enter the output.
  EXPECT_EQ(encodePng(img), encodePng(img));
}

TEST(Png, StraightAlphaConversionIsLosslessForPremultipliedPixels) {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c <= a; ++c) {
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
  // Half the bytes still begin with a valid PNG signature, so this read fails later than the one
  // of plain text.
  dir.write("cut.png", std::span(good).first(good.size() / 2));
  dir.write("text.png", "hello");
  std::string error;
  for (const char* name : {"cut.png", "text.png", "absent.png"}) {
    EXPECT_FALSE(readPng(dir.path(name), &error));
    EXPECT_NE(error.find(dir.path(name)), std::string::npos) << error;
  }
  // An image without pixels encodes to no bytes, not to an empty picture.
  EXPECT_TRUE(encodePng(Image()).empty());
}

}  // namespace
}  // namespace eng
