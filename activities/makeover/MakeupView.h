// The makeup (level 3): the girl's portrait above a bottom tool bar of eight makeup tools, two to
// a page. A tool opens its category's side panel, which carries three thumbnails a page and its
// own page arrows; an item is chosen where a touch ends, goes on the girl at once, bursts and
// wobbles in its panel until another item of its category is chosen. When every category has had
// an item during this visit a celebration bursts and the next button pulses.
//
// Set-up, the portrait and the way out live in MakeupView.cpp; the tool bar, the panels and the
// item choice in MakeupView_panels.cpp. State lives in the nodes (a running action makes a tool
// or a thumbnail ignore taps, opacity 150 dims an arrow) and in the members below, which tests
// read directly.
#pragma once

#include <array>
#include <optional>

#include "common/screen.h"
#include "hints/idle_hand.h"

namespace eng {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace eng

class MakeupView : public Screen {
 public:
  QM_SCREEN_CREATE(MakeupView)

  static constexpr int kCategories = 8;
  static constexpr int kMostItems = 9;
  static constexpr int kLastToolPage = 3;
  static constexpr int kLastPanelPage = 2;

  // Category n (1 to 8, also the tool and the panel number).
  enum Category {
    kHair = 1,
    kEyeballs,
    kEyelashes,
    kEyeShadow,
    kBlush,
    kLipstick,
    kEarrings,
    kNecklace
  };
  // How many items category n offers (9, or 8 for blush and lipstick).
  static int itemCount(int category);

  ~MakeupView() override = default;
  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // The character part that category n changes.
  eng::Sprite* partOf(int category) const;
  // What the idle hand shows: a tap on the first category that has had no item, or on the bar's
  // arrow towards it.
  std::optional<idle::Step> nextStep() const;
  IdleHand* idleHand = nullptr;

  // --- state -----------------------------------------------------------------------------
  eng::Layer* characterLayer = nullptr;
  eng::Sprite* whitePart = nullptr;
  eng::Sprite* eyeballs = nullptr;
  eng::Sprite* body = nullptr;
  eng::Sprite* eyeShadow = nullptr;
  eng::Sprite* eyeLine = nullptr;
  eng::Sprite* eyelashes = nullptr;
  eng::Sprite* lips = nullptr;
  eng::Sprite* blush = nullptr;
  eng::Sprite* necklace = nullptr;
  eng::Sprite* hair = nullptr;
  eng::Sprite* earrings = nullptr;
  eng::ParticleSystem* completionParticle = nullptr;
  eng::ParticleSystem* completionParticle2 = nullptr;
  std::array<bool, kCategories + 1> categoryDone{};  // index = category, 1 to 8
  bool allTasksDone = false;
  bool goNext = false;
  eng::Sprite* background = nullptr;
  eng::Sprite* nextButton = nullptr;
  eng::Sprite* menuButton = nullptr;
  eng::Sprite* downPanel = nullptr;

  // The tool bar and the panels. Index = tool / panel / item number where they count from 1.
  int currentCategory = 0;
  int toolPage = 0;
  std::array<int, kCategories + 1> panelPage{};
  std::array<eng::Sprite*, kCategories + 1> tools{};
  eng::Sprite* toolRightArrow = nullptr;
  eng::Sprite* toolLeftArrow = nullptr;
  std::array<eng::Sprite*, kCategories + 1> panels{};
  std::array<std::array<eng::Sprite*, kMostItems + 1>, kCategories + 1> thumbnails{};
  std::array<eng::Sprite*, kCategories + 1> panelDownArrows{};
  std::array<eng::Sprite*, kCategories + 1> panelUpArrows{};

 private:
  // State the rules keep that no test reads.
  float layoutOffset = 0;  // the bottom bar's drop
  float topOffset = 0;     // the top buttons' rise
  std::array<eng::Vec2, kCategories + 1> panelTouchPoint{};

  void Charecter_setup();
  // The celebration check, every 0.5 s.
  void Phase_done();
  // Leaves for the girl dress-up after the next button, else for the level screen.
  void Redirect();

  // MakeupView_panels.cpp
  void buildToolBarAndPanels();
  // Converts the touch into each panel's space, then into the screen's.
  void refreshTouchPoints(eng::Touch* touch);
  void pickTool(int category);
  void turnToolBar(int delta);
  void turnPanel(int category, int delta);
  // The item under the touch's end, if any, goes on the girl.
  void chooseItemAtTouch();
  void applyItem(int category, int item);

  // MakeupView.cpp
  // What an item does to the portrait: its new frame, shown, the bursts at their offsets.
  void dressPart(int category, int item);
};
