// The level screen: six wiggling level buttons, one per activity, and a home button. A level tap
// stores the level, asks for an interstitial, bursts on the button and one second later starts
// that level's activity; home and the back key return to the main menu.
#pragma once

#include <array>

#include "common/screen.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

class Level_screen : public Screen {
 public:
  QM_SCREEN_CREATE(Level_screen)

  static constexpr int kLevels = 6;
  // Where the level buttons stand, in the layer's own (unscaled) space, index 1 to 6.
  static constexpr std::array<eng::Vec2, kLevels + 1> kLevelPos = {eng::Vec2{0, 0},
                                                                   eng::Vec2{218.27f, 771.57f},
                                                                   eng::Vec2{563.7f, 772.57f},
                                                                   eng::Vec2{218.27f, 474.06f},
                                                                   eng::Vec2{562.71f, 474.06f},
                                                                   eng::Vec2{209.29f, 179.55f},
                                                                   eng::Vec2{567.7f, 190.53f}};

  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // Starts the activity of `whichLevel` (app/routes); a level without an activity does nothing.
  void Redirect();

  eng::Sprite* levelButton(int level) const {
    return level >= 1 && level <= kLevels ? LevelBtn[level] : nullptr;
  }
  eng::Sprite* homeButton() const { return HomeBtn; }

 private:
  float layoutOffset_ = 0;
  eng::Sprite* Bg = nullptr;
  eng::ParticleSystem* Starlight = nullptr;
  std::array<eng::Sprite*, kLevels + 1> LevelBtn{};  // index 0 unused
  eng::Sprite* HomeBtn = nullptr;
  // The latest tap burst. It removes itself when it has finished, so it is only ever written
  // here, never read back.
  eng::ParticleSystem* TapBurst = nullptr;
};
