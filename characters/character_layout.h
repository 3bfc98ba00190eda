// Where the girl's and the boy's layers stand, bottom to top, as the dress-ups dress them: the
// dress-ups build their characters from these rows, the photo scene stands both where the
// dress-ups do (the girl up to her dress), and the asset build cuts each layer's frames for the
// place given here. Plain data. A layer of a selection takes its frame pattern from the selection
// table. Positions are in the dress-up screen layer's own space, before its squeeze.
#pragma once

#include <array>

#include "characters/character_layers.h"
#include "state/selection.h"

// --- The girl, bottom to top: the dress over the socks and shoes, the hair over the arms of the
// glasses, the earrings over everything -------------------------------------------------------
namespace girl_layout {

using selection::Item;
using selection::Look;

inline constexpr CharacterLayer kWhitePart =
    fixedLayer("Dressup_white-part.png", {370.02f, 853.44f});
inline constexpr CharacterLayer kEyeballs =
    itemLayer(Item::Eyeball, Look::Girl, {369.02f, 853.44f});
inline constexpr CharacterLayer kBody = fixedLayer("Dressup_Character.png", {383, 489.04f});
inline constexpr CharacterLayer kLine = fixedLayer("Dress_Line.png", {369.02f, 853.44f});
inline constexpr CharacterLayer kEyeShadow =
    itemLayer(Item::EyeShadow, Look::Girl, {369.02f, 853.44f});
inline constexpr CharacterLayer kBlush = itemLayer(Item::Blush, Look::Girl, {368.03f, 821.49f});
inline constexpr CharacterLayer kEyelashes =
    itemLayer(Item::EyeLash, Look::Girl, {369.02f, 856.43f});
inline constexpr CharacterLayer kLips = itemLayer(Item::Lips, Look::Girl, {368.02f, 813.5f});
inline constexpr CharacterLayer kSocks = itemLayer(Item::Socks, Look::Girl, {414.95f, 273.39f});
inline constexpr CharacterLayer kShoes = itemLayer(Item::Shoes, Look::Girl, {418.94f, 161.58f});
inline constexpr CharacterLayer kDress = itemLayer(Item::Dress, Look::Girl, {364.03f, 514});
inline constexpr CharacterLayer kGlasses = itemLayer(Item::Glass, Look::Girl, {373.02f, 858.44f});
inline constexpr CharacterLayer kHair = itemLayer(Item::Hair, Look::Girl, {357.04f, 807.51f});
inline constexpr CharacterLayer kEarrings = itemLayer(Item::Earing, Look::Girl, {369.02f, 817.5f});

}  // namespace girl_layout

// --- The boy, bottom to top: the trousers over the shoes and the shirt's hem, the coat over the
// tie, the goggles on top ----------------------------------------------------------------------
namespace boy_layout {

using selection::Item;
using selection::Look;

inline constexpr CharacterLayer kBody = fixedLayer("Boy_Dressup_Character.png", {378.01f, 474.06f});
inline constexpr CharacterLayer kShirt = itemLayer(Item::Shirt, Look::Boy, {412.95f, 629.81f});
inline constexpr CharacterLayer kShoes = itemLayer(Item::BoyShoes, Look::Boy, {424.93f, 66.73f});
inline constexpr CharacterLayer kTrousers =
    itemLayer(Item::Trousers, Look::Boy, {433.92f, 333.29f});
inline constexpr CharacterLayer kTie = itemLayer(Item::Tie, Look::Boy, {404.37f, 664.53f});
inline constexpr CharacterLayer kCoat = itemLayer(Item::Coat, Look::Boy, {411.95f, 629.81f});
inline constexpr CharacterLayer kGoggles = itemLayer(Item::Glass, Look::Boy, {420.94f, 840.46f});
// All of him, bottom to top (the boy dress-up's layers and the photo's boy).
inline constexpr std::array<CharacterLayer, 7> kBoy = {kBody, kShirt, kShoes,  kTrousers,
                                                       kTie,  kCoat,  kGoggles};

}  // namespace boy_layout
