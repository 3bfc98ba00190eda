#include "resources/texture_cache.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/resources/resource_test_util.h"

namespace eng {
namespace {

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { TextureCache::instance().removeAll(); }
  void TearDown() override { TextureCache::instance().removeAll(); }
  test::TempAssetsDir dir;
};

// A bad texture used by every particle burst must not be read again at every burst.
TEST_F(TextureCacheTest, MissingAndDamagedFilesWarnOnceAndAreNotReadAgain) {
  dir.write("broken.png", "not a png");
  LogCapture log;
  auto& cache = TextureCache::instance();
  EXPECT_FALSE(cache.load("absent.png"));
  EXPECT_FALSE(cache.load("broken.png"));
  ASSERT_TRUE(writePng(test::patternImage(4, 4), dir.path("broken.png")));
  ASSERT_TRUE(writePng(test::patternImage(4, 4), dir.path("absent.png")));
  for (int i = 0; i < 3; ++i) {  // the failures are remembered: the files are not read again
    EXPECT_FALSE(cache.load("absent.png"));
    EXPECT_FALSE(cache.load("broken.png"));
  }
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.count("warning: cannot read " + dir.path("absent.png")), 1u);
  EXPECT_EQ(log.count("warning: cannot load image " + dir.path("broken.png") + ": not a valid PNG"),
            1u);
  // A sealed atlas before the key was handed over says so.
  EXPECT_FALSE(cache.load(dir.path("QuillmereSheet-0.pvr.ccz")));
  cache.removeAll();  // forgets the failures too
  EXPECT_TRUE(cache.load("broken.png"));
}

TEST_F(TextureCacheTest, RemoveAllMakesTheNextLoadReadTheFileAnew) {
  auto& cache = TextureCache::instance();
  ASSERT_TRUE(writePng(test::patternImage(8, 8, 1), dir.path("screenshot.png")));
  ImagePtr first = cache.load(dir.path("screenshot.png"));  // absolute paths pass through
  ASSERT_TRUE(first);
  ASSERT_TRUE(writePng(test::patternImage(8, 8, 2), dir.path("screenshot.png")));
  EXPECT_EQ(cache.load(dir.path("screenshot.png")), first);  // cached
  cache.removeAll();
  ImagePtr second = cache.load(dir.path("screenshot.png"));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->pixels, test::patternImage(8, 8, 2).pixels);
  EXPECT_EQ(first->pixels, test::patternImage(8, 8, 1).pixels);  // its user keeps the old one

  auto made = std::make_shared<const Image>(test::patternImage(2, 2));
  cache.add("snapshot", made);
  EXPECT_EQ(cache.load("snapshot"), made);
}

}  // namespace
}  // namespace eng
