// Where every part of the leg spa stands: frame, position and z. The screen builds itself from
// these rows and the asset build draws each frame for the place given here, so the art and the
// screen cannot drift apart.
//
// Positions are in the screen layer's own space (before its 0.85 squeeze). The tool bar's y and
// the top buttons' y are given before the layout offset, which moves them by 90 (down for the
// bar, up for the buttons) on the phone layout.
#pragma once

#include "base/geometry.h"
#include "common/layout.h"

namespace legspa_layout {

using Pos = eng::Vec2;
using layout::Part;

// The phone layout moves the bottom and the top rows by this much, and stretches the background
// inside the squeezed screen by kBackgroundStretch.
inline constexpr float kLayoutOffset = 90;
inline constexpr float kBackgroundStretch = layout::kRoomStretch;

// --- Scenery and controls (children of the screen) -----------------------------------------
inline constexpr Part kBackground{"Lag_Vax_BG.png", {384, 512}, 0};
inline constexpr Pos kBackgroundLandscape{512, 384};
inline constexpr Part kBed{"Lag_Vax_Bad.png", {364.03f, 315.32f}, 0};
inline constexpr Part kToolPanel{"P1_Spa_Panel.png", {384, 62}, 0};
inline constexpr Part kNextArrow{"Spa_Next_btn.png", {734.42f, 71.72f}, 0};
inline constexpr Part kPrevArrow{"Spa_Next_btn.png", {33.58f, 70.72f}, 0};  // mirrored
inline constexpr Part kNextButton{"next.png", {700.45f, 940.26f}, 11};
inline constexpr Part kMenuButton{"menu.png", {71.51f, 940.28f}, 11};
// The lock badge lies on bar item 11, in the item's own space.
inline constexpr Part kLockBadge{"LS_lock.png", {80, 50}, 0};
inline constexpr float kLockBadgeScale = 0.7f;

// --- Tool bar: items 1 to 11 ("Lag_Spa_BottomTool%d.png"), z 1 -----------------------------
inline constexpr int kBarItems = 11;
inline constexpr const char* kBarItemFrame = "Lag_Spa_BottomTool%d.png";
inline constexpr int kBarZ = 1;
inline constexpr Pos kBar[kBarItems + 1] = {{0, 0},
                                            {157.37f, 70.72f},
                                            {314.11f, 71.72f},
                                            {468.86f, 73.72f},
                                            {625.6f, 66.73f},
                                            {147.39f, 68.73f},
                                            {317.11f, 74.72f},
                                            {483.84f, 66.73f},
                                            {614.62f, 74.72f},
                                            {636.58f, 96.68f},
                                            {314, 64.73f},
                                            {552.76f, 71.72f}};
// The first and last item of each page.
inline constexpr int kPages = 3;
inline constexpr int kPageItems[kPages][2] = {{1, 4}, {5, 9}, {10, 11}};

// --- The tools ------------------------------------------------------------------------------
inline constexpr int kTools = 10;
// A tool's number is its phase and names its drag image ("Lag_spa_Move_Tool%d.png"); bar item 8,
// the mask bowl, is shown with its page but selects nothing.
enum Tool : int {
  Soap = 1,
  Shower,
  Towel,
  Plucker,
  WaxSpatula,
  WaxStrip,
  Cream,
  GreenMask,
  RinseShower,
  RedCream,  // locked until a rewarded video is watched
};
inline constexpr int kMaskBowlItem = 8;

// Every move runs three checks whatever the tool; the tool's own drag step runs just before one
// of them.
enum class Check { StripPull, CreamRub, RedCreamRub };

// Hint indexes as bits: bit i = index i.
constexpr unsigned hintBits(int from, int to) {
  unsigned b = 0;
  for (int i = from; i <= to; ++i) b |= 1u << i;
  return b;
}

struct ToolRow {
  Tool tool;
  int barItem;
  int page;
  Pos drag;               // the drag image's place on every move, from the touch point,
  float beyondX = -1e9f;  // moved only while the finger is right of this (the showers)
  bool turns = false;     // and turned to `turn`
  float turn = 0;
  bool iconStays = false;  // the strip's icon stays on the bar while a strip is carried
  Check before = Check::StripPull;
  bool locked = false;  // picked only while its lock badge is hidden; else asks for a video
  // The release, when the touch ends without the job done: the shower spray parked, the looping
  // shower sound stopped, the arrow and hand hints hidden.
  bool parksSpray = false;
  bool stopsLoop = false;
  unsigned arrows = 0;
  unsigned hands = 0;
  // Where the idle hand shows the job done (the finger: the tool's own test points lie off it,
  // as its drag step says) and how.
  Pos hintAt = {330, 430};
  layout::Gesture gesture = layout::Gesture::Rub;
};

// In the order a touch tries the bar items.
inline constexpr ToolRow kToolRows[kTools] = {
    {.tool = Soap,
     .barItem = 1,
     .page = 0,
     .drag = {0, 60},
     .arrows = hintBits(1, 2),
     .hintAt = {320, 422}},
    {.tool = Shower,
     .barItem = 2,
     .page = 0,
     .drag = {200, 0},
     .beyondX = 320,
     .parksSpray = true,
     .stopsLoop = true,
     .arrows = hintBits(1, 2),
     .hintAt = {415, 189},
     .gesture = layout::Gesture::Sweep},
    {.tool = Towel,
     .barItem = 3,
     .page = 0,
     .drag = {0, 50},
     .arrows = hintBits(1, 2),
     .hintAt = {380, 410},
     .gesture = layout::Gesture::Wipe},
    {.tool = Plucker,
     .barItem = 4,
     .page = 0,
     .drag = {-30, 50},
     .arrows = hintBits(1, 6),
     .hintAt = {390, 402},
     .gesture = layout::Gesture::Tap},
    {.tool = WaxSpatula,
     .barItem = 5,
     .page = 1,
     .drag = {-40, 40},
     .turns = true,
     .turn = -30,
     .hands = hintBits(1, 2),
     .hintAt = {336, 440}},
    {.tool = WaxStrip,
     .barItem = 6,
     .page = 1,
     .drag = {0, 40},
     .iconStays = true,
     .arrows = hintBits(1, 8),
     .hintAt = {313, 454},
     .gesture = layout::Gesture::Pull},
    {.tool = Cream,
     .barItem = 7,
     .page = 1,
     .drag = {0, 40},
     .before = Check::CreamRub,
     .arrows = hintBits(0, 0),
     .hintAt = {330, 406}},
    {.tool = GreenMask,
     .barItem = 9,
     .page = 1,
     .drag = {-40, 60},
     .before = Check::RedCreamRub,
     .arrows = hintBits(0, 0),
     .hintAt = {364, 386}},
    {.tool = RinseShower,
     .barItem = 10,
     .page = 2,
     .drag = {200, 0},
     .beyondX = 310,
     .before = Check::RedCreamRub,
     .parksSpray = true,
     .stopsLoop = true,
     .hintAt = {415, 189},
     .gesture = layout::Gesture::Sweep},
    {.tool = RedCream,
     .barItem = 11,
     .page = 2,
     .drag = {-40, 0},
     .before = Check::RedCreamRub,
     .locked = true,
     .arrows = hintBits(0, 0),
     .hintAt = {370, 446}},
};

static_assert(layout::inToolOrder(kToolRows), "row i holds tool i + 1");

// The row of a tool.
constexpr const ToolRow& rowOf(int tool) {
  return kToolRows[tool - 1];
}

// --- The girl (children of the character layer, z 0) ---------------------------------------
inline constexpr Part kWhites{"Lag_Vax_White-Part.png", {378.01f, 788.55f}, 0};
inline constexpr Part kEyeballs{"Lag_Vax_Eyeball.png", {378.01f, 788.55f}, 0};
inline constexpr Part kCharacter{"Lag_Vax_Character.png", {343.07f, 510}, 0};
inline constexpr Part kEyelashes{"Lag_Vax_Eyelash.png", {377.01f, 791.54f}, 0};
inline constexpr Part kEyeBlink{"Eyeblink PhaseLeg Spa.png", {379.01f, 799.53f}, 0};
inline constexpr Part kLips{"Lag_Vax_Lips.png", {380.01f, 732.64f}, 0};
inline constexpr Part kHair{"Lag_Vax_Hair.png", {386.99f, 737.63f}, 0};

// --- Tools that follow the finger ("Lag_spa_Move_Tool%d.png", children of the screen) ------
inline constexpr const char* kDragImageFrame = "Lag_spa_Move_Tool%d.png";
inline constexpr int kDragZ = 10;
inline constexpr const char* kPluckerClosed = "Lag_Spa_plucke_close.png";
// Where a tool stands when its job on a leg starts, left leg first; the asset build draws each
// drag image for its left-leg place.
inline constexpr Pos kSoapScrub[2] = {{327.09f, 475.11f}, {419.94f, 450.1f}};
inline constexpr Pos kSpatulaStroke[2] = {{376, 493.1f}, {476, 448.1f}};
inline constexpr Pos kTubeStop[2] = {{421.94f, 386.27f}, {517.78f, 385.27f}};
inline constexpr Pos kBrushStroke[2] = {{387, 500}, {499, 500}};
inline constexpr Pos kBottleStop[2] = {{388.93f, 497.02f}, {479, 494.03f}};

// --- On the legs ---------------------------------------------------------------------------
// Leg marks 3 and 4, washed off with the green mask.
inline constexpr Part kLegMarks[2] = {{"Lag_Vax_Lag3Enjury.png", {324.1f, 434.13f}, 0},
                                      {"Lag_Vax_Lag4Enjury.png", {430.92f, 435.13f}, 0}};
// Pluck spots 1 to 3 on the left leg, 4 to 6 on the right.
inline constexpr int kPluckSpots = 6;
inline constexpr const char* kPluckSpotFrame = "Lag_Vax_Lag5Enjury.png";
inline constexpr Pos kPluck[kPluckSpots + 1] = {
    {0, 0},           {320.1f, 482.05f},  {339.07f, 440.12f},
    {320.1f, 387.2f}, {424.93f, 491.03f}, {422.94f, 438.12f},
    {442.9f, 408.17f}};
inline constexpr const char* kSoapBubbleFrame = "Lag_Spa_Soap-Bubble.png";
inline constexpr Pos kSoapBubble[2] = {{325.1f, 429.14f}, {423.93f, 444.11f}};
// Drops 1 to 5 on the left leg, 6 to 10 on the right.
inline constexpr int kDrops = 10;
inline constexpr const char* kDropFrame = "spa_drop.png";
inline constexpr Pos kDrop[kDrops + 1] = {{0, 0},
                                          {311.12f, 507.01f},
                                          {346.06f, 510},
                                          {323.1f, 463.08f},
                                          {345.06f, 431.13f},
                                          {317.11f, 396.19f},
                                          {404.97f, 516.99f},
                                          {434.92f, 503.01f},
                                          {412.95f, 460.09f},
                                          {452.89f, 451.1f},
                                          {431.92f, 410.17f}};
// Red skin left by each pulled strip ("Red_part%d.png").
inline constexpr int kStrips = 8;
inline constexpr const char* kRedPartFrame = "Red_part%d.png";
inline constexpr Pos kRedPart[kStrips + 1] = {{0, 0},
                                              {320.1f, 432.13f},
                                              {320.1f, 432.13f},
                                              {320.1f, 432.13f},
                                              {320.1f, 432.13f},
                                              {421.94f, 441.12f},
                                              {421.94f, 443.11f},
                                              {421.94f, 443.11f},
                                              {422.94f, 443.11f}};
// The wax layers: frames 1 to 4 on the left leg, 5 to 8 on the right ("Wax_mask%d.png").
inline constexpr const char* kWaxMaskFrame = "Wax_mask%d.png";
inline constexpr Part kWaxMasks[2] = {{"Wax_mask1.png", {326.09f, 427.14f}, 12},
                                      {"Wax_mask5.png", {425.93f, 431.13f}, 12}};
// Wax spots (hidden targets, z -12) and the strips laid on them (z 12), strips 1 to 4 on the
// left leg.
inline constexpr Pos kWaxSpot[kStrips + 1] = {{0, 0},
                                              {313.12f, 494.03f},
                                              {348.06f, 493.03f},
                                              {315.11f, 399.19f},
                                              {346.06f, 404.18f},
                                              {401.97f, 497.02f},
                                              {433.92f, 498.02f},
                                              {417.94f, 430.13f},
                                              {448.89f, 434.13f}};
inline constexpr Pos kWaxStrip[kStrips + 1] = {{0, 0},
                                               {294.15f, 488.04f},
                                               {321.1f, 487.04f},
                                               {295.15f, 401.18f},
                                               {319.11f, 401.18f},
                                               {386.99f, 484.05f},
                                               {415.95f, 481.05f},
                                               {402.97f, 397.19f},
                                               {428.93f, 395.19f}};
inline constexpr int kWaxSpotZ = -12;
inline constexpr int kWaxStripZ = 12;
inline constexpr const char* kWaxStripFrame = "Lag_spa_Move_Tool6.png";
inline constexpr const char* kStripPullFrames[3] = {"vax_anim1.png", "vax_anim2.png",
                                                    "vax_anim3.png"};
// Creams and masks, left leg first (z 12).
inline constexpr Pos kDotLeft{330.09f, 446.11f}, kDotRight{435.91f, 441.12f};
inline constexpr Pos kCoatLeft{324.1f, 428.14f}, kCoatRight{428.93f, 424.14f};
inline constexpr const char* kCreamDotFrame = "spa_Cream_dot.png";
inline constexpr const char* kRedCreamDotFrame = "spa_redCream_Dot.png";
inline constexpr Part kCreams[2] = {{"Spa_cream2.png", kCoatLeft, 12},
                                    {"Spa_cream1.png", kCoatRight, 12}};
inline constexpr Part kGreenMasks[2] = {{"Green_mask2.png", kCoatLeft, 12},
                                        {"Green_mask1.png", kCoatRight, 12}};
inline constexpr Part kRedCreams[2] = {{"spa_redCream_2.png", kCoatLeft, 12},
                                       {"spa_redCream_1.png", kCoatRight, 12}};
inline constexpr int kOnLegZ = 12;

// --- Hidden targets --------------------------------------------------------------------------
inline constexpr const char* kTargetFrame = "CloseNormal.png";
inline constexpr const char* kNozzleFrame = "Sower_dumy.png";

// --- Effects -------------------------------------------------------------------------------
// Every phase's burst starts here, 100 right of the left cream layer.
inline constexpr Pos kBurst{424.1f, 428.14f};

}  // namespace legspa_layout
