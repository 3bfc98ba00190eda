// Leaving the photo scene in the very frame the camera is pressed: the back key, or a second
// finger lifting on the menu button. The capture belongs to the screen; once the screen is gone
// it takes no picture and its completion never runs, so nothing reaches the gallery.
#include <gtest/gtest.h>

#include <filesystem>

#include "activities/makeover/makeover_fixture.h"
#include "activities/photo/CameraView.h"

namespace fs = std::filesystem;

namespace {

class PhotoLeaveTest : public MakeoverTest {};

TEST_F(PhotoLeaveTest, LeavingInTheFrameOfTheCameraPressTakesNoPicture) {
  enum class Leave { BackAfter, BackBefore, MenuFingerLifts };
  for (Leave leave : {Leave::BackAfter, Leave::BackBefore, Leave::MenuFingerLifts}) {
    SCOPED_TRACE(static_cast<int>(leave));
    hostRequests.requests.clear();
    fs::remove(dir / "screenshot.png");
    CameraView* camera = open<CameraView>();
    ASSERT_NE(camera, nullptr);
    const eng::Vec2 photo = world(camera->photoButton->getPosition());
    const eng::Vec2 menu = world(camera->menuButton->getPosition());
    switch (leave) {
      case Leave::BackAfter:
        platform->touchBeganAt(0, photo);
        platform->keyReleased(eng::KeyCode::Back);
        break;
      case Leave::BackBefore:
        platform->keyReleased(eng::KeyCode::Back);
        platform->touchBeganAt(0, photo);
        break;
      case Leave::MenuFingerLifts:
        platform->touchBeganAt(0, menu);
        step();
        platform->touchBeganAt(1, photo);
        platform->touchEndedAt(0, menu);
        break;
    }
    step();
    EXPECT_EQ(screenKind(), "Level_screen");
    advance(0.5);
    platform->touchEndedAt(0, photo);
    platform->touchEndedAt(1, photo);
    advance(0.5);
    EXPECT_EQ(screenKind(), "Level_screen");
    EXPECT_EQ(hostRequests.count("gallery "), 0u);
    EXPECT_FALSE(fs::exists(dir / "screenshot.png"));
  }
}

}  // namespace
