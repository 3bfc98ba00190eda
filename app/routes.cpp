/*
 * Answers each scene change from one table with a row per place. goToLevel finds its row by level
 * number and goNext follows the `next` link; both end in goTo, which calls the row's maker and
 * hands the new scene to the director. setRoute edits the same rows, so a swapped maker counts
 * from the next change on.
 */
#include "app/routes.h"

#include <array>

#include "activities/facespa/SpaView.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/makeover/Boy_Dressup.h"
#include "activities/makeover/Dressup.h"
#include "activities/makeover/MakeupView.h"
#include "activities/photo/CameraView.h"
#include "scene/director.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"

namespace routes {
namespace {

struct Row {
  Place place;
  int level;         // the level button that starts it, 0 for none
  SceneMaker maker;  // null while the screen is not in the game
  Place next;        // where its next button leads (itself: no next button)
};

// One row per place.
std::array<Row, 8>& table() {
  static std::array<Row, 8> rows = {{
      {Place::MainMenu, 0, &Main_screen::createScene, Place::MainMenu},
      {Place::Levels, 0, &Level_screen::createScene, Place::Levels},
      {Place::FaceSpa, 1, &SpaView::createScene, Place::LegSpa},
      {Place::LegSpa, 2, &LagSpaView::createScene, Place::Makeup},
      {Place::Makeup, 3, &MakeupView::createScene, Place::GirlDressup},
      {Place::GirlDressup, 4, &Dressup::createScene, Place::BoyDressup},
      {Place::BoyDressup, 5, &Boy_Dressup::createScene, Place::Photo},
      {Place::Photo, 6, &CameraView::createScene, Place::Photo},
  }};
  return rows;
}

Row& rowOf(Place place) {
  for (Row& row : table())
    if (row.place == place) return row;
  return table()[0];  // every place has a row
}

}  // namespace

void goTo(Place place) {
  if (SceneMaker maker = rowOf(place).maker) eng::Director::instance().replaceScene(maker());
}

void goToLevel(int level) {
  // levelPlace answers Levels for a number it does not know, so here that value means there is
  // nothing to open: level 3 goes to Makeup, level 7 goes nowhere.
  Place place = levelPlace(level);
  if (place != Place::Levels) goTo(place);
}

void goNext(Place from) {
  Place to = nextOf(from);
  if (to != from) goTo(to);
}

Place levelPlace(int level) {
  // The test against 0 keeps a call with level 0 from matching the main menu's row, where 0 stands
  // for no button.
  for (const Row& row : table())
    if (row.level != 0 && row.level == level) return row.place;
  return Place::Levels;
}

Place nextOf(Place from) {
  return rowOf(from).next;
}

SceneMaker route(Place place) {
  return rowOf(place).maker;
}

SceneMaker setRoute(Place place, SceneMaker maker) {
  SceneMaker old = rowOf(place).maker;
  rowOf(place).maker = maker;
  return old;
}

}  // namespace routes
