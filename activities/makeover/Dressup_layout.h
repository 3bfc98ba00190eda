// Where every part of the girl dress-up stands: the girl's layers, the item panel and the
// buttons. The screen builds itself from these rows and the asset build cuts each frame for the
// place given here, so the art and the screen cannot drift apart. Plain data: both sides include
// it. The girl's layers are the characters' rows (characters/character_layout.h), which the photo
// scene reads too.
//
// Positions are in the screen layer's own space, before its 0.9 squeeze; the top buttons' y is
// given before the offset that raises them on the phone layout.
#pragma once

#include <array>

#include "activities/makeover/item_panel.h"
#include "base/geometry.h"
#include "characters/character_layers.h"
#include "characters/character_layout.h"
#include "common/layout.h"
#include "state/selection.h"

namespace dressup_layout {

using eng::Vec2;
using layout::Part;
using selection::Item;
using selection::Look;

// The phone layout raises the top buttons by kTopOffset and squeezes the screen to kSqueeze of
// its height, the background stretched to kBackgroundStretch inside it.
inline constexpr float kTopOffset = 90;
inline constexpr float kSqueeze = 0.9f;
inline constexpr float kBackgroundStretch = layout::kRoomStretch;

inline constexpr Part kBackground{"Dressup_Bg.png", {384, 512}, 0};
inline constexpr Vec2 kBackgroundLandscape{512, 384};
inline constexpr Part kNextButton{"next.png", {700.45f, 940.26f}, 11};
inline constexpr Part kMenuButton{"menu.png", {71.51f, 940.28f}, 11};

// --- The girl: the characters' own rows (characters/character_layout.h) ----------------------
using namespace girl_layout;
// In the order of Dressup::Layer.
inline constexpr std::array<CharacterLayer, 14> kGirl = {
    kWhitePart, kEyeballs, kBody,  kLine,  kEyeShadow, kBlush, kEyelashes,
    kLips,      kSocks,    kShoes, kDress, kGlasses,   kHair,  kEarrings};

// --- The item panel: five category buttons down the left, the side panel and its arrows parked
// beyond the right edge until the first category opens, three thumbnail slots top to bottom --
inline constexpr std::array<Vec2, 5> kButtons = {{{72.51f, 795.53f},
                                                  {74.51f, 665.75f},
                                                  {75.51f, 538.96f},
                                                  {74.51f, 413.16f},
                                                  {73.51f, 289.37f}}};
// Thumbnails of hair, dress, socks, shoes and glasses, %d = item index + 1.
inline constexpr std::array<const char*, 5> kThumbFrames = {
    "Dressup_Hair_Panel_%d.png", "Dressup_Dress_Panel_%d.png", "Dressup_Shoks_Panel_%d.png",
    "Dressup_Shoes_Panel_%d.png", "Dressup_Glass_Panel_%d.png"};
inline constexpr PanelPlaces kPanel = {
    .buttonFrame = "Dressup_Thumb_Panel_%d.png",
    .buttons = kButtons,
    .sideFrame = "Dressup_side_panel.png",
    .sideParked = {880, 499.52f},
    .sideShown = {690.47f, 487.04f},
    .arrowFrame = "Dress_Next.png",
    .downParked = {850, 250.43f},
    .downShown = {710.45f, 177.55f},
    .upParked = {850, 779.56f},
    .upShown = {710.45f, 794.54f},
    .slots = {{{713.46f, 683.75f}, {712.46f, 491.03f}, {712.46f, 290.36f}}},
};

}  // namespace dressup_layout
