// The atlas sheets in the real game: every frame name resolves from start-up on, while each
// screen keeps decoded only the sheets it draws from, and the wait after a tap decodes the next
// screen's sheets in the background.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/routes.h"
#include "game/game_fixture.h"
#include "resources/frame_list.h"
#include "resources/sheet_cache.h"
#include "resources/sprite_frame_cache.h"

namespace {

using routes::Place;

class GameSheets : public GameTest {};

std::vector<std::string> decoded() {
  return eng::SheetCache::instance().decodedNames();
}

TEST_F(GameSheets, EveryFrameResolvesAtStartUpAndEachScreenHoldsOnlyItsOwnSheets) {
  launch();
  for (int s = 0; s < 10; ++s) {
    const std::string list = "QuillmereSheet-" + std::to_string(s) + ".plist";
    std::ifstream in(std::filesystem::path(QM_ASSETS_DIR) / list);
    std::stringstream xml;
    xml << in.rdbuf();
    std::string error;
    auto frames = eng::parseFrameList(xml.str(), &error);
    ASSERT_TRUE(frames) << list << ": " << error;
    for (const eng::FrameEntry& f : frames->frames)
      EXPECT_TRUE(eng::SpriteFrameCache::instance().has(f.name)) << f.name;
  }
  EXPECT_EQ(decoded(), routes::sheetsOf(Place::MainMenu));

  // Each screen in turn, from the level screen, and back: its sheets come on entry and go
  // with it.
  for (Place place : {Place::FaceSpa, Place::LegSpa, Place::Makeup, Place::GirlDressup,
                      Place::BoyDressup, Place::Photo}) {
    SCOPED_TRACE(routes::screenName(place));
    routes::goTo(place);
    step(2);
    EXPECT_EQ(decoded(), routes::sheetsOf(place));
    routes::goTo(Place::Levels);
    step(2);
    EXPECT_EQ(decoded(), routes::sheetsOf(Place::Levels));
  }
  EXPECT_EQ(eng::SheetCache::instance().lateDecodes(), 0);
}

// A next tap starts the wait: the next screen's sheets are decoded on the worker, so the screen
// change itself decodes nothing.
TEST_F(GameSheets, TheNextScreensSheetsAreDecodedDuringTheWait) {
  launch();
  routes::goTo(Place::FaceSpa);
  step(2);
  eng::setTraceEnabled(true);
  log->clear();
  routes::prepareNext(Place::FaceSpa);
  advance(1.0);
  routes::goNext(Place::FaceSpa);
  step(2);
  eng::setTraceEnabled(false);
  EXPECT_EQ(decoded(), routes::sheetsOf(Place::LegSpa));
  EXPECT_EQ(log->count("sheet QuillmereSheet-3.pvr.ccz prefetch"), 1u);
  EXPECT_EQ(log->count("decoded"), 0u);
}

}  // namespace
