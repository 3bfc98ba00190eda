// Where every part of the photo scene stands: the backgrounds and buttons, the two characters and
// the framed photo. The screen builds itself from these rows and the asset build cuts each frame
// for the place given here. Plain data: both sides include it.
//
// Both stand where the dress-ups stand them, from the characters' rows
// (characters/character_layout.h): the boy in a layer of his own, the girl in one with her rows
// up to her dress (her lashes two points higher); her hair is a child of the screen itself, so it
// is placed in screen space, and her earrings stand higher than on the dress-up. Positions are in
// the screen layer's own space, before its 0.85 squeeze.
#pragma once

#include <array>

#include "base/geometry.h"
#include "characters/character_layers.h"
#include "characters/character_layout.h"
#include "common/layout.h"

namespace camera_layout {

using eng::Vec2;
using layout::Part;
using selection::Item;
using selection::Look;
namespace boy = boy_layout;
namespace girl = girl_layout;

// The phone layout squeezes the screen to kSqueeze of its height, the background stretched to
// kBackgroundStretch inside it.
inline constexpr float kSqueeze = layout::kSqueeze;
inline constexpr float kBackgroundStretch = layout::kRoomStretch;

// The background button shows backgrounds 1 to 5 in turn, %d = the number.
inline constexpr const char* kBackgroundFrames = "CemeraBG%d.png";
inline constexpr Part kBackground{"CemeraBG1.png", {384, 512}, 0};
inline constexpr Part kBackgroundButton{"CemeraBg_btn.png", {695.49f, 77.71f}, 0};
inline constexpr Part kPhotoButton{"CemeraPhoto_btn.png", {695.49f, 203.51f}, 0};
inline constexpr Part kMenuButton{"menu.png", {71.51f, 970.28f}, 3};

// --- The characters ------------------------------------------------------------------------
inline constexpr Vec2 kBoyLayerAt{34.57f, 25.8f};
inline constexpr const auto& kBoy = boy::kBoy;
inline constexpr Vec2 kGirlLayerAt{-160, -20};
inline constexpr std::array<CharacterLayer, 11> kGirl = {
    girl::kWhitePart,
    girl::kEyeballs,
    girl::kBody,
    girl::kLine,
    girl::kEyeShadow,
    girl::kBlush,
    itemLayer(Item::EyeLash, Look::Girl, {369.02f, 858.43f}),
    girl::kLips,
    girl::kSocks,
    girl::kShoes,
    girl::kDress};
inline constexpr CharacterLayer kGirlHair = itemLayer(Item::Hair, Look::Girl, {198.3f, 791.54f});
inline constexpr CharacterLayer kGirlEarrings =
    itemLayer(Item::Earing, Look::Girl, {367.03f, 828.48f});

// --- The framed photo: the frame and its veil centred on the screen, the picture under the
// frame a little below its middle -------------------------------------------------------------
inline constexpr Vec2 kPhotoAt{384, 465.45f};
inline constexpr Vec2 kPhotoAtLandscape{512, 349.09f};

}  // namespace camera_layout
