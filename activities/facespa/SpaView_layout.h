// Where the face spa's parts stand and which frames they show. The screen places them from here
// and the asset build cuts their frames from here.
//
// Positions are design points before the alternative layout's offset: the top buttons rise by
// kLayoutOffset and the tool bar (shelf, arrows, icons) drops by it.
#pragma once

#include <array>

#include "base/geometry.h"
#include "common/layout.h"

namespace spa_layout {

using eng::Vec2;
using layout::Part;

inline constexpr float kLayoutOffset = 110;

// The room and the top row.
inline constexpr Part kBackground{"Spa_BG.png", {384, 512}, 0};
inline constexpr Part kNextButton{"next.png", {700.45f, 940.26f}, 11};
inline constexpr Part kMenuButton{"menu.png", {71.51f, 940.28f}, 11};

// The tool bar.
inline constexpr Part kToolPanel{"Spa_panel.png", {384.03f, 112.66f}, 1};
inline constexpr Part kNextArrow{"Spa_Next_btn.png", {734.42f, 180}, 1};
inline constexpr Part kPrevArrow{"Spa_Next_btn.png", {38.57f, 180}, 1};  // flipped
inline constexpr const char* kBarItemFrame = "Spa_BottomTool%d.png";
inline constexpr int kBarItemZ = 1;
// Index = bar item number, 1 to 21.
inline constexpr std::array<Vec2, 22> kBarItems = {{
    {0, 0},         {173.35f, 170}, {161.37f, 200}, {355.05f, 180}, {592.66f, 170}, {176.34f, 170},
    {230.26f, 190}, {375.05f, 180}, {592.66f, 170}, {194.33f, 180}, {164.38f, 190}, {226.28f, 190},
    {576.75f, 200}, {239.24f, 180}, {556.72f, 180}, {520, 175},     {580, 175},     {178.37f, 180},
    {375.06f, 190}, {433.92f, 190}, {557.71f, 190}, {634.59f, 190},
}};

// The pages of the bar: the first and last item each shows.
inline constexpr int kPages = 5;
inline constexpr int kPageItems[kPages][2] = {{1, 4}, {5, 8}, {9, 12}, {13, 16}, {17, 21}};
// The item beside the patch that selects no tool; it greys with the patch.
inline constexpr int kPatchShelfItem = 16;

// --- The tools -------------------------------------------------------------------------------
// A tool's number names its drag image ("spa_Move_Tool%d.png") and indexes the job flags.
enum Tool : int {
  BubbleWash = 1,
  Shower,
  DropWiper,
  MaskBrush,
  MaskShower,
  SecondDropWiper,
  EyePadsA,
  EyePadsB,
  Steamer,
  PimpleRemover,
  UnderEyePatch,
  CreamJar,  // no job: picked, it wobbles on the shelf
  Plucker,
  ShineA,
  ShineB,
};
inline constexpr int kTools = 15;
inline constexpr const char* kDragImageFrame = "spa_Move_Tool%d.png";

// A tool's own steps, which the frame runs at the pick and on every move; tools that share a
// step (the two wipers, the two pad tools, the two shine wands) tell it which tool they are.
enum class PickStep { None, Shower, MaskBrush, MaskShower, Steamer, CreamJar, Shine };
enum class DragStep {
  None,
  BubbleWash,
  Shower,
  Wiper,
  MaskBrush,
  MaskShower,
  EyePads,
  Steamer,
  PimpleRemover,
  Patch,
  Plucker,
  Shine,
};
// What a release parks besides the tool itself, and the looping sound it stops.
enum class Effect { None, Spray, Steam, Shine };
enum class Loop { None, Tool, Steam };

struct ToolRow {
  Tool tool;
  int barItem;
  int page;
  Vec2 drag;              // the drag image's place on every move, from the touch point
  bool liftsIcon = true;  // each move hides the icon and closes the eyes (the patch does neither)
  PickStep pick = PickStep::None;
  DragStep step = DragStep::None;
  bool releases = true;  // false: the selection stays until another item is picked
  Effect parks = Effect::None;
  Loop stops = Loop::None;
  bool blinks = true;    // the eyes blink again on release (not while an eye pad may be on)
  bool required = true;  // one of the thirteen jobs the celebration waits for
  // Where the idle hand shows the job done (the finger, not the tool) and how.
  Vec2 hintAt = {390, 620};
  layout::Gesture gesture = layout::Gesture::Rub;
};

// In the order a touch tries the bar items.
inline constexpr ToolRow kToolRows[kTools] = {
    {.tool = BubbleWash, .barItem = 2, .page = 0, .drag = {-50, 40}, .step = DragStep::BubbleWash},
    {.tool = Shower,
     .barItem = 3,
     .page = 0,
     .drag = {-150, -250},
     .pick = PickStep::Shower,
     .step = DragStep::Shower,
     .parks = Effect::Spray,
     .stops = Loop::Tool,
     .gesture = layout::Gesture::Sweep},
    {.tool = DropWiper,
     .barItem = 4,
     .page = 0,
     .drag = {0, 0},
     .step = DragStep::Wiper,
     .gesture = layout::Gesture::Wipe},
    {.tool = MaskBrush,
     .barItem = 6,
     .page = 1,
     .drag = {0, 80},
     .pick = PickStep::MaskBrush,
     .step = DragStep::MaskBrush},
    {.tool = MaskShower,
     .barItem = 7,
     .page = 1,
     .drag = {-150, -250},
     .pick = PickStep::MaskShower,
     .step = DragStep::MaskShower,
     .parks = Effect::Spray,
     .stops = Loop::Tool,
     .gesture = layout::Gesture::Sweep},
    {.tool = SecondDropWiper,
     .barItem = 8,
     .page = 1,
     .drag = {0, 0},
     .step = DragStep::Wiper,
     .gesture = layout::Gesture::Wipe},
    {.tool = EyePadsA,
     .barItem = 10,
     .page = 2,
     .drag = {0, 0},
     .step = DragStep::EyePads,
     .blinks = false,
     .hintAt = {297, 660},
     .gesture = layout::Gesture::Tap},
    {.tool = EyePadsB,
     .barItem = 11,
     .page = 2,
     .drag = {0, 0},
     .step = DragStep::EyePads,
     .blinks = false,
     .hintAt = {471, 655},
     .gesture = layout::Gesture::Tap},
    {.tool = Steamer,
     .barItem = 12,
     .page = 2,
     .drag = {0, 0},
     .pick = PickStep::Steamer,
     .step = DragStep::Steamer,
     .parks = Effect::Steam,
     .stops = Loop::Steam,
     .gesture = layout::Gesture::Sweep},
    {.tool = PimpleRemover,
     .barItem = 13,
     .page = 3,
     .drag = {0, 0},
     .step = DragStep::PimpleRemover,
     .hintAt = {390, 650}},
    {.tool = UnderEyePatch,
     .barItem = 14,
     .page = 3,
     .drag = {0, 50},
     .liftsIcon = false,
     .step = DragStep::Patch,
     .hintAt = {298, 564},
     .gesture = layout::Gesture::Tap},
    {.tool = CreamJar,
     .barItem = 15,
     .page = 3,
     .drag = {0, 0},
     .liftsIcon = false,
     .pick = PickStep::CreamJar,
     .releases = false,
     .required = false},
    {.tool = Plucker,
     .barItem = 17,
     .page = 4,
     .drag = {-60, 20},
     .step = DragStep::Plucker,
     .parks = Effect::Shine,
     .stops = Loop::Tool,
     .hintAt = {450, 690},
     .gesture = layout::Gesture::Sweep},
    {.tool = ShineA,
     .barItem = 18,
     .page = 4,
     .drag = {0, 50},
     .pick = PickStep::Shine,
     .step = DragStep::Shine,
     .parks = Effect::Shine,
     .stops = Loop::Tool},
    {.tool = ShineB,
     .barItem = 21,
     .page = 4,
     .drag = {0, 50},
     .pick = PickStep::Shine,
     .step = DragStep::Shine,
     .parks = Effect::Shine,
     .stops = Loop::Tool,
     .required = false},
};
static_assert(layout::inToolOrder(kToolRows), "row i holds tool i + 1");

// The row of a tool.
constexpr const ToolRow& rowOf(int tool) {
  return kToolRows[tool - 1];
}

// The showers' water, from the touch point. The finger holds the handle; the spray leaves the
// nozzle drawn in the drag image and, turned clockwise by `sprayTurn` degrees from straight down,
// runs to the rinse point, where the nozzle target tests the foam or the mask.
struct ShowerWater {
  Vec2 spray;       // the spray's emitter: the nozzle's face
  float sprayTurn;  // the spray's rotation
  Vec2 rinse;       // the nozzle target
};
inline constexpr ShowerWater kShowerWater{{-75, 83}, 138, {-200, 220}};
inline constexpr ShowerWater kMaskShowerWater{{-82, 74}, 132, {-200, 180}};
// At the pick the mask shower's drag image stands here (its spray, hidden, waits at its nozzle);
// from the first move on, at its row's place.
inline constexpr Vec2 kMaskShowerPickDrag{-150, -100};

// The face, on the character layer.
inline constexpr Part kWhiteEyes{"spa_White-Part.png", {387.99f, 654.76f}, 0};
inline constexpr Part kEyeballs{"spa_Eyeball.png", {387.99f, 656.76f}, 0};
inline constexpr Part kBody{"spa_Body.png", {393.98f, 461.08f}, 0};
inline constexpr Part kEyebrows{"spa_Eyebrow.png", {385, 700.69f}, 1};
inline constexpr Part kEyeLine{"Spa_eyeline.png", {387.99f, 653.77f}, 0};
inline constexpr Part kClosedEyes{"Spa_eyeclose.png", {387.99f, 656.76f}, 10};
inline constexpr Part kTowel{"Spa_Towel.png", {390.99f, 729.64f}, 14};
inline constexpr Part kDirt{"Spa_durt.png", {396.98f, 619.82f}, 1};
inline constexpr Part kGreenMask{"spa_greenmask.png", {389.99f, 616.83f}, 0};
inline constexpr Part kDarkCircleL{"Spa_dark_circleL.png", {297.14f, 626.81f}, 0};
inline constexpr Part kDarkCircleR{"Spa_dark_circleR.png", {478.84f, 624.81f}, 0};
inline constexpr Part kPatchLeft{"spa_Move_Tool11.png", {298.14f, 613.83f}, 0};
inline constexpr Part kPatchRight{"spa_Move_Tool12.png", {480.84f, 614.83f}, 0};

inline constexpr const char* kPimpleFrame = "Spa_pimple.png";
inline constexpr std::array<Vec2, 6> kPimples = {{{343.07f, 766.58f},
                                                  {469.86f, 767.58f},
                                                  {391.99f, 707.68f},
                                                  {287.16f, 532.97f},
                                                  {491.82f, 593.87f},
                                                  {474.85f, 494.03f}}};

// Stray brow hairs, frames "spa_eyebrow_hairL%d.png" and "spa_eyebrow_hairR%d.png".
inline constexpr std::array<Vec2, 4> kHairsLeft = {
    {{340.07f, 705.68f}, {319.11f, 710.67f}, {288.16f, 717.66f}, {250.22f, 711.67f}}};
inline constexpr std::array<Vec2, 4> kHairsRight = {
    {{437.91f, 704.68f}, {458.88f, 711.67f}, {492.82f, 717.66f}, {528.76f, 705.68f}}};

inline constexpr const char* kDropFrame = "spa_drop.png";
inline constexpr std::array<Vec2, 15> kDrops = {{{307.13f, 767.58f},
                                                 {375.01f, 770.58f},
                                                 {454.88f, 778.56f},
                                                 {401.97f, 730.64f},
                                                 {259.2f, 573.9f},
                                                 {314.11f, 573.9f},
                                                 {283.17f, 516.99f},
                                                 {313.12f, 492.03f},
                                                 {469.86f, 572.9f},
                                                 {517.78f, 582.88f},
                                                 {481.84f, 519.99f},
                                                 {358.04f, 444.11f},
                                                 {411.95f, 450.1f},
                                                 {447.89f, 480.05f},
                                                 {389.99f, 609.84f}}};

// On the screen layer, over the face.
inline constexpr const char* kBubbleFrame = "spa_face_bubble.png";
inline constexpr std::array<Vec2, 19> kBubbles = {{
    {296.14f, 755.6f},  {340.07f, 769.58f}, {380.01f, 764.59f}, {440.91f, 770.58f},
    {498.81f, 757.6f},  {359.04f, 722.65f}, {424.93f, 737.63f}, {430.92f, 778.56f},
    {259.2f, 568.91f},  {312.12f, 572.9f},  {293.15f, 512},     {324.1f, 463.08f},
    {386, 443.11f},     {438.91f, 459.09f}, {469.86f, 569.9f},  {517.78f, 591.87f},
    {475.85f, 498.02f}, {502.8f, 541.95f},  {450.89f, 573.9f},
}};

// Invisible points over the face the mask brush must cover, "Brush copy.png", markers 1 to 34;
// marker 34 stands at the bottom-left corner and is never needed.
inline constexpr const char* kMarkerFrame = "Brush copy.png";
inline constexpr std::array<Vec2, 34> kMarkers = {{
    {321.1f, 773.57f},  {362.04f, 780.56f},
    {402.97f, 779.56f}, {448.89f, 782.56f},
    {487.83f, 772.57f}, {523.77f, 753.6f},
    {331.09f, 731.64f}, {367.03f, 738.63f},
    {406.96f, 738.63f}, {447.89f, 741.62f},
    {484.83f, 740.62f}, {388.99f, 694.7f},
    {253.21f, 586.88f}, {294.15f, 584.88f},
    {325.1f, 587.88f},  {274.18f, 557.92f},
    {310.12f, 557.92f}, {290.15f, 519.99f},
    {321.1f, 517.99f},  {324.1f, 474.06f},
    {353.05f, 451.1f},  {389.99f, 439.12f},
    {457.88f, 579.89f}, {495.82f, 579.89f},
    {507.8f, 539.95f},  {488.83f, 516.99f},
    {469.86f, 485.04f}, {442.9f, 460.09f},
    {416.95f, 441.12f}, {521.77f, 591.87f},
    {482.84f, 547.94f}, {300.14f, 483.05f},
    {389.99f, 623.82f}, {0, 0},
}};

// The two eye pads show the first pad tool's frame; the second tool's frame is cut at the
// right pad.
inline constexpr const char* kEyePadFrame = "spa_Move_Tool7.png";
inline constexpr std::array<Vec2, 2> kEyePads = {{{297.14f, 659.76f}, {470.86f, 654.77f}}};

// Where idle nodes wait (common/layout.h), and where a removed pimple goes.
using layout::kFarOff;
using layout::kOffScreen;
using layout::kParked;
inline constexpr Vec2 kPimpleGone{500000, 5000000};

}  // namespace spa_layout
