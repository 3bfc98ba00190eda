/*
 * Plays an item panel through taps, each followed by a wait for the animation it starts, so that a
 * test finds the panel settled.
 */
#include "activities/makeover/makeover_fixture.h"

#include <cstdlib>

void MakeoverTest::openCategory(ItemPanel& panel, int category) {
  tapOn(panel.button(category));
  advance(1.5);  // the slowest page, 3, is in 0.9 s + 0.5 s after the tap
}

void MakeoverTest::turn(ItemPanel& panel, int pages) {
  for (int n = 0; n < std::abs(pages); ++n) {
    tapOn(pages > 0 ? panel.downArrow() : panel.upArrow());
    advance(1.5);
  }
}

void MakeoverTest::pickItem(ItemPanel& panel, int category, int item) {
  // A current category with no thumbnail at full scale is opened again too.
  if (panel.currentCategory != category || shownItems(panel, category).empty())
    openCategory(panel, category);
  // Items count from 0, three to a page: item 4 is on page 1, so from page 2 this is -1, one tap
  // up.
  turn(panel, item / 3 - panel.categoryPage[static_cast<std::size_t>(category)]);
  tapOn(panel.thumbnail(category, item));
  advance(0.7);
}

std::vector<int> MakeoverTest::shownItems(const ItemPanel& panel, int category) {
  std::vector<int> out;
  for (int i = 0; i < ItemPanel::kItems; ++i)
    if (panel.thumbnail(category, i)->getScaleX() == 1.0f) out.push_back(i);
  return out;
}

std::size_t MakeoverTest::effects(const std::string& file) const {
  std::size_t n = 0;
  for (const std::string& f : audio->effectFiles()) n += f == file;
  return n;
}
