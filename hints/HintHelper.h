// The hint overlay: a transparent layer a screen lays over its own content to show the player
// where to act. It holds 20 pointing hands and 20 arrows, all hidden at first, addressed by
// index 0 to 19; each show drives one of them with a timed sequence: a hand tapping on a spot,
// a hand sliding to and fro between two spots, an arrow pulsing at a spot.
//
// The second float of the three shows is accepted and ignored (callers pass an angle there
// that never took effect). The repeat count is taken as an unsigned 32-bit count, so -2 means
// 4294967294 pulses: the hint goes on until it is hidden.
//
// The overlay registers its listeners during its own set-up and claims every touch without
// swallowing it, so the screen underneath still sees every touch.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "common/screen.h"

namespace eng {
class FiniteTimeAction;
class Sprite;
}  // namespace eng

class HintHelper : public Screen {
 public:
  QM_SCREEN_CREATE(HintHelper)

  static constexpr int kPool = 20;

  // One leg of a hand's path: where the fingertip goes and how long it takes.
  struct Leg {
    eng::Vec2 to;
    float seconds;
  };

  // An overlay without listeners, for a screen that only shows hints on it and wants every
  // touch left to itself.
  static HintHelper* createQuiet();

  ~HintHelper() override;
  bool init() override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
  void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

  // Hand `index` taps on `at`: after `delay`, `repeats` pulses of 0.4 s, then it hides.
  void ShowHand(float delay, float ignored, int repeats, eng::Vec2 at, int index);
  // Hand `index`, turned by `index` degrees, slides from `from` to `to` and back `repeats`
  // times, each cycle `duration` + 0.1 s.
  void ShowHandTwoDirectional(float delay, float ignored, int repeats, float duration,
                              eng::Vec2 from, eng::Vec2 to, int index);
  // Arrow `index`, turned by `index` degrees, pulses on `at`: `repeats` pulses of 0.3 s.
  void ShowArrow(float delay, float ignored, int repeats, eng::Vec2 at, int index);
  // Hand `index`, unturned, walks `path` from its first point: after `delay` it shows there,
  // follows the legs (eased), rests 0.4 s and starts again, `repeats` times, then hides.
  void ShowHandPath(float delay, int repeats, std::span<const Leg> path, int index);
  // Hide now (delay 0) or after `delay`, next to whatever the sprite is running.
  void HideHand(float delay, int index);
  void HideArrow(float delay, int index);
  // Stop the sprite and return it to hidden, unturned and at scale 1.
  void ResetHand(int index);
  void ResetArrow(int index);

  eng::Sprite* hand(int index) const { return valid(index, "hand") ? hands_[index] : nullptr; }
  eng::Sprite* arrow(int index) const { return valid(index, "arrow") ? arrows_[index] : nullptr; }

 private:
  // An index outside the pools is refused with a warning.
  static bool valid(int index, const char* what);
  static void reset(eng::Sprite* s);
  static void hide(eng::Sprite* s, float delay);
  // The one sequence every show runs: a sprite that is still busy is reset first, then turned
  // (if `turn` is given), then: wait, place, show, the cycle `repeats` times, hide.
  static void run(eng::Sprite* s, std::optional<float> turn, float delay, eng::Vec2 at,
                  uint32_t repeats, eng::FiniteTimeAction* cycle);

  bool listens_ = true;
  std::array<eng::Sprite*, kPool> hands_{};
  std::array<eng::Sprite*, kPool> arrows_{};
};
