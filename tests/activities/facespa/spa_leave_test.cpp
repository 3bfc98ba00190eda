// Leaving the face spa in the middle of something: a drag with a looping sound, or an input hold
// that the menu's pending change cuts short. Whatever the screen held must not outlive it.
#include <filesystem>

#include "activities/facespa/spa_fixture.h"
#include "audio/audio.h"
#include "screens/Level_screen.h"

using eng::Vec2;
namespace fs = std::filesystem;

namespace {

struct LoopingTool {
  const char* name;
  int pages;  // page turns from the first page
  int item;   // its bar item
};

const LoopingTool kLoopingTools[] = {
    {"shower", 0, 3},
    {"steamer", 2, 12},
    {"shine_wand", 4, 18},
};

void PrintTo(const LoopingTool& t, std::ostream* os) {
  *os << t.name;
}

}  // namespace

class SpaLeaveTest : public SpaTest, public ::testing::WithParamInterface<LoopingTool> {};

TEST_P(SpaLeaveTest, BackKeyMidDragStopsTheLoop) {
  turnPages(GetParam().pages);
  stroke(GetParam().item, {{300, 500}, {320, 510}}, false);
  ASSERT_FALSE(audio->loopingEffects().empty());
  back();
  step();
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_TRUE(audio->loopingEffects().empty());
  EXPECT_FALSE(eng::Audio::shared().hasLoopingEffects());
}

TEST_P(SpaLeaveTest, MenuChangeMidDragStopsTheLoop) {
  turnPages(GetParam().pages);
  // The menu button leaves 1.0 s after its tap; the tool is picked and dragged meanwhile.
  tapAt(spa->menuButton->getPosition());
  stroke(GetParam().item, {{300, 500}}, false);
  ASSERT_FALSE(audio->loopingEffects().empty());
  for (int i = 0; i < 70 && screenKind() == "SpaView"; ++i) move({300.0f + float(i % 2), 500});
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_TRUE(audio->loopingEffects().empty());
}

INSTANTIATE_TEST_SUITE_P(LoopingTools, SpaLeaveTest, ::testing::ValuesIn(kLoopingTools),
                         [](const auto& p) { return std::string(p.param.name); });

// The menu tap changes the screen 1.0 s later; a page arrow tapped at 0.85 s holds input for
// 0.3 s, past the change. The level screen must still answer.
TEST_F(SpaTest, InputComesBackWhenTheScreenLeavesDuringAHold) {
  eng::setTraceEnabled(true);
  tapAt(spa->menuButton->getPosition());
  advance(0.85 - 2.0 / 60);
  tapAt(spa->nextArrow->getPosition());
  EXPECT_FALSE(eng::Director::instance().eventDispatcher().isEnabled());
  advance(0.3);
  ASSERT_EQ(screenKind(), "Level_screen");
  EXPECT_TRUE(eng::Director::instance().eventDispatcher().isEnabled());
  EXPECT_EQ(log->count("input off"), log->count("input on"));
  step(2);
  back();
  step();
  EXPECT_EQ(screenKind(), "Main_screen");
  eng::setTraceEnabled(false);
}

// The app goes to the background while the child holds the shower over the face. The screen
// hears a cancel at once and puts the shower back, which ends its loop; a loop no finger holds is
// paused with the music. On the return the paused loop plays on, but the shower stays on its bar
// and silent: the finger that held it is gone, and a child picks it up again to hear it.
TEST_F(SpaTest, BackgroundMidShowerDragPutsTheShowerBackAndHoldsTheLoops) {
  eng::setTraceEnabled(true);
  auto& sounds = eng::Audio::shared();
  const unsigned unheld = sounds.playEffect("spa_steam.mp3", true);  // no finger holds this one
  stroke(3, {{300, 500}, {320, 510}}, false);
  ASSERT_EQ(spa->selectedTool, 2);
  ASSERT_EQ(audio->loopingEffects().size(), 2u);
  const unsigned shower = audio->loopingEffects().back();
  log->clear();

  app.applicationDidEnterBackground();
  EXPECT_EQ(spa->selectedTool, 0);  // put back through the screen's own touch end
  EXPECT_TRUE(spa->barItems[3]->isVisible());
  EXPECT_FALSE(spa->dragImages[2]->isVisible());
  EXPECT_EQ(log->count("WaterDrop_pos[0]=Vec2(320.00,510.00);"), 1u);
  EXPECT_EQ(audio->loopingEffects(), std::vector<unsigned>{unheld});
  EXPECT_EQ(audio->pausedEffects(), std::vector<unsigned>{unheld});
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_EQ(eng::Director::instance().eventDispatcher().touchesInProgress(), 0u);
  step(10);

  app.applicationWillEnterForeground();
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_EQ(audio->soundingLoops(), std::vector<unsigned>{unheld});
  EXPECT_EQ(log->count("sound resume " + std::to_string(shower)), 0u);
  // The old finger's moves and its end reach nobody: the touch was taken away.
  move({340, 520});
  up({340, 520});
  EXPECT_EQ(spa->selectedTool, 0);
  EXPECT_FALSE(spa->dragImages[2]->isVisible());
  EXPECT_EQ(log->count("WaterDrop_pos["), 1u);
  // Picked again, the shower sounds again.
  stroke(3, {{300, 500}}, false);
  EXPECT_EQ(spa->selectedTool, 2);
  EXPECT_EQ(audio->soundingLoops().size(), 2u);
  eng::setTraceEnabled(false);
}

// Through the real program: a drag with the shower, then the back key; the trace shows the loop
// stopped when the screen goes.
TEST(SpaProgram, LeavingMidDragStopsTheShowerLoop) {
  fs::path d = fs::temp_directory_path() / ("quillmere-spaleave-" + std::to_string(::getpid()));
  fs::remove_all(d);
  // Play, level 1, then the shower (bar item 3) picked and dragged; back while the finger is down.
  std::string script = openLevelSteps(1) +
                       "down 358.1 138.0\nmove 450.0 272.3\nmove 478.0 272.3\n"
                       "expect sound effect spa_shower.mp3 loop=1\n"
                       "key back\nwait 0.1\n"
                       "expect scene Level_screen\n";
  ASSERT_EQ(runQuillmere(d, script, "--trace"), 0) << readText(d / "stderr.txt");
  std::string log = readText(d / "log.txt");
  std::string started = "sound effect spa_shower.mp3 loop=1 id=";
  std::size_t at = log.find(started);
  ASSERT_NE(at, std::string::npos);
  std::string id = log.substr(at + started.size(), log.find('\n', at) - at - started.size());
  std::size_t stop = log.find("sound stop " + id + "\n", at);
  EXPECT_NE(stop, std::string::npos) << log;
  EXPECT_LT(stop, log.rfind("scene Level_screen")) << log;
  fs::remove_all(d);
}
