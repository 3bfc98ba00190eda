// Which atlas sheet holds which screens' frames. The asset build puts every frame into the
// sheet of the screens that use it, and a running screen keeps decoded only the sheets that name
// it, so a screen's pixels are in memory only while it runs (and while the next one gets ready).
// Both the game and the asset build include this header, so art and screens cannot drift apart.
#pragma once

#include <array>
#include <string_view>

namespace sheet_groups {

inline constexpr int kSheetCount = 10;

// The screens each sheet serves, space separated. Sheet 0 holds what several activities share
// (the menu and next buttons, shared sparkles, the hint overlay's hand and arrow).
inline constexpr std::array<std::string_view, kSheetCount> kSheetScreens = {{
    "SpaView LagSpaView MakeupView Dressup Boy_Dressup CameraView",
    "Main_screen Level_screen",
    "SpaView",
    "LagSpaView HintHelper",
    "MakeupView",
    "Dressup",
    "Dressup CameraView",
    "Boy_Dressup",
    "Boy_Dressup CameraView",
    "CameraView",
}};

// Calls f(word) for every space-separated word of a list.
template <class F>
constexpr void forEachWord(std::string_view list, F f) {
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && list[i] == ' ') ++i;
    std::size_t j = i;
    while (j < list.size() && list[j] != ' ') ++j;
    if (j > i) f(list.substr(i, j - i));
    i = j;
  }
}

// Whether a sheet serves a screen.
constexpr bool serves(int sheet, std::string_view screen) {
  bool found = false;
  forEachWord(kSheetScreens[static_cast<std::size_t>(sheet)],
              [&](std::string_view w) { found = found || w == screen; });
  return found;
}

// The sheet of a frame used by `screens` (space separated): of the sheets that serve every one
// of them, the one that serves the fewest screens (the first on a tie). -1 when none serves all
// (or no screen is named).
constexpr int sheetFor(std::string_view screens) {
  if (screens.find_first_not_of(' ') == std::string_view::npos) return -1;
  int best = -1, bestCount = 0;
  for (int s = 0; s < kSheetCount; ++s) {
    bool all = true;
    forEachWord(screens, [&](std::string_view w) { all = all && serves(s, w); });
    if (!all) continue;
    int count = 0;
    forEachWord(kSheetScreens[static_cast<std::size_t>(s)], [&](std::string_view) { ++count; });
    if (best < 0 || count < bestCount) {
      best = s;
      bestCount = count;
    }
  }
  return best;
}

static_assert(sheetFor("SpaView") == 2);
static_assert(sheetFor("CameraView Dressup") == 6);
static_assert(sheetFor("SpaView MakeupView") == 0);
static_assert(sheetFor("Main_screen SpaView") == -1);
static_assert(sheetFor("") == -1);

}  // namespace sheet_groups
