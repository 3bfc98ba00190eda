// Effects and helpers several screens share.
#pragma once

#include <string>

#include "base/geometry.h"
#include "common/layout.h"

namespace eng {
class FiniteTimeAction;
class Node;
class ParticleSystem;
class Sprite;
}  // namespace eng

// Makes the node pulse: after `delay` seconds, `times` pulses of 0.6 s each (scale up by 0.1 in
// 0.3 s, back in 0.3 s) around the scale it has when the effect starts.
void scaleInOutEffect(eng::Node* node, float delay, int times);

// The tap sound, whatever the music switch says.
void TapSound();

// Captures the running screen, unsqueezed, into "ScreenShot.png" and asks the host to share it
// once the file is written.
void TakePhotoForSharing();

// True when the window is wider than it is tall: some screens then centre their background at
// (512, 384) instead of (384, 512).
bool windowIsWide();

// A sprite from an atlas frame, placed at `at` and added to `parent` at z.
eng::Sprite* addSprite(eng::Node* parent, const std::string& frame, eng::Vec2 at, int z);
// A part of a screen's layout, moved by `shift` (the alternative layout's offset).
eng::Sprite* addPart(eng::Node* parent, const layout::Part& part, eng::Vec2 shift = {});

// The press of a button: scale to `to` in `seconds`, back to 1 in as long.
eng::FiniteTimeAction* pressPulse(float to, double seconds = 0.3);

// The completion burst every tap and finished job plays.
inline constexpr const char* kBurstFile = "Tool_Completion_Particle.plist";

// A finished step's short, soft success chime, played with its burst.
void StepDoneSound();
// An activity's end, on top of its own finale: the cheer and 2 s of confetti stars over the
// whole screen (they remove themselves).
inline constexpr const char* kCelebrationFile = "Celebration.plist";
inline constexpr int kCelebrationTag = 7301;  // the confetti's tag on the screen
void celebrate(eng::Node* screen);

// A new burst at `at` on `parent` (scale 1, z 20); it removes itself once it has finished.
eng::ParticleSystem* burstAt(eng::Node* parent, eng::Vec2 at, int z = 20);
// A burst the screen keeps (at the origin, silent) to play again and again with replayAt.
eng::ParticleSystem* keptBurst(eng::Node* parent, int z = 20);
// Moves a kept burst to `at` and plays it again from its start.
void replayAt(eng::ParticleSystem* burst, eng::Vec2 at);

// With the alternative layout on: the background stretched (by `backgroundStretch`), the screen
// squeezed (by `squeeze`); `sideways` squeezes the screen's width instead of its height (the leg
// spa in a wide window).
void squeezeForAltLayout(eng::Node* screen, eng::Node* background,
                         float backgroundStretch = layout::kBackgroundStretch,
                         bool sideways = false, float squeeze = layout::kSqueeze);
