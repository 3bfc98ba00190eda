// The face spa (level 1): the girl's face above a five-page tool bar of fifteen tools. Each tool
// has one job, measured by a counter with a fixed threshold; a finished job plays a burst over
// the face and, for most tools, greys the tool's icon. When the thirteen required jobs are done a
// star celebration starts and the next button pulses.
//
// The screen keeps its state in its nodes (opacity 255 = an icon can be picked, 150 = greyed;
// tags mark wiped drops, covered mask markers and plucked hairs) and in the counters below, which
// tests read directly. Set-up and the frame live in SpaView.cpp, the washing and mask tools
// (1 to 6) in SpaView_wash.cpp, the eye, skin and finishing tools (7 to 15) in SpaView_eyes.cpp.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "activities/facespa/SpaView_layout.h"
#include "base/ref.h"
#include "common/screen.h"
#include "common/spa_tools.h"
#include "hints/idle_hand.h"
#include "scene/sprite.h"

namespace eng {
class Layer;
class ParticleSystem;
class RenderTexture;
}  // namespace eng

class SpaView : public Screen {
 public:
  QM_SCREEN_CREATE(SpaView)

  static constexpr int kTools = spa_layout::kTools;
  static constexpr int kBarItems = 21;
  static constexpr int kBubbles = 19;
  static constexpr int kDrops = 15;
  static constexpr int kMarkers = 34;
  static constexpr int kPimples = 6;
  static constexpr int kHairs = 4;

  ~SpaView() override = default;
  void update(float dt) override {}
  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  void charecter_setup();
  // Clears half-done washing and mask work when the bar turns a page: the bubbles and their rub
  // levels, the drops' and the green mask's opacity, the mask shower's opacity source.
  void reset();
  // The celebration check, every 0.5 s.
  void Phase_done();
  // Draws the bare face into the snapshot that lies over the green mask.
  void visit_method();
  void plucker_animation();
  void RedirectView();
  void sound_play() { rubSoundBusy = false; }
  void Eyeblink();
  void StopEyeBlink();

  // The bar item that selects a tool (0 for none).
  static int barItemOf(int tool);
  // What the idle hand shows: the first job left, from its icon to the face, or the bar's arrow
  // towards its page.
  std::optional<idle::Step> nextStep() const;
  IdleHand* idleHand = nullptr;

  // --- state -----------------------------------------------------------------------------
  eng::Layer* characterLayer = nullptr;
  int selectedTool = 0;
  int toolPage = 0;
  std::array<bool, kTools + 1> taskDone{};  // index = tool id, 1 to 15
  bool allTasksDone = false;
  bool goNext = false;
  eng::ParticleSystem* completionParticle = nullptr;
  eng::ParticleSystem* partyParticle = nullptr;
  eng::RenderTexture* maskSnapshot = nullptr;

  // Index = tool id / item number / marker number where the tables count from 1.
  std::array<eng::Sprite*, kTools + 1> dragImages{};
  std::array<eng::Sprite*, kBarItems + 1> barItems{};
  std::array<eng::Sprite*, 2> eyePads{};
  std::array<eng::Sprite*, kBubbles> bubbles{};
  std::array<int, kBubbles> bubbleLevel{};
  std::array<eng::Sprite*, kDrops + 1> drops{};
  std::array<eng::Sprite*, kMarkers + 1> maskMarkers{};
  std::array<eng::Sprite*, kPimples + 1> pimples{};
  std::array<eng::Sprite*, kHairs + 1> hairsLeft{};
  std::array<eng::Sprite*, kHairs + 1> hairsRight{};
  eng::Sprite* patchLeft = nullptr;
  eng::Sprite* patchRight = nullptr;
  eng::Sprite* nozzleTarget = nullptr;
  eng::Sprite* wipeTarget = nullptr;
  eng::Sprite* faceTarget = nullptr;
  eng::Sprite* pimpleTip = nullptr;
  eng::Sprite* pluckerTip = nullptr;

  eng::Sprite* background = nullptr;
  eng::Sprite* nextButton = nullptr;
  eng::Sprite* menuButton = nullptr;
  eng::Sprite* toolPanel = nullptr;
  eng::Sprite* nextArrow = nullptr;
  eng::Sprite* prevArrow = nullptr;
  eng::Sprite* eyeballs = nullptr;
  eng::Sprite* body = nullptr;
  eng::Sprite* eyebrows = nullptr;
  eng::Sprite* eyeLine = nullptr;
  eng::Sprite* closedEyes = nullptr;
  eng::Sprite* dirt = nullptr;
  eng::Sprite* greenMask = nullptr;
  eng::Sprite* darkCircleL = nullptr;
  eng::Sprite* darkCircleR = nullptr;
  eng::ParticleSystem* showerSpray = nullptr;
  eng::ParticleSystem* steam = nullptr;

  int rinseValue = 0;
  int rinseHits = 0;
  int maskRinseValue = 0;
  int wipeCount = 0;
  int wipeCount2 = 0;
  int markerCount = 0;
  int rubTotal = 0;
  int steamHits = 0;
  int patchCount = 0;
  int hairsPlucked = 0;
  int shineHitsA = 0;
  int shineHitsB = 0;

  // Brush stamps of the latest stroke; they only draw into the snapshot.
  std::vector<eng::RefPtr<eng::Sprite>> stamps;
  eng::RefPtr<eng::Sprite> lastStamp;

 private:
  // State the rules keep that no test reads.
  float layoutOffset = 0;
  bool rubSoundBusy = false;
  unsigned loopSoundId = 0;
  unsigned steamSoundId = 0;
  eng::Sprite* whiteEyes = nullptr;
  eng::Sprite* towel = nullptr;
  eng::ParticleSystem* shine = nullptr;

  // The touch's latest and previous locations in world space, for the mask brush.
  eng::Vec2 touchWorld_;
  eng::Vec2 touchWorldPrevious_;

  void turnPage(int delta);

  // The common end of a job: the icon back, greyed; the burst over the face; the flag.
  void completeTask(int tool);
  void restartCompletionParticle(eng::Vec2 at);
  // The put-back every release and most finished jobs share: icon shown, drag image hidden,
  // the tool's effect parked and its loop stopped where given, nothing selected.
  void putBack(int tool, const spa_tools::Parking& effect = {}, const unsigned* loop = nullptr);
  // The first steps of every move: the drag image shown where the tool's row puts it, and for
  // most tools the icon hidden and the eyes closed.
  void beginDragStep(const spa_layout::ToolRow& row);
  // Plays a rub sound at most once per `interval` seconds.
  void rubSound(const char* file, double interval);

  void pickTool(int tool);
  void dragTool(int tool, eng::Touch* touch, eng::Event* event);
  void releaseTool(int tool);

  // Washing, drops and mask (SpaView_wash.cpp).
  void dragBubbleWash();
  void pickShower();
  void dragShower();
  void completeShower();
  void dragWiper(int tool, int& count, const char* debugLine);
  // Whether a drop is still on the face to be wiped (tag 0, seen or not).
  bool dropsLeft() const;
  // The drops on the face, wet and wipeable: what the showers leave.
  void showDrops();
  void pickMaskBrush();
  void dragMaskBrush();
  void completeMaskBrush();
  void pickMaskShower();
  void dragMaskShower();
  void completeMaskShower();

  // Eyes, skin and finishing (SpaView_eyes.cpp).
  void dragEyePads(int tool, eng::Touch* touch, eng::Event* event);
  void eyePadDone(int tool);
  void pickSteamer();
  void dragSteamer();
  void completeSteamer();
  void dragPimpleRemover();
  void dragPatch();
  void layPatch(eng::Sprite* patch);
  void completePatch();
  void dragPlucker();
  void pickCreamJar();
  void pickShine();
  void dragShine(int tool, int& hits);
  void completeShine(int tool);
};
