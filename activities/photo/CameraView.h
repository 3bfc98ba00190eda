// The photo scene (level 6): the girl and the boy side by side, dressed as the makeover screens
// left them, in front of one of five backgrounds. The background button cycles the backgrounds;
// the photo button hides the three buttons, captures the screen into "screenshot.png", shows the
// picture in a frame that springs in, and asks the host to add it to the gallery. The next touch
// on the screen puts the framed picture away at once, even while it springs in. A new photo lets go
// of the older ones it covers. The menu button and the back key go to the level screen.
#pragma once

#include <optional>
#include <string>

#include "common/screen.h"
#include "hints/idle_hand.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng

class CameraView : public Screen {
 public:
  QM_SCREEN_CREATE(CameraView)

  static constexpr int kBackgrounds = 5;

  ~CameraView() override = default;
  bool init() override;
  void onKeyReleased(eng::KeyCode code, eng::Event* event) override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // The capture's completion: the framed picture and the gallery request.
  void afterCaptured(bool succeeded, const std::string& path);

  eng::Sprite* background = nullptr;
  eng::Sprite* backgroundButton = nullptr;
  eng::Sprite* photoButton = nullptr;
  eng::Sprite* menuButton = nullptr;
  eng::Layer* boyLayer = nullptr;
  eng::Layer* girlLayer = nullptr;
  eng::Sprite* girlHair = nullptr;
  eng::Layer* frameLayer = nullptr;
  eng::Sprite* frame = nullptr;
  eng::Sprite* frameBackdrop = nullptr;
  eng::Sprite* latestPhoto = nullptr;
  IdleHand* idleHand = nullptr;
  bool celebrated = false;  // the first picture's cheer and confetti have played

  // What the idle hand shows: a tap on the camera while it is on show.
  std::optional<idle::Step> nextStep() const;

 private:
  void showButtons(bool shown);
  // The framed photo goes at once, whatever it is doing.
  void putPhotoAway();
  // Removes the older photos that `photo` wholly covers.
  void dropPhotosUnder(const eng::Sprite* photo);

  int backgroundNumber = 1;
};
