// Every scene change of the game in one table: which screen each level starts, where each
// activity's next button leads, and the way back to the level screen. A screen joins the game by
// one row in routes.cpp; a row whose screen is not in the game yet leads nowhere, so its level
// button only bursts and the next button that points at it does nothing.
#pragma once

namespace eng {
class Scene;
}

namespace routes {

// The places a scene change can lead to, in the order of the next-button chain from the face spa.
enum class Place { MainMenu, Levels, FaceSpa, LegSpa, Makeup, GirlDressup, BoyDressup, Photo };

using SceneMaker = eng::Scene* (*)();

// Replaces the running scene (at the next frame) with a new scene of `place`; a place without a
// screen does nothing.
void goTo(Place place);
// The activity of level 1 to 6; any other level, or one without a screen, does nothing.
void goToLevel(int level);
// Where the next button of `from` leads.
void goNext(Place from);
// Menu buttons and back keys of the activities.
inline void backToLevels() {
  goTo(Place::Levels);
}

// The place of level 1 to 6 (Place::Levels for any other number) and the place after `from` in
// the next-button chain (`from` itself at its end).
Place levelPlace(int level);
Place nextOf(Place from);

// The scene-creation function of a place, or null while it has none.
SceneMaker route(Place place);
// Replaces a place's scene-creation function (tests); returns the one it replaced.
SceneMaker setRoute(Place place, SceneMaker maker);

}  // namespace routes
