// The main menu: the buttons fly in, then play leads to the level screen, the sound button
// switches the music, more apps opens the maker's store page and share sends a picture of the
// menu. The banner is asked for one second after set-up; the menu listens from 2.0 s on, and its
// back key ends the app.
#pragma once

#include "common/screen.h"
#include "screens/Main_screen_layout.h"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

class Main_screen : public Screen {
 public:
  QM_SCREEN_CREATE(Main_screen)

  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // The banner request, one second after set-up.
  void addCall();
  // Replaces the running scene with the level screen.
  void Redirect();

  // Where the buttons stand once they have arrived, in the layer's own (unscaled) space.
  static constexpr eng::Vec2 kPlayHome = main_screen_layout::kPlayHome;
  static constexpr eng::Vec2 kSoundHome = main_screen_layout::kSoundHome;
  static constexpr eng::Vec2 kMoreAppsHome = main_screen_layout::kMoreAppsHome;
  static constexpr eng::Vec2 kShareHome = main_screen_layout::kShareHome;

  eng::Sprite* playButton() const { return PlayBtn; }
  eng::Sprite* soundButton() const { return SoundBtn; }
  eng::Sprite* moreAppsButton() const { return MoreAppsBtn; }
  eng::Sprite* shareButton() const { return ShareBtn; }
  eng::Sprite* titleSprite() const { return Title; }
  eng::Sprite* background() const { return Bg; }

 private:
  float layoutOffset_ = 0;
  eng::Sprite* Bg = nullptr;
  eng::Sprite* SparkleCarrier = nullptr;
  eng::Sprite* Girls = nullptr;
  eng::Sprite* PlayBtn = nullptr;
  eng::Sprite* SoundBtn = nullptr;
  eng::Sprite* MoreAppsBtn = nullptr;
  eng::Sprite* ShareBtn = nullptr;
  eng::Sprite* Title = nullptr;
  // The latest play-button burst. It removes itself when it has finished, so it is only ever
  // written here, never read back.
  eng::ParticleSystem* PlayBurst = nullptr;
  eng::ParticleSystem* Hearts = nullptr;
};
