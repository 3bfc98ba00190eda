// The leg spa (level 2): the girl on a pedicure chair with her two lower legs as the work area,
// above a three-page tool bar of eleven icons. Ten phases run in a fixed order, one tool each:
// soap, shower, towel, plucker, wax spatula, wax strips, cream, green mask, rinse shower and the
// red cream, which starts locked until a rewarded video is watched. Only the current phase's
// icon can be picked (opacity exactly 255); each finished phase bursts over the legs and hands
// the bar on; the tenth ends in a celebration and a pulsing menu button.
//
// State lives in the nodes (icon opacity, drop tags, the opacity of the layers on the legs: a
// right-leg layer at opacity exactly 1 keeps that leg closed until the left leg's step sets it
// to 0) and in the counters below, which tests read directly. Set-up, the touch frame and the
// tool bar live in LagSpaView.cpp; soap, shower, towel and plucker in LagSpaView_wash.cpp; the
// wax and the strips in LagSpaView_wax.cpp; the creams and masks in LagSpaView_creams.cpp.
#pragma once

#include <array>
#include <optional>

#include "activities/legspa/LagSpaView_layout.h"
#include "common/screen.h"
#include "hints/idle_hand.h"

namespace eng {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace eng

class LagSpaView : public Screen {
 public:
  QM_SCREEN_CREATE(LagSpaView)

  static constexpr int kBarItems = 11;
  static constexpr int kTools = legspa_layout::kTools;
  static constexpr int kDrops = 10;
  static constexpr int kPluckSpots = 6;
  static constexpr int kStrips = 8;
  // Index of the left and the right leg in the two-leg members.
  static constexpr int kLeftLeg = 0;
  static constexpr int kRightLeg = 1;

  ~LagSpaView() override = default;
  void update(float dt) override;
  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
  void onExit() override;

  void Charecter_setup();
  // The pull of strip `vaxIndex`, and the wax layer one second after it.
  void vax_animation();
  void vax_mask();
  void ResetParticle();
  void sound_play() { rubSoundBusy = false; }
  void PhaseComplete();

  // The bar item that selects a tool (0 for none), and its icon.
  static int barItemOf(int tool);
  eng::Sprite* icon(int tool) const;
  // What the idle hand shows: the live tool (its icon at exactly 255) from its icon to the legs,
  // the bar's arrow towards its page, or a tap on it while it is locked.
  std::optional<idle::Step> nextStep() const;
  IdleHand* idleHand = nullptr;

  // --- state, in the order the screen's rules list it -----------------------------------
  eng::ParticleSystem* finalParticle = nullptr;
  eng::Sprite* background = nullptr;
  eng::Sprite* lockBadge = nullptr;
  eng::Sprite* toolPanel = nullptr;
  eng::Sprite* menuButton = nullptr;
  eng::Sprite* nextArrow = nullptr;
  eng::Sprite* prevArrow = nullptr;
  eng::Sprite* nextButton = nullptr;
  // Index = item number, tool id, drop, spot or strip number where those count from 1.
  std::array<eng::Sprite*, kBarItems + 1> barItems{};
  std::array<eng::Sprite*, kTools + 1> dragImages{};
  eng::Layer* characterLayer = nullptr;
  std::array<eng::Sprite*, kDrops + 1> drops{};
  eng::ParticleSystem* showerSpray = nullptr;
  std::array<eng::Sprite*, kPluckSpots + 1> pluckSpots{};
  std::array<eng::Sprite*, 2> legMarks{};  // marks 3 and 4
  eng::Sprite* pluckerTip = nullptr;
  std::array<eng::Vec2, kDrops + 1> dropPositions{};
  std::array<eng::Sprite*, 2> waxMasks{};
  eng::Sprite* nozzleTarget = nullptr;
  eng::Sprite* wipeTarget = nullptr;
  std::array<eng::Sprite*, 2> creamDots{};
  int pullMoves = 0;
  std::array<eng::Sprite*, kStrips + 1> waxSpots{};
  std::array<eng::Sprite*, kStrips + 1> waxStrips{};
  eng::ParticleSystem* completionParticle = nullptr;
  int selectedTool = 0;
  int soapCount = 0;
  int wipeCount = 0;
  int pluckCount = 0;
  std::array<eng::Sprite*, 2> soapBubbles{};
  eng::Sprite* soapTarget = nullptr;
  std::array<eng::Sprite*, 2> redCreamDots{};
  std::array<eng::Sprite*, 2> redCreams{};
  int stripsPulled = 0;
  std::array<eng::Sprite*, 2> greenMasks{};
  std::array<bool, 2> creamDone{};
  std::array<int, 2> creamRub{};
  std::array<int, 2> redCreamRub{};
  int rinseValue = 0;
  std::array<eng::Sprite*, kStrips + 1> redParts{};
  std::array<eng::Sprite*, 2> creams{};
  bool creamPhaseDone = false;
  std::array<bool, 2> redCreamDone{};
  bool allPhasesDone = false;
  int toolPage = 0;
  int vaxIndex = 1;  // the strip laid last; 1 from the start

 private:
  // State the rules keep that no test reads.
  eng::Vec2 touchStart;
  float layoutOffset = 0;
  eng::Sprite* bed = nullptr;
  eng::Sprite* eyeBlink = nullptr;
  bool rubSoundBusy = false;
  unsigned loopSoundId = 0;

  eng::Vec2 point() const { return touchPoint_; }

  // The tool bar.
  void turnPage(int step);
  void showPage(int page);
  void pickTool(int tool);
  // The selected tool's drag step, when its row puts it before `check`.
  void dragStepBefore(legspa_layout::Check check);
  void releaseTool(int tool);
  // The release of a touch's end, for the tool in hand if there is one.
  void putBackToolInHand();
  // The first step of every drag: the icon hidden (the strip's stays), the drag image shown and
  // placed for the finger as the tool's row says.
  void beginDragStep(int tool);

  // The steps every phase completion shares: the finished tool's icon greyed and still, the next
  // one live and wiggling, the burst moved over the legs and restarted after `resetAfter`.
  void retireTool(int tool);
  void wakeTool(int tool);
  void burstAfter(double resetAfter);

  // Soap, shower, towel, plucker (LagSpaView_wash.cpp).
  void pickSoap();
  void pickShower();
  void pickTowel();
  void pickPlucker();
  void dragSoap();
  void dragShower();
  void dragTowel();
  void dragPlucker();

  // Wax spatula and strips (LagSpaView_wax.cpp).
  void pickSpatula();
  void pickStrip();
  void dragSpatula();
  void dragStrip();
  void stripPullCheck();

  // Cream, green mask, rinse shower, red cream (LagSpaView_creams.cpp).
  void pickCream();
  void pickGreenMask();
  void pickRinse();
  void pickRedCream();
  void dragCream();
  void creamRubCheck();
  void dragGreenMask();
  void dragRinse();
  void dragRedCream();
  void redCreamRubCheck();
};
