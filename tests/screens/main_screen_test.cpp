// The main menu: its timeline, its four buttons, the music switch across visits, and the share
// picture.
#include <filesystem>

#include "app/lifecycle.h"
#include "audio/audio.h"
#include "resources/png.h"
#include "scene/sprite.h"
#include "screens/Level_screen.h"
#include "screens/Main_screen.h"
#include "screens/menu_test_support.h"
#include "state/exit.h"
#include "state/globals.h"

namespace {

constexpr const char* kBurst = "Tool_Completion_Particle.plist";

std::size_t effectCount(const eng::RecordingAudio& audio, const std::string& file) {
  std::size_t n = 0;
  for (auto& f : audio.effectFiles())
    if (f == file) ++n;
  return n;
}

}  // namespace

TEST_F(MenuTest, MenuIsDeafForTwoSecondsThenPlayAndBackWork) {
  launch();
  auto* menu = screen<Main_screen>();
  ASSERT_NE(menu, nullptr);

  advance(0.9);
  EXPECT_EQ(hostRequests.count("banner"), 0u);
  advance(0.2);
  EXPECT_EQ(hostRequests.requests, std::vector<std::string>{"banner 0"});

  // The buttons have arrived by now, but nothing listens before 2.0 s.
  advance(0.6);  // 1.7 s
  EXPECT_NEAR(menu->playButton()->getPositionY(), Main_screen::kPlayHome.y, 25);
  tapNode(menu->playButton());
  back();
  EXPECT_TRUE(audio->effectFiles().empty());
  EXPECT_FALSE(log->contains("pos["));
  EXPECT_FALSE(menu->isScheduled("Redirect"));
  EXPECT_FALSE(eng::Director::instance().isEnded());

  advance(0.3);  // past 2.0 s
  log->clear();
  back();
  EXPECT_TRUE(log->contains("You pressed back button"));
  EXPECT_TRUE(eng::Director::instance().isEnded());
  EXPECT_EQ(exitStatus(), 0);
}

TEST_F(MenuTest, EntrancesEndWhereTheButtonsStandAndTheTitleKeepsTurning) {
  launch();
  auto* menu = screen<Main_screen>();
  EXPECT_FLOAT_EQ(menu->getScaleY(), 0.85f);
  EXPECT_FLOAT_EQ(menu->background()->getScaleY(), 1.35f);
  EXPECT_FLOAT_EQ(menu->titleSprite()->getSkewX(), 10);

  advance(2.5);
  struct Case {
    eng::Sprite* button;
    eng::Vec2 home;
  };
  for (const Case& c : {Case{menu->playButton(), Main_screen::kPlayHome},
                        Case{menu->soundButton(), Main_screen::kSoundHome},
                        Case{menu->moreAppsButton(), Main_screen::kMoreAppsHome},
                        Case{menu->shareButton(), Main_screen::kShareHome}}) {
    EXPECT_NEAR(c.button->getPositionX(), c.home.x, 0.01f) << c.button->resourceName();
    EXPECT_NEAR(c.button->getPositionY(), c.home.y, 0.01f) << c.button->resourceName();
    EXPECT_GE(c.button->getNumberOfRunningActions(), 1u);  // the wobble goes on
  }
  eng::Sprite* title = menu->titleSprite();
  EXPECT_NEAR(title->getPositionY(), 892.83f, 0.01f);
  EXPECT_NEAR(title->getSkewX(), 0, 0.01f);

  // The turn of each 5 s cycle starts 4.0 s into it (the cycle starts at 0.6 s): tilted and
  // larger, then back to rest within the second.
  advance(4.7 - now());
  EXPECT_GT(title->getScale(), 1.0f);
  EXPECT_NE(title->getRotation3D().x, 0);
  advance(5.7 - now());
  EXPECT_FLOAT_EQ(title->getScale(), 1.0f);
  EXPECT_EQ(title->getRotation3D(), (eng::Vec3{0, 0, 0}));
  advance(9.7 - now());  // the next cycle's turn
  EXPECT_GT(title->getScale(), 1.0f);
}

TEST_F(MenuTest, TwoPlayTapsGiveTwoBurstsAndOneChangeAfterTheFirst) {
  eng::setTraceEnabled(true);
  launch();
  advance(2.5);
  auto* menu = screen<Main_screen>();
  const double first = now();
  tapNode(menu->playButton());
  advance(0.5);
  tapNode(menu->playButton());
  EXPECT_EQ(countSystems(menu, kBurst), 2);
  EXPECT_EQ(effectCount(*audio, "click_btn.mp3"), 2u);

  double changed = stepUntilScreen("Level_screen", 2.0);
  EXPECT_NEAR(changed - first, 1.0, 2.5 / 60);
  advance(1.5);
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_EQ(log->count("scene Level_screen"), 1u);
  eng::setTraceEnabled(false);
}

TEST_F(MenuTest, MusicOffSurvivesAVisitToTheLevelsAndEffectsStillPlay) {
  launch();
  advance(2.5);
  ASSERT_TRUE(audio->isMusicPlaying());
  tapNode(screen<Main_screen>()->soundButton());
  EXPECT_EQ(sound, 0);
  EXPECT_FALSE(audio->isMusicPlaying());
  EXPECT_EQ(screen<Main_screen>()->soundButton()->resourceName(), "MS_sound-off.png");

  tapNode(screen<Main_screen>()->playButton());
  ASSERT_GT(stepUntilScreen("Level_screen", 1.5), 0);
  step();
  tapNode(screen<Level_screen>()->homeButton());
  ASSERT_EQ(screenKind(), "Main_screen");
  EXPECT_EQ(screen<Main_screen>()->soundButton()->resourceName(), "MS_sound-off.png");
  EXPECT_FALSE(audio->isMusicPlaying());
  // The sound button, the play button and the home button all clicked with the music off.
  EXPECT_EQ(effectCount(*audio, "click_btn.mp3"), 3u);

  // Switched on again: the music goes on where it stopped.
  advance(2.1);
  tapNode(screen<Main_screen>()->soundButton());
  EXPECT_EQ(sound, 1);
  EXPECT_TRUE(audio->isMusicPlaying());
  EXPECT_EQ(screen<Main_screen>()->soundButton()->resourceName(), "MS_sound-on.png");
  EXPECT_EQ(audio->calls().back().kind, eng::AudioCall::Resume);
}

TEST_F(MenuTest, EveryReturnToTheMenuAsksForTheBannerAgain) {
  launch();
  for (int visit = 1; visit <= 3; ++visit) {
    advance(2.1);
    EXPECT_EQ(hostRequests.count("banner 0"), static_cast<std::size_t>(visit));
    tapNode(screen<Main_screen>()->playButton());
    ASSERT_GT(stepUntilScreen("Level_screen", 1.5), 0);
    step();
    tapNode(screen<Level_screen>()->homeButton());
    ASSERT_EQ(screenKind(), "Main_screen");
    advance(0.9);  // not before a second has passed
    EXPECT_EQ(hostRequests.count("banner 0"), static_cast<std::size_t>(visit));
  }
}

TEST_F(MenuTest, StorePageShareAndTapsBesideTheButtons) {
  launch();
  advance(2.5);
  auto* menu = screen<Main_screen>();

  tapNode(menu->moreAppsButton());
  EXPECT_EQ(hostRequests.requests.back(), std::string("url ") + kDefaultStoreUrl);

  tapNode(menu->shareButton());
  step(2);  // the file is written after the next drawn frame, the callback follows
  const std::string shot = (dir / "ScreenShot.png").string();
  EXPECT_EQ(hostRequests.requests.back(), "share " + shot);
  EXPECT_TRUE(log->contains(shot));
  EXPECT_EQ(effectCount(*audio, "click_btn.mp3"), 2u);

  // The girls picture, the title and the empty floor are not buttons; the touch still ends with
  // its position line.
  const std::size_t requests = hostRequests.requests.size();
  log->clear();
  for (eng::Vec2 p : {drawnAt(menu->titleSprite()), eng::Vec2{600, 80}}) tap(p);
  EXPECT_EQ(hostRequests.requests.size(), requests);
  EXPECT_EQ(effectCount(*audio, "click_btn.mp3"), 2u);
  EXPECT_EQ(sound, 1);
  EXPECT_FALSE(menu->isScheduled("Redirect"));
  EXPECT_TRUE(log->contains("pos[2]=Vec2("));
  EXPECT_TRUE(log->contains("pos[3]=Vec2(600.00,"));
}

// The picture is the menu as it stands at the tap, unsqueezed, while the screen itself stays
// squeezed for the banner.
TEST_F(MenuTest, SharePictureIsTheUnsqueezedMenuOfTheMomentOfTheTap) {
  launch();
  advance(2.5);
  applyBannerSqueeze(0.8f);
  advance(0.6);
  ASSERT_FLOAT_EQ(scene()->getScaleY(), 0.8f);
  auto* menu = screen<Main_screen>();

  // What the menu looks like unsqueezed right now; the touch is handled before anything moves.
  platform->touchBeganAt(0, drawnAt(menu->shareButton()));
  auto& director = eng::Director::instance();
  scene()->setScaleY(1.0f);
  director.drawScene();
  const eng::Image expected = director.frameBuffer();
  scene()->setScaleY(0.8f);
  step();
  platform->touchEndedAt(0, drawnAt(menu->shareButton()));
  step(2);
  EXPECT_FLOAT_EQ(scene()->getScaleY(), 0.8f);
  ASSERT_EQ(hostRequests.count("share"), 1u);

  std::string error;
  auto picture = eng::readPng((dir / "ScreenShot.png").string(), &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width, 768);
  ASSERT_EQ(picture->height, 1024);
  int differing = 0;
  for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
    uint32_t a = picture->pixels[i], b = expected.pixels[i];
    for (int shift = 0; shift < 32; shift += 8) {
      int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
      if (d > 2 || d < -2) {
        ++differing;
        break;
      }
    }
  }
  EXPECT_EQ(differing, 0);
  // The squeezed screen leaves black rows at the top; the picture does not.
  director.drawScene();
  EXPECT_EQ(director.frameBuffer().at(384, 2), eng::Image::pack(0, 0, 0, 255));
  EXPECT_EQ(picture->at(384, 2), expected.at(384, 2));
  EXPECT_NE(expected.at(384, 2), eng::Image::pack(0, 0, 0, 255));
}
