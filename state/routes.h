// Every scene change of the game in one table: which place each level starts, where each
// activity's next button leads, and the way back to the level screen. Screens ask to go to a
// place through these calls; which screen opens there is the wiring's table (app/route_table.cpp),
// installed at start-up. A screen joins the game by one row in routes.cpp and one in the wiring's
// table; a row whose screen is not in the game yet leads nowhere, so its level button only bursts
// and the next button that points at it does nothing.
#pragma once

#include <string>
#include <vector>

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
// A new scene of `place` that keeps its screen's atlas sheets decoded while it lives (decoded
// now unless prepare() has done it), or null for a place without a screen.
eng::Scene* makeScene(Place place);
// Starts decoding, in the background, the sheets of the place a tap will lead to once the 1.0 s
// wait before a scene change is over, so its first frame is not late.
void prepare(Place place);
// The screen class of a place ("SpaView") and the atlas texture files its screen draws from.
const char* screenName(Place place);
std::vector<std::string> sheetsOf(Place place);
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
inline void prepareNext(Place from) {
  prepare(nextOf(from));
}

// The scene-creation function of a place, or null while it has none.
SceneMaker route(Place place);
// Replaces a place's scene-creation function (the wiring at start-up, tests); returns the one it
// replaced.
SceneMaker setRoute(Place place, SceneMaker maker);

}  // namespace routes
