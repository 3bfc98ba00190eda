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

TEST(ToolBarLayout, EveryIconsBoxLiesOverItsOwnDrawing) {
  Bar face{"SpaView",
           spa_layout::kBarItemFrame,
           {},
           spa_layout::kLayoutOffset,
           {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 21}},
           {2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15, 17, 18, 21}};
  for (const eng::Vec2& p : spa_layout::kBarItems) face.at.push_back({p.x, p.y});
  Bar leg{"LagSpaView", legspa_layout::kBarItemFrame,    {}, legspa_layout::kLayoutOffset,
          {},           {1, 2, 3, 4, 5, 6, 7, 9, 10, 11}};
  for (const legspa_layout::Pos& p : legspa_layout::kBar) leg.at.push_back({p.x, p.y});
  for (const auto& page : legspa_layout::kPageItems) leg.pages.push_back({page[0], page[1]});

  for (const Bar& bar : {face, leg}) {
    SCOPED_TRACE(bar.screen);
    bar_boxes::expectBoxesLieOverTheirOwnDrawings(icons(bar));
  }
}

}  // namespace
