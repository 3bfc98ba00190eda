// The level screen: six wiggling level buttons, one per activity, and a home button. A level tap
// stores the level, asks for an interstitial, bursts on the button and one second later starts
// that level's activity; home and the back key return to the main menu.
#pragma once

#include <array>

#include "common/screen.h"
#include "screens/Level_screen_layout.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

class Level_screen : public Screen {
 public:
  QM_SCREEN_CREATE(Level_screen)

  static constexpr int kLevels = level_screen_layout::kLevels;

  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // Starts the activity of `whichLevel` (state/routes); a level without an activity does nothing.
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
