// The routes: the next-button chain and the level numbers name their places, and a row without a
// screen leads nowhere until one is given.
#include <gtest/gtest.h>

#include <array>

#include "common/screen.h"
#include "game/game_fixture.h"
#include "state/routes.h"

namespace {

// An empty screen to route to; screenKind() reports it as "Probe", which sets it apart from the
// real screens.
class Probe : public Screen {
 public:
  QM_SCREEN_CREATE(Probe)
};

class RoutesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    launch();
    step();
  }
};

}  // namespace

TEST(Routes, NextButtonsChainTheActivitiesAndLevelsNameTheirPlaces) {
  using routes::Place;
  // Row i also holds the place of level i + 1 in its first column, so one table serves both loops:
  // level 4 reads chain[3][0], GirlDressup.
  const std::array<std::array<Place, 2>, 6> chain = {{{Place::FaceSpa, Place::LegSpa},
                                                      {Place::LegSpa, Place::Makeup},
                                                      {Place::Makeup, Place::GirlDressup},
                                                      {Place::GirlDressup, Place::BoyDressup},
                                                      {Place::BoyDressup, Place::Photo},
                                                      {Place::Photo, Place::Photo}}};
  for (const auto& [from, to] : chain) EXPECT_EQ(routes::nextOf(from), to);
  for (int level = 1; level <= 6; ++level)
    EXPECT_EQ(routes::levelPlace(level), chain[static_cast<std::size_t>(level - 1)][0]);
  // The numbers just outside 1 to 6, and a negative one, fall back to the level screen's place.
  for (int level : {0, 7, -1}) EXPECT_EQ(routes::levelPlace(level), Place::Levels);
}

TEST_F(RoutesTest, ARowWithoutAScreenLeadsNowhereAndOneRowAddsAScreen) {
  using routes::Place;
  const std::string first = screenKind();
  // setRoute hands back the maker it replaces, kept here for the last line to restore.
  const routes::SceneMaker real = routes::setRoute(Place::LegSpa, nullptr);
  // This call and level 2 both lead to LegSpa, the row just emptied.
  routes::goNext(Place::FaceSpa);
  routes::goToLevel(2);
  routes::goNext(Place::Photo);  // the end of the chain
  step();
  EXPECT_EQ(screenKind(), first);

  routes::setRoute(Place::LegSpa, &Probe::createScene);
  routes::goNext(Place::FaceSpa);
  step();
  EXPECT_EQ(screenKind(), "Probe");
  // Leaving Probe first makes its second appearance proof that goToLevel works, not a leftover of
  // goNext.
  routes::backToLevels();
  step();
  EXPECT_EQ(screenKind(), "Level_screen");
  routes::goToLevel(2);
  step();
  EXPECT_EQ(screenKind(), "Probe");
  // EXPECT checks don't return early, so a failed one still reaches this restore; an ASSERT above
  // would skip it.
  routes::setRoute(Place::LegSpa, real);
}
