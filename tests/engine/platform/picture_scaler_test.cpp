#include "platform/sdl/picture_scaler.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/random.h"

namespace {

// A frame scaled only where boxes of it changed, the boxes' reach scaled into a picture that
// held the old frame's whole scale, comes out as the new frame's whole scale, shrunk and
// magnified, at every box size down to one pixel and at the frame's edges.
TEST(PictureScaler, ScalingWhatABoxReachesGivesTheWholeScale) {
  eng::Random random(7);
  for (auto [w, h] :
       {std::pair{690, 921}, std::pair{300, 400}, std::pair{1536, 2048}, std::pair{767, 1023}}) {
    eng::Image before(768, 1024), after(768, 1024);
    for (uint32_t& p : before.pixels) p = random.next();
    after = before;
    eng::PictureScaler scaler;
    scaler.resize(768, 1024, w, h);
    std::vector<uint32_t> picture(static_cast<std::size_t>(w) * h), whole(picture.size());
    scaler.scale(before, {0, 0, w, h}, picture.data(), w * 4);
    for (int i = 0; i < 40; ++i) {
      const int bw = 1 + static_cast<int>(random.next() % 200),
                bh = 1 + static_cast<int>(random.next() % 200);
      const eng::RectI box{static_cast<int>(random.next() % (768 - bw + 1)),
                           static_cast<int>(random.next() % (1024 - bh + 1)), bw, bh};
      for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) after.row(y)[x] = random.next();
      const eng::RectI part = scaler.reach(box);
      // A shrunk picture may read no pixel of a small box at all.
      if (part.w <= 0) continue;
      scaler.scale(after, part, picture.data() + static_cast<std::size_t>(part.y) * w + part.x,
                   w * 4);
    }
    scaler.scale(after, {0, 0, w, h}, whole.data(), w * 4);
    EXPECT_TRUE(picture == whole) << w << "x" << h;
  }
}

}  // namespace
