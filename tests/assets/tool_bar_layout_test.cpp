// The tool bars' icons, where the screens put them: a press on the drawing of one tool picks
// that tool and no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "activities/facespa/SpaView_layout.h"
#include "activities/legspa/LagSpaView_layout.h"
#include "assets/bar_boxes.h"

namespace {

struct Bar {
  const char* screen;
  const char* frame;                     // the icons' frame pattern
  std::vector<std::array<float, 2>> at;  // index = item number; before the bar's drop
  float drop;
  std::vector<std::array<int, 2>> pages;  // first and last item of each page
  std::vector<int> picking;               // the items that pick a tool
};

std::vector<bar_boxes::Icon> icons(const Bar& bar) {
  std::vector<bar_boxes::Icon> out;
  for (int page = 0; page < static_cast<int>(bar.pages.size()); ++page) {
    for (int n = bar.pages[page][0]; n <= bar.pages[page][1]; ++n) {
      char name[64];
      std::snprintf(name, sizeof name, bar.frame, n);
      out.push_back({name, bar.at[n][0], bar.at[n][1] - bar.drop, page,
                     std::find(bar.picking.begin(), bar.picking.end(), n) != bar.picking.end()});
    }
  }
  return out;
}

// The bar as the screen's layout header gives it: positions, pages and the tool rows.
template <class At, std::size_t P, class Rows>
Bar barOf(const char* screen, const char* frame, const At& at, float drop, const int (&pages)[P][2],
          const Rows& rows) {
  Bar bar{screen, frame, {}, drop, {}, {}};
  for (const eng::Vec2& p : at) bar.at.push_back({p.x, p.y});
  for (const auto& page : pages) bar.pages.push_back({page[0], page[1]});
  for (const auto& row : rows) bar.picking.push_back(row.barItem);
  return bar;
}

Bar faceBar() {
  namespace L = spa_layout;
  return barOf("SpaView", L::kBarItemFrame, L::kBarItems, L::kLayoutOffset, L::kPageItems,
               L::kToolRows);
}

Bar legBar() {
  namespace L = legspa_layout;
  return barOf("LagSpaView", L::kBarItemFrame, L::kBar, L::kLayoutOffset, L::kPageItems,
               L::kToolRows);
}

TEST(ToolBarLayout, EveryIconsBoxLiesOverItsOwnDrawing) {
  for (const Bar& bar : {faceBar(), legBar()}) {
    SCOPED_TRACE(bar.screen);
    bar_boxes::expectBoxesLieOverTheirOwnDrawings(icons(bar));
  }
}

// A tool's row names the page its icon is shown on: the page turn reveals it there.
TEST(ToolBarLayout, EachToolsRowNamesThePageItsIconIsOn) {
  auto check = [](const Bar& bar, const auto& rows) {
    SCOPED_TRACE(bar.screen);
    for (const auto& row : rows) {
      ASSERT_LT(row.page, static_cast<int>(bar.pages.size())) << "tool " << row.tool;
      EXPECT_GE(row.barItem, bar.pages[static_cast<std::size_t>(row.page)][0])
          << "tool " << row.tool;
      EXPECT_LE(row.barItem, bar.pages[static_cast<std::size_t>(row.page)][1])
          << "tool " << row.tool;
    }
  };
  check(faceBar(), spa_layout::kToolRows);
  check(legBar(), legspa_layout::kToolRows);
}

}  // namespace
