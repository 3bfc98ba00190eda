// The girl dress-up (level 4): the girl as the makeup screen left her, dressed by the player in
// hair, dress, socks, shoes and glasses through the dress-up item panel. Every category's second,
// fourth, sixth, eighth and tenth items start locked and are freed one by one by rewarded videos;
// the panel polls the pending lock every frame and drops the badge on the frame after the grant.
// There is nothing to finish: the next button leads on to the boy 1.0 s after its tap, the menu
// button and the back key go to the level screen at once.
#pragma once

#include <array>

#include "activities/makeover/item_panel.h"
#include "common/screen.h"

namespace eng {
class Sprite;
}

class Dressup : public Screen {
 public:
  QM_SCREEN_CREATE(Dressup)

  // The character layers, bottom to top.
  enum Layer {
    WhitePart,
    Eyeballs,
    Body,
    Line,
    EyeShadow,
    Blush,
    Eyelashes,
    Lips,
    Socks,
    Shoes,
    Dress,
    Glasses,
    Hair,
    Earrings,
    kLayers
  };

  ~Dressup() override = default;
  void update(float dt) override;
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
