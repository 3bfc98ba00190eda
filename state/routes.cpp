#include "state/routes.h"

#include <array>
#include <cstdio>
#include <memory>

#include "resources/sheet_cache.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "state/sheet_groups.h"

namespace routes {
namespace {

struct Row {
  Place place;
  int level;           // the level button that starts it, 0 for none
  SceneMaker maker;    // null until the game installs its screen (app/route_table.cpp)
  Place next;          // where its next button leads (itself: no next button)
  const char* screen;  // its screen class, as the sheets name it (sheet_groups.h)
};

// One row per place. The screens sit above this layer, so their scene-creation functions are
// installed by the wiring at start-up.
std::array<Row, 8>& table() {
  static std::array<Row, 8> rows = {{
      {Place::MainMenu, 0, nullptr, Place::MainMenu, "Main_screen"},
      {Place::Levels, 0, nullptr, Place::Levels, "Level_screen"},
      {Place::FaceSpa, 1, nullptr, Place::LegSpa, "SpaView"},
      {Place::LegSpa, 2, nullptr, Place::Makeup, "LagSpaView"},
      {Place::Makeup, 3, nullptr, Place::GirlDressup, "MakeupView"},
      {Place::GirlDressup, 4, nullptr, Place::BoyDressup, "Dressup"},
      {Place::BoyDressup, 5, nullptr, Place::Photo, "Boy_Dressup"},
      {Place::Photo, 6, nullptr, Place::Photo, "CameraView"},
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
