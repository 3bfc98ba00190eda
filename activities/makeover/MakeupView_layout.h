// Where every part of the makeup stands: the portrait's parts, the tool bar, the side panels and
// what they carry. The screen builds itself from these rows and the asset build cuts each frame
// for the place given here, so the art and the screen cannot drift apart. Plain data, no engine
// types: both sides include it.
//
// Positions are in the screen layer's own space (before its 0.85 squeeze); the portrait's are
// also its layer's, which sits at the origin. The bottom row's y is given before the layout
// offset that drops it on the phone layout, the top buttons' y before the offset that raises
// them. Panel contents are in the panel's own space.
#pragma once

#include "common/layout.h"

namespace makeup_layout {

struct Pos {
  float x, y;
};

// A placed part; a frame with "%d" is a category's layer, formatted with the chosen item.
struct Part {
  const char* frame;
  Pos at;
  int z;
};

// The phone layout drops the bottom row by kLayoutOffset and raises the top buttons by
// kTopOffset; the background is stretched to kBackgroundStretch inside the squeezed screen.
inline constexpr float kLayoutOffset = 110;
inline constexpr float kTopOffset = 80;
inline constexpr float kBackgroundStretch = layout::kRoomStretch;

// --- Scenery and buttons (children of the screen) ----------------------------------------------
inline constexpr Part kBackground{"BG.png", {384, 512}, 0};
// Anchored at the middle of its bottom edge.
inline constexpr Part kDownPanel{"Makeup_down-panel.png", {384, 0}, 3};
inline constexpr Part kNextButton{"next.png", {700.45f, 940.26f}, 11};
inline constexpr Part kMenuButton{"menu.png", {71.51f, 940.28f}, 11};

// --- The portrait, in the order of adding: hair and earrings lie over the rest ----------------
inline constexpr Part kWhitePart{"Makeup_white-part.png", {327.09f, 649.77f}, 0};
inline constexpr Part kEyeballs{"Makeup_Eyeball_%d.png", {327.09f, 646.78f}, 0};
inline constexpr Part kBody{"Makeup_character.png", {331.09f, 436.12f}, 0};
inline constexpr Part kEyeShadow{"Makeup_Eyeshadow_%d.png", {328.09f, 651.77f}, 0};
inline constexpr Part kEyeLine{"Spa_eyeline.png", {327.09f, 648.78f}, 0};
inline constexpr Part kEyelashes{"Makeup_Eyelash_%d.png", {328.09f, 664.75f}, 0};
inline constexpr Part kLips{"Makeup_Lips_%d.png", {326.09f, 496.03f}, 0};
inline constexpr Part kBlush{"Makeup_Blush_%d.png", {328.09f, 517.99f}, 0};
inline constexpr Part kNecklace{"Makeup_Neckless_%d.png", {313.12f, 173.56f}, 0};
inline constexpr Part kHair{"Makeup_Hair_%d.png", {279.17f, 465.08f}, 3};
inline constexpr Part kEarrings{"Makeup_Earing_%d.png", {326.09f, 495.03f}, 3};

// --- Tool bar: tools 1 to 8, two a page, one at the left and one at the right -----------------
inline constexpr const char* kToolFrame = "Makeup_ButtomTool_%d.png";
inline constexpr int kToolZ = 4;
inline constexpr Pos kTools[9] = {
    {0, 0},         {191.32f, 140}, {531.76f, 110}, {174.34f, 180.59f}, {531.76f, 170},
    {215.28f, 160}, {554.77f, 170}, {177.34f, 180}, {543.74f, 160}};  // [0] unused
inline constexpr Part kToolRightArrow{"Spa_Next_btn.png", {725.44f, 120}, 5};
inline constexpr Part kToolLeftArrow{"Spa_Next_btn.png", {44.56f, 120}, 5};  // mirrored

// --- Side panels: one per category, parked far beyond the right edge until opened ------------
inline constexpr const char* kPanelFrame = "Makeup_Panel-side.png";
inline constexpr Pos kPanelParked{1500, 579.89f};
inline constexpr Pos kPanelShown{680.51f, 574.9f};
// In a panel's own space: the thumbnail slots top to bottom, and its page arrows (the down arrow
// is the frame flipped upside down).
inline constexpr Pos kSlots[3] = {{120.43f, 562.92f}, {118.44f, 340.31f}, {126.42f, 155.59f}};
inline constexpr const char* kPanelArrowFrame = "Makeup_side-panel-next-pre.png";
inline constexpr Pos kPanelDownArrow{121.43f, 50.76f};
inline constexpr Pos kPanelUpArrow{119.43f, 678.73f};

}  // namespace makeup_layout
