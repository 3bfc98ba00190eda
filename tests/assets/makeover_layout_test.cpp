// The makeover screens ask for frames by formatting a pattern with the chosen item's number, and
// their hit boxes come from the frame sizes. These checks make sure every frame a selection can
// name is in the asset build, and that the boxes the screens test against one touch (thumbnails
// of one page, page arrows, category buttons, the two tools of a tool bar page) stay apart, so one
// tap never picks two things.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "activities/makeover/MakeupView_layout.h"
#include "assets/catalogue_reader.h"

namespace {

using catalogue_reader::frameSizes;

std::string numbered(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box boxOf(const std::string& frame, double x, double y) {
  auto it = frameSizes().find(frame);
  if (it == frameSizes().end()) {
    ADD_FAILURE() << "no frame \"" << frame << "\" in the asset build";
    return {x, y, x, y};
  }
  return {x - it->second.w / 2, y - it->second.h / 2, x + it->second.w / 2, y + it->second.h / 2};
}

void expectApart(const std::vector<std::pair<std::string, Box>>& boxes) {
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].second.overlaps(boxes[j].second))
          << boxes[i].first << " and " << boxes[j].first << " overlap";
}

TEST(MakeoverFrames, EveryValueASelectionCanTakeHasItsFrame) {
  ASSERT_FALSE(frameSizes().empty()) << "no catalogue listing in " << QM_ASSETS_DIR;
  struct Range {
    const char* pattern;
    int from, to;
  };
  // Eye colours start at 0 before one is chosen; the girl dress-up offers ten hair styles, and
  // the makeup screen shows whichever was chosen there.
  const Range ranges[] = {
      {"Makeup_Hair_%d.png", 1, 10},
      {"Dressup_Hair_%d.png", 1, 10},
      {"Makeup_Eyeball_%d.png", 0, 9},
      {"Dressup_Eyeball_%d.png", 0, 9},
      {"Makeup_Eyelash_%d.png", 1, 9},
      {"Dressup_Eyelash_%d.png", 1, 9},
      {"Makeup_Eyeshadow_%d.png", 1, 9},
      {"Dressup_EyeShadow_%d.png", 1, 9},
      {"Makeup_Blush_%d.png", 1, 8},
      {"Dressup_Blush_%d.png", 1, 8},
      {"Makeup_Lips_%d.png", 1, 8},
      {"Dressup_Lips_%d.png", 1, 8},
      {"Makeup_Earing_%d.png", 1, 9},
      {"Dressup_Earing%d.png", 1, 9},
      {"Makeup_Neckless_%d.png", 1, 9},
      {"Dressup_Dress_%d.png", 1, 10},
      {"Dressup_Shoks_%d.png", 1, 10},
      {"Dressup_Shoes%d.png", 1, 10},
      {"Dressup_Glass%d.png", 1, 10},
      {"Dressup_Thumb_Panel_%d.png", 1, 5},
      {"Makeup_ButtomTool_%d.png", 1, 8},
      {"Makeup_Panel_Hair_%d.png", 1, 9},
      {"Makeup_Panel_Eyeball_%d.png", 1, 9},
      {"Makeup_Panel_Eyelash_%d.png", 1, 9},
      {"Makeup_Panel_Eyeshadow_%d.png", 1, 9},
      {"Makeup_Panel_Blush_%d.png", 1, 8},
      {"Makeup_Panel_Lipstick_%d.png", 1, 8},
      {"Makeup_Panel_Earring_%d.png", 1, 9},
      {"Makeup_Panel_Neckless_%d.png", 1, 9},
      {"Dressup_Hair_Panel_%d.png", 1, 10},
      {"Dressup_Dress_Panel_%d.png", 1, 10},
      {"Dressup_Shoks_Panel_%d.png", 1, 10},
      {"Dressup_Shoes_Panel_%d.png", 1, 10},
      {"Dressup_Glass_Panel_%d.png", 1, 10},
  };
  for (const Range& r : ranges)
    for (int n = r.from; n <= r.to; ++n)
      EXPECT_TRUE(frameSizes().count(numbered(r.pattern, n))) << numbered(r.pattern, n);
  for (const char* name :
       {"Makeup_white-part.png", "Makeup_character.png", "Spa_eyeline.png",
        "Dressup_white-part.png", "Dressup_Character.png", "Dress_Line.png",
        "Makeup_down-panel.png", "Makeup_Panel-side.png", "Makeup_side-panel-next-pre.png",
        "Dressup_side_panel.png", "Dress_Next.png"})
    EXPECT_TRUE(frameSizes().count(name)) << name;
}

TEST(MakeoverFrames, DressUpButtonsThumbnailsAndArrowsNeverShareATap) {
  const double buttons[5][2] = {
      {72.51, 795.53}, {74.51, 665.75}, {75.51, 538.96}, {74.51, 413.16}, {73.51, 289.37}};
  std::vector<std::pair<std::string, Box>> column;
  for (int c = 0; c < 5; ++c) {
    const std::string name = numbered("Dressup_Thumb_Panel_%d.png", c + 1);
    column.push_back({name, boxOf(name, buttons[c][0], buttons[c][1])});
  }
  expectApart(column);

  // Every category's thumbnails, page by page, with the two arrows at their shown places.
  const char* thumbs[5] = {"Dressup_Hair_Panel_%d.png", "Dressup_Dress_Panel_%d.png",
                           "Dressup_Shoks_Panel_%d.png", "Dressup_Shoes_Panel_%d.png",
                           "Dressup_Glass_Panel_%d.png"};
  const double slots[3][2] = {{713.46, 683.75}, {712.46, 491.03}, {712.46, 290.36}};
  for (const char* pattern : thumbs)
    for (int page = 0; page < 4; ++page) {
      std::vector<std::pair<std::string, Box>> boxes = {
          {"down arrow", boxOf("Dress_Next.png", 710.45, 177.55)},
          {"up arrow", boxOf("Dress_Next.png", 710.45, 794.54)}};
      for (int i = 3 * page; i < 3 * page + 3 && i < 10; ++i) {
        const std::string name = numbered(pattern, i + 1);
        boxes.push_back({name, boxOf(name, slots[i % 3][0], slots[i % 3][1])});
      }
      expectApart(boxes);
    }
}

TEST(MakeoverFrames, MakeupPanelAndToolBarNeverShareATap) {
  namespace L = makeup_layout;
  // In the panel's own space: its thumbnails' slots and its two arrows.
  const char* thumbs[8] = {"Makeup_Panel_Hair_%d.png",    "Makeup_Panel_Eyeball_%d.png",
                           "Makeup_Panel_Eyelash_%d.png", "Makeup_Panel_Eyeshadow_%d.png",
                           "Makeup_Panel_Blush_%d.png",   "Makeup_Panel_Lipstick_%d.png",
                           "Makeup_Panel_Earring_%d.png", "Makeup_Panel_Neckless_%d.png"};
  for (const char* pattern : thumbs) {
    std::vector<std::pair<std::string, Box>> boxes = {
        {"down arrow", boxOf(L::kPanelArrowFrame, L::kPanelDownArrow.x, L::kPanelDownArrow.y)},
        {"up arrow", boxOf(L::kPanelArrowFrame, L::kPanelUpArrow.x, L::kPanelUpArrow.y)}};
    for (int m = 1; m <= 3; ++m) {
      const std::string name = numbered(pattern, m);
      boxes.push_back({name, boxOf(name, L::kSlots[m - 1].x, L::kSlots[m - 1].y)});
    }
    expectApart(boxes);
  }
  // The two tools of each tool bar page and the bar's arrows, the bottom row dropped.
  const double drop = L::kLayoutOffset;
  for (int page = 0; page < 4; ++page) {
    std::vector<std::pair<std::string, Box>> boxes = {
        {"right arrow",
         boxOf(L::kToolRightArrow.frame, L::kToolRightArrow.at.x, L::kToolRightArrow.at.y - drop)},
        {"left arrow",
         boxOf(L::kToolLeftArrow.frame, L::kToolLeftArrow.at.x, L::kToolLeftArrow.at.y - drop)}};
    for (int n = 2 * page + 1; n <= 2 * page + 2; ++n) {
      const std::string name = numbered(L::kToolFrame, n);
      boxes.push_back({name, boxOf(name, L::kTools[n].x, L::kTools[n].y - drop)});
    }
    expectApart(boxes);
  }
}

}  // namespace
