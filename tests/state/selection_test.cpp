// The one table of item selections: every frame a selection can name exists in the asset build,
// and the set-up and photo rules hide the layers that stand for "nothing chosen yet".
#include "state/selection.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalogue_reader.h"
#include "state/globals.h"

namespace {

using selection::Hidden;
using selection::Item;
using selection::Look;

TEST(Selection, EveryValueAGlobalCanHoldHasItsFrameOnEveryDrawingThatShowsIt) {
  const auto& frames = catalogue_reader::frameSizes();
  ASSERT_FALSE(frames.empty()) << "no catalogue listing in " << QM_ASSETS_DIR;
  for (const selection::LayerRule& rule : selection::layers()) {
    const selection::Selection& s = selection::of(rule.item);
    // A layer shows whatever any screen chose: the makeup screen shows the tenth hair style of
    // the dress-up; eye colours start at 0.
    const int first = rule.item == Item::Eyeball ? 0 : 1;
    const int last = std::max(s.makeupItems, s.dressupItems);
    ASSERT_GT(last, 0) << s.global;
    for (int v = first; v <= last; ++v) {
      const std::string frame = selection::frameOf(rule.pattern, v);
      EXPECT_TRUE(frames.count(frame)) << s.global << " = " << v << ": no \"" << frame << "\"";
    }
  }
}

TEST(Selection, TableRowsNameTheirOwnGlobals) {
  for (int i = 0; i < selection::kItems; ++i)
    EXPECT_EQ(static_cast<int>(selection::selections()[static_cast<std::size_t>(i)].item), i);
  resetGlobals();
  selection::set(Item::Glass, 4);
  EXPECT_EQ(Glass_var, 4);
  Pent_var = 7;
  EXPECT_EQ(selection::currentFrame(Item::Trousers, Look::Boy), "Dressup_1_Pent7.png");
  EXPECT_EQ(selection::currentFrame(Item::Glass, Look::Girl), "Dressup_Glass4.png");
  EXPECT_EQ(selection::currentFrame(Item::Glass, Look::Boy), "Dressup_Googal_4.png");
  EXPECT_EQ(selection::currentFrame(Item::Dress, Look::Makeup), "");
  resetGlobals();
}

TEST(Selection, WhichLayersAreHiddenAtSetUpAndOnThePhoto) {
  struct Case {
    Item item;
    Look look;
    int value;
    bool setUpHides, photoHides;
  };
  const Case cases[] = {
      {Item::Lips, Look::Makeup, 1, true, true},  // the makeup screen hides the first lipstick
      {Item::Lips, Look::Girl, 1, false, false},  // the girl always wears one
      {Item::EyeShadow, Look::Girl, 1, true, true}, {Item::EyeShadow, Look::Girl, 2, false, false},
      {Item::Earing, Look::Girl, 1, true, true},    {Item::Eyeball, Look::Girl, 0, false, false},
      {Item::Glass, Look::Girl, 4, true, false},  // hidden at set-up whatever the value
      {Item::Glass, Look::Boy, 1, true, true},      {Item::Tie, Look::Boy, 2, true, false},
      {Item::Coat, Look::Boy, 10, true, false},     {Item::Trousers, Look::Boy, 1, false, false},
  };
  for (const Case& c : cases) {
    selection::set(c.item, c.value);
    EXPECT_EQ(selection::hiddenAtSetUp(c.item, c.look), c.setUpHides)
        << selection::of(c.item).global << " = " << c.value;
    EXPECT_EQ(selection::hiddenOnPhoto(c.item, c.look), c.photoHides)
        << selection::of(c.item).global << " = " << c.value;
  }
  resetGlobals();
}

}  // namespace
