// The boy dress-up and the photo scene take their hit boxes and the framed photo's fit from the
// frame sizes of the asset build. These checks put the frames where the screens put them: every
// frame the two screens load exists, a tap on a thumbnail or a category button can only ever hit
// that one, the buttons of the photo scene stay apart, and the captured picture, scaled the way
// the photo scene scales it, lies inside the picture frame; the boy stands on the dressing stage
// where the girl stands on hers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/atlas_pixels.h"
#include "assets/catalogue_reader.h"

namespace {

using catalogue_reader::assetSizes;

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x0 << ", " << b.y0 << ") - (" << b.x1 << ", " << b.y1 << ")";
}

// The box of a sprite of `name` centred on (x, y) at scale (sx, sy).
Box boxOf(const std::string& name, double x, double y, double sx = 1, double sy = 1) {
  auto it = assetSizes().find(name);
  if (it == assetSizes().end()) {
    ADD_FAILURE() << "no \"" << name << "\" in the asset build";
    return {x, y, x, y};
  }
  const double hw = it->second.w * sx / 2, hh = it->second.h * sy / 2;
  return {x - hw, y - hh, x + hw, y + hh};
}

std::string format(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

const char* const kBoyThumbs[6] = {"Dressup_Sirt_Panel_%d.png",   "Dressup_Pent_Panel_%d.png",
                                   "Dressup_Coat_Panel_%d.png",   "Dressup_Tie_Panel_%d.png",
                                   "Dressup_Googal_Panel_%d.png", "Dressup_BoyShoes_Panel_%d.png"};

TEST(BoyDressupFrames, EveryLayerAndThumbnailOfEveryItemExists) {
  const char* const layers[6] = {"Dressup_Sirt_%d.png",   "Dressup_1_Pent%d.png",
                                 "Dressup_1_Coat%d.png",  "BoyDressup_Tie_%d.png",
                                 "Dressup_Googal_%d.png", "BoyDressup_Shoes_%d.png"};
  for (int c = 0; c < 6; ++c) {
    for (int n = 1; n <= 10; ++n) {
      EXPECT_TRUE(assetSizes().count(format(layers[c], n))) << format(layers[c], n);
      EXPECT_TRUE(assetSizes().count(format(kBoyThumbs[c], n))) << format(kBoyThumbs[c], n);
    }
    EXPECT_TRUE(assetSizes().count(format("Boy_Dressup_Thumb_Panel_%d.png", c + 1)));
  }
  EXPECT_TRUE(assetSizes().count("Boy_Dressup_Character.png"));
}

TEST(BoyDressupFrames, ATapPicksOneThumbnailOrOneCategoryButton) {
  // The three thumbnails of a page never overlap, and they stay on the screen.
  const double slots[3][2] = {{713.46, 663.75}, {715.46, 493.03}, {711.46, 339.28}};
  const Box screen{0, 0, 768, 1024};
  for (int c = 0; c < 6; ++c) {
    for (int page = 0; page < 4; ++page) {
      std::vector<Box> shown;
      for (int i = 3 * page; i < 3 * page + 3 && i < 10; ++i)
        shown.push_back(boxOf(format(kBoyThumbs[c], i + 1), slots[i % 3][0], slots[i % 3][1]));
      for (std::size_t a = 0; a < shown.size(); ++a) {
        EXPECT_TRUE(shown[a].inside(screen))
            << format(kBoyThumbs[c], 3 * page + int(a) + 1) << " at " << shown[a];
        for (std::size_t b = a + 1; b < shown.size(); ++b)
          EXPECT_FALSE(shown[a].overlaps(shown[b])) << format(kBoyThumbs[c], 1) << " page " << page;
      }
    }
  }
  const double buttonY[6] = {797, 670, 544, 417, 290, 166};
  for (int c = 0; c + 1 < 6; ++c) {
    Box a = boxOf(format("Boy_Dressup_Thumb_Panel_%d.png", c + 1), 79, buttonY[c]);
    Box b = boxOf(format("Boy_Dressup_Thumb_Panel_%d.png", c + 2), 79, buttonY[c + 1]);
    EXPECT_FALSE(a.overlaps(b)) << "category buttons " << c + 1 << " and " << c + 2;
  }
}

// Where a pair of shoes touches the floor as seen: the lowest row of the frame with solid pixels
// and the middle of that row's ink, for a frame centred on (x, y) of a layer squeezed about
// y 512.
struct Footing {
  double soleY, middleX;
};

Footing footing(const std::string& name, double x, double y, double squeeze) {
  const atlas_pixels::Frame* f = atlas_pixels::frame(name);
  if (!f) {
    ADD_FAILURE() << "no \"" << name << "\" in the atlases";
    return {};
  }
  for (int row = f->height - 1; row >= 0; --row) {
    int first = -1, last = -1;
    for (int col = 0; col < f->width; ++col)
      if (f->alpha(col, row) >= 128) {
        if (first < 0) first = col;
        last = col;
      }
    if (first < 0) continue;
    const double layerY = y + f->height / 2.0 - row;
    return {512 + (layerY - 512) * squeeze, x - f->width / 2.0 + (first + last + 1) / 2.0};
  }
  ADD_FAILURE() << name << " is empty";
  return {};
}

// Both dress-ups show one dressing room with a round stage. The girl's layer is squeezed to 0.9,
// the boy's to 0.85, and each screen places its shoes at its own point; whatever shoes are on,
// the boy's soles rest on the stage as far back as the girl's and he stands on its middle, not
// in front of it on the floor.
TEST(BoyDressupFrames, TheBoyStandsOnTheStageWhereTheGirlStands) {
  for (const auto& p : atlas_pixels::atlases().problems) ADD_FAILURE() << p;
  if (!atlas_pixels::atlases().problems.empty()) return;
  double girlLow = 1e9, girlHigh = -1e9, girlMiddle = 0;
  for (int n = 1; n <= 10; ++n) {
    const Footing g = footing(format("Dressup_Shoes%d.png", n), 418.94, 161.58, 0.9);
    girlLow = std::min(girlLow, g.soleY);
    girlHigh = std::max(girlHigh, g.soleY);
    girlMiddle += g.middleX / 10;
  }
  for (int n = 1; n <= 10; ++n) {
    const Footing b = footing(format("BoyDressup_Shoes_%d.png", n), 424.93, 66.73, 0.85);
    EXPECT_GE(b.soleY, girlLow - 12) << "shoes " << n << ": soles at " << b.soleY;
    EXPECT_LE(b.soleY, girlHigh + 12) << "shoes " << n << ": soles at " << b.soleY;
    EXPECT_NEAR(b.middleX, girlMiddle, 12) << "shoes " << n;
  }
}

TEST(PhotoFrames, ButtonsStayApartAndTheCapturedPictureFitsTheFrame) {
  for (int n = 1; n <= 5; ++n) {
    Box bg = boxOf(format("CemeraBG%d.png", n), 384, 512);
    EXPECT_GE(bg.x1 - bg.x0, 768);
    EXPECT_GE((bg.y1 - bg.y0) * 1.25, 1024) << "a backdrop must fill the screen when stretched";
  }
  EXPECT_FALSE(boxOf("CemeraBg_btn.png", 695.49, 77.71)
                   .overlaps(boxOf("CemeraPhoto_btn.png", 695.49, 203.51)));

  // The picture is the 768 x 1024 screen, scaled by frame height / picture height across and
  // frame width / picture width - 0.16 up, and placed at (384, 465.45), 46.55 below the frame's
  // centre. It lies wholly inside the frame's box, a few points clear of its edges so that the
  // border covers them. One scale both ways would make it exactly as tall as the box and hang it
  // out below; inside the box it can keep at most 0.86 of its height's shape, and keeps that.
  const Box frame = boxOf("Frame.png", 384, 512);
  const double fw = frame.x1 - frame.x0, fh = frame.y1 - frame.y0;
  const double sx = fh / 1024, sy = fw / 768 - 0.16;
  const double pw = 768 * sx, ph = 1024 * sy;
  const Box picture{384 - pw / 2, 465.45 - ph / 2, 384 + pw / 2, 465.45 + ph / 2};
  const Box inner{frame.x0 + 4, frame.y0 + 4, frame.x1 - 4, frame.y1 - 4};
  EXPECT_TRUE(picture.inside(inner)) << "picture " << picture << " frame " << frame;
  EXPECT_GE(sy / sx, 0.855) << "the picture is squashed to " << sy / sx << " of its height";
  EXPECT_GT(pw * ph, 0.6 * fw * fh) << "the picture should fill most of the frame";
  // The veil lies in the screen layer, squeezed to 0.85 about y 512, and covers the window.
  const Box veil = boxOf("Frame_TBg.png", 384, 512);
  const Box seen{veil.x0, 512 + (veil.y0 - 512) * 0.85, veil.x1, 512 + (veil.y1 - 512) * 0.85};
  EXPECT_TRUE(Box({0, 0, 768, 1024}).inside(seen)) << "the veil shows as " << seen;
}

}  // namespace
