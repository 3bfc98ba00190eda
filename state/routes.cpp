#include "state/routes.h"

#include <array>
#include <cstdio>
#include <memory>

#include "activities/facespa/SpaView.h"
#include "activities/legspa/LagSpaView.h"
#include "activities/makeover/Boy_Dressup.h"
#include "activities/makeover/Dressup.h"
#include "activities/makeover/MakeupView.h"
#include "activities/photo/CameraView.h"
#include "resources/sheet_cache.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"
#include "state/sheet_groups.h"

namespace routes {
namespace {

struct Row {
  Place place;
  int level;           // the level button that starts it, 0 for none
  SceneMaker maker;    // null while the screen is not in the game
  Place next;          // where its next button leads (itself: no next button)
  const char* screen;  // its screen class, as the sheets name it (sheet_groups.h)
};

// One row per place.
std::array<Row, 8>& table() {
  static std::array<Row, 8> rows = {{
      {Place::MainMenu, 0, &Main_screen::createScene, Place::MainMenu, "Main_screen"},
      {Place::Levels, 0, &Level_screen::createScene, Place::Levels, "Level_screen"},
      {Place::FaceSpa, 1, &SpaView::createScene, Place::LegSpa, "SpaView"},
      {Place::LegSpa, 2, &LagSpaView::createScene, Place::Makeup, "LagSpaView"},
      {Place::Makeup, 3, &MakeupView::createScene, Place::GirlDressup, "MakeupView"},
      {Place::GirlDressup, 4, &Dressup::createScene, Place::BoyDressup, "Dressup"},
      {Place::BoyDressup, 5, &Boy_Dressup::createScene, Place::Photo, "Boy_Dressup"},
      {Place::Photo, 6, &CameraView::createScene, Place::Photo, "CameraView"},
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
  if (eng::Scene* scene = makeScene(place)) eng::Director::instance().replaceScene(scene);
}

eng::Scene* makeScene(Place place) {
  SceneMaker maker = rowOf(place).maker;
  if (!maker) return nullptr;
  // Held before the screen is built, so building it finds its sheets decoded.
  std::vector<std::string> files = sheetsOf(place);
  auto held = std::make_shared<std::vector<eng::ImagePtr>>(eng::SheetCache::instance().hold(files));
  eng::Scene* scene = maker();
  if (scene) scene->keepAlive(std::move(held));
  return scene;
}

void prepare(Place place) {
  if (rowOf(place).maker) eng::SheetCache::instance().prefetch(sheetsOf(place));
}

const char* screenName(Place place) {
  return rowOf(place).screen;
}

std::vector<std::string> sheetsOf(Place place) {
  std::vector<std::string> files;
  for (int s = 0; s < sheet_groups::kSheetCount; ++s) {
    if (!sheet_groups::serves(s, rowOf(place).screen)) continue;
    char name[64];
    std::snprintf(name, sizeof name, "QuillmereSheet-%d.pvr.ccz", s);
    files.push_back(name);
  }
  return files;
}

void goToLevel(int level) {
  Place place = levelPlace(level);
  if (place != Place::Levels) goTo(place);
}

void goNext(Place from) {
  Place to = nextOf(from);
  if (to != from) goTo(to);
}

Place levelPlace(int level) {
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
