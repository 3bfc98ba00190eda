// The atlas sheets in the real game: every frame name resolves from start-up on, while each
// screen keeps decoded only the sheets it draws from, and the wait after a tap decodes the next
// screen's sheets in the background.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "activities/makeover/Boy_Dressup.h"
#include "activities/makeover/Dressup.h"
#include "activities/photo/CameraView.h"
#include "game/game_fixture.h"
#include "resources/frame_list.h"
#include "resources/sheet_cache.h"
#include "resources/sprite_frame_cache.h"
#include "scene/sprite.h"
#include "state/routes.h"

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

// The back key leaves on its release, without the wait: its press starts decoding the level
// screen's sheet in the background, so the change decodes nothing on the main thread.
TEST_F(GameSheets, TheBackKeysPressDecodesTheLevelScreensSheetInTheBackground) {
  launch();
  for (Place place : {Place::FaceSpa, Place::LegSpa, Place::Makeup, Place::GirlDressup,
                      Place::BoyDressup, Place::Photo}) {
    SCOPED_TRACE(routes::screenName(place));
    routes::goTo(place);
    step(2);
    eng::setTraceEnabled(true);
    log->clear();
    platform->keyPressed(eng::KeyCode::Back);
    step(1);
    platform->keyReleased(eng::KeyCode::Back);
    step(2);
    eng::setTraceEnabled(false);
    EXPECT_EQ(screenKind(), "Level_screen");
    EXPECT_EQ(decoded(), routes::sheetsOf(Place::Levels));
    EXPECT_EQ(log->count("sheet QuillmereSheet-1.pvr.ccz prefetch"), 1u);
    EXPECT_EQ(log->count("decoded"), 0u);
  }
}

// The menu buttons of the dress-ups and the photo leave when the touch ends on them: a touch that
// begins on one decodes the level screen's sheet in the background.
TEST_F(GameSheets, ATouchOnAMenuButtonThatLeavesOnItsEndDecodesTheLevelScreensSheetFirst) {
  launch();
  const struct {
    Place place;
    eng::Sprite* (*menu)(eng::Node* screen);
  } cases[] = {
      {Place::GirlDressup, [](eng::Node* s) { return dynamic_cast<Dressup*>(s)->menuButton; }},
      {Place::BoyDressup, [](eng::Node* s) { return dynamic_cast<Boy_Dressup*>(s)->menuButton; }},
      {Place::Photo, [](eng::Node* s) { return dynamic_cast<CameraView*>(s)->menuButton; }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(routes::screenName(c.place));
    routes::goTo(c.place);
    step(2);
    eng::setTraceEnabled(true);
    log->clear();
    const eng::Sprite* menu = c.menu(scene()->getChildren().front());
    const eng::Vec2 at = menu->getParent()->convertToWorldSpace(menu->getPosition());
    platform->touchBeganAt(0, at);
    step(1);
    platform->touchEndedAt(0, at);
    step(2);
    eng::setTraceEnabled(false);
    EXPECT_EQ(screenKind(), "Level_screen");
    EXPECT_EQ(log->count("sheet QuillmereSheet-1.pvr.ccz prefetch"), 1u);
    EXPECT_EQ(log->count("decoded"), 0u);
  }
}

// A damaged sheet is named once when the screen that needs it starts, and the game goes on: the
// face spa opens (its frames as placeholders) and plays on.
TEST(GameSheetsFiles, ADamagedSheetIsNamedAndTheGameGoesOn) {
  namespace fs = std::filesystem;
  fs::path d = fs::temp_directory_path() / ("quillmere-badsheet-" + std::to_string(::getpid()));
  fs::remove_all(d);
  fs::create_directories(d);
  fs::copy(QM_ASSETS_DIR, d / "assets", fs::copy_options::recursive);
  {
    std::fstream f(d / "assets" / "QuillmereSheet-2.pvr.ccz",
                   std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(100);
    const char c = static_cast<char>(f.get());
    f.seekp(100);
    f.put(static_cast<char>(c ^ 1));
  }
  const std::string script = openLevelSteps(1) + "expect scene SpaView\nwait 2\n";
  ASSERT_EQ(runQuillmere(d, script, "--trace --assets \"" + (d / "assets").string() + "\""), 0)
      << readText(d / "stderr.txt");
  const std::string log = readText(d / "log.txt");
  const std::string message =
      "cannot open atlas QuillmereSheet-2.pvr.ccz: wrong key or damaged file";
  const std::size_t first = log.find(message);
  EXPECT_NE(first, std::string::npos) << log.substr(0, 2000);
  EXPECT_EQ(log.find(message, first + 1), std::string::npos);
  fs::remove_all(d);
}

}  // namespace
