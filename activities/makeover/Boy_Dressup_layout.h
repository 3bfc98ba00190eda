// Where every part of the boy dress-up stands: the boy's layers, the item panel and the buttons.
// The screen builds itself from these rows and the asset build cuts each frame for the place
// given here, so the art and the screen cannot drift apart. Plain data: both sides include it.
// The boy's layers are the characters' rows (characters/character_layout.h), which the photo scene
// reads too.
//
// Positions are in the screen layer's own space, before its squeeze; the top buttons' y is given
// before the offset that raises them on the phone layout.
#pragma once

#include <array>

#include "activities/makeover/Dressup_layout.h"
#include "activities/makeover/item_panel.h"
#include "base/geometry.h"
#include "characters/character_layers.h"
#include "characters/character_layout.h"
#include "common/layout.h"
#include "state/selection.h"

namespace boy_dressup_layout {

using eng::Vec2;
using layout::Part;
using selection::Item;
using selection::Look;

// The phone layout raises the top buttons by kTopOffset and squeezes the screen to kSqueeze of
// its height, the background stretched to kBackgroundStretch inside it.
inline constexpr float kTopOffset = 100;
inline constexpr float kSqueeze = layout::kSqueeze;
inline constexpr float kBackgroundStretch = layout::kRoomStretch;

// The boy is dressed in the girl's dressing room, under the same buttons.
inline constexpr const Part& kBackground = dressup_layout::kBackground;
inline constexpr Vec2 kBackgroundLandscape = dressup_layout::kBackgroundLandscape;
inline constexpr const Part& kMenuButton = dressup_layout::kMenuButton;
inline constexpr const Part& kNextButton = dressup_layout::kNextButton;

// --- The boy: the characters' own rows (characters/character_layout.h) -----------------------
using namespace boy_layout;

// --- The item panel: six category buttons down the left, the makeup's side panel and arrows
// parked beyond the right edge until the first category opens, three thumbnail slots top to
// bottom ---------------------------------------------------------------------------------------
inline constexpr std::array<Vec2, 6> kButtons = {
    {{79, 797}, {79, 670}, {79, 544}, {79, 417}, {79, 290}, {79, 166}}};
// Thumbnails of shirts, trousers, coats, ties, goggles and shoes, %d = item index + 1.
inline constexpr std::array<const char*, 6> kThumbFrames = {
    "Dressup_Sirt_Panel_%d.png", "Dressup_Pent_Panel_%d.png",   "Dressup_Coat_Panel_%d.png",
    "Dressup_Tie_Panel_%d.png",  "Dressup_Googal_Panel_%d.png", "Dressup_BoyShoes_Panel_%d.png"};
inline constexpr PanelPlaces kPanel = {
    .buttonFrame = "Boy_Dressup_Thumb_Panel_%d.png",
    .buttons = kButtons,
    .sideFrame = "Makeup_Panel-side.png",
    .sideParked = {880, 499.52f},
    .sideShown = {690.53f, 507.52f},
    .arrowFrame = "Makeup_side-panel-next-pre.png",
    .downParked = {850, 250.43f},
    .downShown = {720, 240.43f},
    .upParked = {850, 779.56f},
    .upShown = {720, 779.56f},
    .slots = {{{713.46f, 663.75f}, {715.46f, 493.03f}, {711.46f, 339.28f}}},
};

}  // namespace boy_dressup_layout
