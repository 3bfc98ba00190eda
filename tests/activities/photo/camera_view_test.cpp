// The photo scene: both dressed characters, the five backgrounds, the capture without its
// buttons, the framed picture and when it is put away (also while it springs in), only the photos
// that can be seen kept, the gallery request, and a failed capture.
#include "activities/photo/CameraView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "activities/makeover/makeover_fixture.h"
#include "resources/png.h"
#include "scene/layer.h"
#include "state/globals.h"

namespace fs = std::filesystem;

namespace {

class CameraViewTest : public MakeoverTest {
 protected:
  void SetUp() override {
    MakeoverTest::SetUp();
    camera = open<CameraView>();
    ASSERT_NE(camera, nullptr);
  }

  // Taps the photo button and waits until the frame has sprung in.
  void takePhoto() {
    tapOn(camera->photoButton);
    advance(0.5);
  }
  // The pixel of an image at a point of the screen's space.
  uint32_t pixel(const eng::Image& image, eng::Vec2 local) const {
    eng::Vec2 w = world(local);
    return image.at(static_cast<int>(w.x), image.height - 1 - static_cast<int>(w.y));
  }
  const eng::Image& pictureOf(const eng::Sprite* photo) const {
    return *photo->getSpriteFrame().texture;
  }
  void pressPhotoThenWait(double seconds);

  CameraView* camera = nullptr;
};

TEST_F(CameraViewTest, TheBackgroundCyclesThroughFiveAndBackToTheFirst) {
  EXPECT_EQ(whichLevel, 6);
  for (int expected : {2, 3, 4, 5, 1}) {
    tapOn(camera->backgroundButton);
    EXPECT_EQ(camera->background->resourceName(), "CemeraBG" + std::to_string(expected) + ".png");
  }
  EXPECT_EQ(effects("click_btn.mp3"), 5u);
}

TEST_F(CameraViewTest, ThePhotoIsTakenWithoutTheButtonsAndShownFramed) {
  const eng::Image before = platform->drawFrame();
  down(camera->photoButton->getPosition());
  for (eng::Sprite* b : {camera->photoButton, camera->backgroundButton, camera->menuButton})
    EXPECT_FALSE(b->isVisible());
  EXPECT_EQ(camera->frameLayer->getScaleX(), 0.0f);  // the taking touch shows nothing yet
  up(camera->photoButton->getPosition());
  advance(0.5);

  ASSERT_NE(camera->latestPhoto, nullptr);
  for (eng::Sprite* b : {camera->photoButton, camera->backgroundButton, camera->menuButton})
    EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(camera->frame->isVisible());
  EXPECT_TRUE(camera->frameBackdrop->isVisible());
  EXPECT_EQ(camera->frameLayer->getScaleX(), 1.0f);
  EXPECT_GT(camera->frame->getLocalZOrder(), camera->latestPhoto->getLocalZOrder());
  const std::string path = (dir / "screenshot.png").string();
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(hostRequests.count("gallery " + path), 1u);
  EXPECT_EQ(effects("camera.mp3"), 1u);

  // The picture has the background where the buttons stood, and the same screen elsewhere.
  const eng::Image& picture = pictureOf(camera->latestPhoto);
  ASSERT_EQ(picture.width, before.width);
  EXPECT_NE(pixel(picture, camera->photoButton->getPosition()),
            pixel(before, camera->photoButton->getPosition()));
  EXPECT_EQ(pixel(picture, {600, 700}), pixel(before, {600, 700}));
  // The framed picture is made from the captured pixels, exactly those the gallery's file holds.
  const auto file = eng::readPng(path);
  ASSERT_TRUE(file);
  EXPECT_TRUE(picture.pixels == file->pixels);

  // Its scale is the frame's height ratio across and its width ratio less 0.16 up.
  const eng::Size f = camera->frame->getContentSize();
  EXPECT_FLOAT_EQ(camera->latestPhoto->getScaleX(), f.height / 1024);
  EXPECT_FLOAT_EQ(camera->latestPhoto->getScaleY(), f.width / 768 - 0.16f);
  EXPECT_EQ(camera->latestPhoto->getPosition(), (eng::Vec2{384, 465.45f}));
}

TEST_F(CameraViewTest, TheNextTouchPutsThePhotoAwayButNotOneOnTheMenuRow) {
  takePhoto();
  // Above y 947.2 of the squeezed screen the box of the screen ends: the menu row.
  down({300, 960});
  EXPECT_EQ(camera->frameLayer->getScaleX(), 1.0f);
  up({300, 960});
  // A touch on the background button puts the photo away and changes the background.
  tapOn(camera->backgroundButton);
  EXPECT_EQ(camera->frameLayer->getScaleX(), 0.0f);
  EXPECT_EQ(camera->background->resourceName(), "CemeraBG2.png");
}

TEST_F(CameraViewTest, ASecondPhotoShowsTheNewPicture) {
  takePhoto();
  const eng::ImagePtr first = camera->latestPhoto->getSpriteFrame().texture;
  tapOn(camera->backgroundButton);
  takePhoto();
  ASSERT_NE(camera->latestPhoto->getSpriteFrame().texture, first);
  EXPECT_NE(pixel(pictureOf(camera->latestPhoto), {600, 700}), pixel(*first, {600, 700}));
  EXPECT_EQ(hostRequests.count("gallery "), 2u);
  EXPECT_GT(camera->frame->getLocalZOrder(), camera->latestPhoto->getLocalZOrder());
}

// The photo button pressed, then `seconds` after the press (the frame springing in meanwhile).
void CameraViewTest::pressPhotoThenWait(double seconds) {
  tapOn(camera->photoButton);  // the picture comes at the start of the second frame
  advance(seconds - 2.0 / 60);
  ASSERT_GT(camera->frameLayer->getNumberOfRunningActions(), 0u) << "still springing in";
}

TEST_F(CameraViewTest, TheNextTouchPutsTheFrameAwayWhileItSpringsIn) {
  for (double seconds : {0.1, 0.2, 0.28}) {
    SCOPED_TRACE(seconds);
    pressPhotoThenWait(seconds);
    down({300, 600});
    EXPECT_EQ(camera->frameLayer->getScaleX(), 0.0f);
    advance(0.5);  // longer than the spring would have run
    EXPECT_EQ(camera->frameLayer->getScaleX(), 0.0f);
    EXPECT_EQ(camera->frameLayer->getScaleY(), 0.0f);
    EXPECT_EQ(camera->frameLayer->getNumberOfRunningActions(), 0u);
    up({300, 600});
  }
}

TEST_F(CameraViewTest, APhotoTakenWhileTheFrameSpringsInHasNoFrameInIt) {
  // The scene alone, nothing framed over it yet.
  takePhoto();
  const eng::ImagePtr scene = camera->latestPhoto->getSpriteFrame().texture;
  for (double seconds : {0.1, 0.2, 0.28}) {
    SCOPED_TRACE(seconds);
    pressPhotoThenWait(seconds);
    tapOn(camera->photoButton);
    const eng::Image& picture = pictureOf(camera->latestPhoto);
    ASSERT_NE(&picture, scene.get());
    EXPECT_TRUE(picture.pixels == scene->pixels) << "the frame is in the picture";
    advance(0.5);
    EXPECT_EQ(camera->frameLayer->getScaleX(), 1.0f);  // the new photo springs in
  }
}

TEST_F(CameraViewTest, ManyPhotosKeepOnlyTheOnesThatCanBeSeen) {
  auto photosInFrame = [&] { return camera->frameLayer->getChildrenCount() - 2; };
  std::vector<std::weak_ptr<const eng::Image>> pictures;
  std::size_t most = 0;
  for (int i = 0; i < 12; ++i) {
    takePhoto();
    pictures.push_back(camera->latestPhoto->getSpriteFrame().texture);
    tapAt({300, 600});
    most = std::max(most, photosInFrame());
  }
  EXPECT_EQ(most, 1u);
  platform->drawFrame();  // the frame drawn last lets go of what it showed
  for (std::size_t i = 0; i + 1 < pictures.size(); ++i)
    EXPECT_TRUE(pictures[i].expired()) << "photo " << i << " lies under the newest";
  EXPECT_FALSE(pictures.back().expired());

  // A photo taken while the window is wide stands lower and to the right: the one from the tall
  // window still shows beside it and stays; the next wide one covers only the first wide one.
  eng::Director::instance().setViewSize({1024, 768});
  takePhoto();
  const std::weak_ptr<const eng::Image> firstWide = camera->latestPhoto->getSpriteFrame().texture;
  EXPECT_EQ(photosInFrame(), 2u);
  takePhoto();
  platform->drawFrame();
  eng::Director::instance().setViewSize({768, 1024});
  EXPECT_EQ(photosInFrame(), 2u);
  EXPECT_FALSE(pictures.back().expired());
  EXPECT_TRUE(firstWide.expired());
}

TEST_F(CameraViewTest, AFailedCaptureGivesTheButtonsBackAndShowsNothing) {
  // A directory in the file's place: the capture cannot be written.
  fs::create_directories(dir / "screenshot.png");
  takePhoto();
  for (eng::Sprite* b : {camera->photoButton, camera->backgroundButton, camera->menuButton})
    EXPECT_TRUE(b->isVisible());
  EXPECT_EQ(camera->frameLayer->getScaleX(), 0.0f);
  EXPECT_EQ(camera->latestPhoto, nullptr);
  EXPECT_EQ(hostRequests.count("gallery "), 0u);

  // The player can go on: the next photo works once the file can be written.
  fs::remove_all(dir / "screenshot.png");
  takePhoto();
  EXPECT_NE(camera->latestPhoto, nullptr);
}

TEST_F(CameraViewTest, BothCharactersWearTheChosenItemsAndValueOneMeansNone) {
  struct Case {
    int value;
    bool shown;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    Tie_var = Coat_var = Glass_var = c.value;
    EyeShadow_var = Blush_Var = Earing_var = c.value;
    Lips_var = 1;
    camera = open<CameraView>();
    auto shows = [&](const eng::Node* parent, const std::string& frame) {
      for (const eng::Node* n : parent->getChildren())
        if (n->resourceName() == frame) return n->isVisible() ? 1 : 0;
      return -1;  // not there at all
    };
    const std::string v = std::to_string(c.value);
    const int want = c.shown ? 1 : 0;
    EXPECT_EQ(shows(camera->boyLayer, "BoyDressup_Tie_" + v + ".png"), want);
    EXPECT_EQ(shows(camera->boyLayer, "Dressup_1_Coat" + v + ".png"), want);
    EXPECT_EQ(shows(camera->boyLayer, "Dressup_Googal_" + v + ".png"), want);
    EXPECT_EQ(shows(camera->girlLayer, "Dressup_EyeShadow_" + v + ".png"), want);
    EXPECT_EQ(shows(camera->girlLayer, "Dressup_Blush_" + v + ".png"), want);
    EXPECT_EQ(shows(camera->girlLayer, "Dressup_Earing" + v + ".png"), want);
    EXPECT_EQ(shows(camera->girlLayer, "Dressup_Lips_1.png"), 1);
    EXPECT_EQ(shows(camera->girlLayer, "Dressup_Glass" + v + ".png"), -1);  // no glasses on her
  }
  // The hair is the screen's own child, drawn after the whole girl.
  EXPECT_EQ(camera->girlHair->getParent(), camera);
  const auto& kids = camera->getChildren();
  auto at = [&](const eng::Node* n) {
    return std::find(kids.begin(), kids.end(), n) - kids.begin();
  };
  EXPECT_GT(at(camera->girlHair), at(camera->girlLayer));
}

TEST_F(CameraViewTest, MenuActsWhenTheTouchEndsAndBackLeavesToo) {
  down(camera->menuButton->getPosition());
  EXPECT_EQ(screenKind(), "CameraView");
  up(camera->menuButton->getPosition());
  EXPECT_EQ(screenKind(), "Level_screen");
  camera = open<CameraView>();
  back();
  EXPECT_EQ(screenKind(), "Level_screen");
  EXPECT_TRUE(log->contains("You pressed back button"));
}

}  // namespace
