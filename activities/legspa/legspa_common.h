// Small helpers the leg spa's files share.
#pragma once

#include <string>

#include "activities/legspa/LagSpaView_layout.h"
#include "base/geometry.h"

namespace eng {
class Action;
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace eng

namespace legspa {

// Where idle drag images and targets wait, far outside the screen, and where the shower spray is
// parked after use (common/layout.h).
using layout::kFarOff;
using layout::kOffScreen;
inline constexpr eng::Vec2 kSprayParked = layout::kGone;

// A frame name from a pattern with one number ("Wax_mask%d.png").
std::string numbered(const char* pattern, int n);

// The wiggle of the current phase's icon: up to 5 degrees and back, then a snap to -5 and 0.
eng::Action* wiggle();
// `action` after a wait.
eng::FiniteTimeAction* after(double seconds, eng::FiniteTimeAction* action);

}  // namespace legspa
