// Where every part of the main menu stands: frame, position and z, and where each button comes to
// rest once it has flown in. The screen builds itself from these rows and the asset build cuts
// each frame for the place given here, so the art and the screen cannot drift apart.
//
// Positions are in the screen layer's own space (before its squeeze); the girls picture's y is
// given before the layout offset, which lowers it on the phone layout.
#pragma once

#include "base/geometry.h"
#include "common/layout.h"

namespace main_screen_layout {

using eng::Vec2;
using layout::Part;

// The phone layout lowers the girls picture by this much; the screen is squeezed to
// layout::kSqueeze with its background stretched by kBackgroundStretch.
inline constexpr float kLayoutOffset = 100;
inline constexpr float kBackgroundStretch = layout::kBackgroundStretch;

// Set-up places the buttons and the title outside the screen; they fly in to their homes.
inline constexpr Part kBackground{"MS_bg.png", {384, 512}, 0};
inline constexpr const char* kHeartsFile = "starlight_heart.plist";
inline constexpr Vec2 kHearts{357.04f, 677};
inline constexpr Part kGirls{"MS_girls.png", {384, 424.35f}, 0};
inline constexpr Part kPlayButton{"MS_play.png", {343.07f, 1500}, 1};
inline constexpr Vec2 kPlayHome{350.06f, 176.98f};
// An invisible copy of the play button whose top centre carries the sparkles.
inline constexpr Part kSparkleCarrier{"MS_play.png", {114.44f, 1500}, 1};
inline constexpr Vec2 kSparkleHome{351.05f, 160.56f};
inline constexpr const char* kSparklesFile = "particle.plist";
inline constexpr Part kSoundButton{"MS_sound-on.png", {685.5f, -5000}, 1};
inline constexpr const char* kSoundOn = "MS_sound-on.png";
inline constexpr const char* kSoundOff = "MS_sound-off.png";
inline constexpr Vec2 kSoundHome{60.53f, 796.51f};
inline constexpr Part kMoreAppsButton{"more-apps.png", {681.51f, -500}, 1};
inline constexpr Vec2 kMoreAppsHome{57.54f, 701.28f};
inline constexpr Part kShareButton{"MS_share.png", {695.49f, -500}, 0};
inline constexpr Vec2 kShareHome{53.54f, 596.2f};
inline constexpr Part kTitle{"title.png", {386, 1500}, 0};
inline constexpr Vec2 kTitleHome{386, 892.83f};

}  // namespace main_screen_layout
