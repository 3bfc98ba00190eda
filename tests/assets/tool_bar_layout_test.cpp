// The tool bars' icons, where the screens put them: a press on the drawing of one tool picks
// that tool and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/bar_boxes.h"

namespace {

TEST(ToolBarLayout, FaceSpaBoxesLieOverTheirOwnDrawings) {
  // Bar item positions before the bar's 110-point drop, the page of each item and the items that
  // pick a tool.
  const double kBar[22][2] = {
      {0, 0},        {173.35, 170}, {161.37, 200}, {355.05, 180}, {592.66, 170}, {176.34, 170},
      {230.26, 190}, {375.05, 180}, {592.66, 170}, {194.33, 180}, {164.38, 190}, {226.28, 190},
      {576.75, 200}, {239.24, 180}, {556.72, 180}, {520, 175},    {580, 175},    {178.37, 180},
      {375.06, 190}, {433.92, 190}, {557.71, 190}, {634.59, 190}};
  const int kFirstOfPage[] = {1, 5, 9, 13, 17, 22};
  const std::vector<int> kPicking = {2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 21};
  std::vector<bar_boxes::Icon> icons;
  for (int page = 0; page < 5; ++page)
    for (int n = kFirstOfPage[page]; n < kFirstOfPage[page + 1]; ++n)
      icons.push_back({"Spa_BottomTool" + std::to_string(n) + ".png", kBar[n][0], kBar[n][1] - 110,
                       page, std::find(kPicking.begin(), kPicking.end(), n) != kPicking.end()});
  bar_boxes::expectBoxesLieOverTheirOwnDrawings(icons);
}

}  // namespace
