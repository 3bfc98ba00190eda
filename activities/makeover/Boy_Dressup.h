// The boy dress-up (level 5): the boy dressed in shirt, trousers, coat, tie, goggles and shoes
// through the same item panel as the girl's, every item free. The tie, the coat and the goggles
// wait for a tap on each visit; the goggles share their number with the girl's glasses. The menu
// button and the back key go to the level screen at once, the next button on to the photo 1.0 s
// after its tap.
#pragma once

#include <array>

#include "activities/makeover/item_panel.h"
#include "common/screen.h"

namespace eng {
class Sprite;
}

class Boy_Dressup : public Screen {
 public:
  QM_SCREEN_CREATE(Boy_Dressup)

  // The character layers, bottom to top.
  enum Layer { Body, Shirt, Shoes, Trousers, Tie, Coat, Goggles, kLayers };

  ~Boy_Dressup() override = default;
  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

 private:
  // State the rules keep that no test reads.
  float topOffset = 0;
  bool goNext = false;
  void Redirect();

 public:
  eng::Sprite* background = nullptr;
  eng::Sprite* nextButton = nullptr;
  eng::Sprite* menuButton = nullptr;
  std::array<eng::Sprite*, kLayers> layers{};
  ItemPanel panel;
  IdleHand* idleHand = nullptr;
};
