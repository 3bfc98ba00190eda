// The window shell on SDL's offscreen "dummy" video driver: events are pushed from the overlay,
// which runs once per drawn frame, so each batch arrives at a known frame.
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "input/event_dispatcher.h"

namespace {

using eng::testing::EngineTest;

void pushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&e);
}

void pushKey(Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

class SdlPlatformTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const char* old = std::getenv("SDL_VIDEODRIVER");
    if (old) oldDriver_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (oldDriver_.empty()) {
      unsetenv("SDL_VIDEODRIVER");
    } else {
      setenv("SDL_VIDEODRIVER", oldDriver_.c_str(), 1);
    }
    EngineTest::TearDown();
  }
  // Every touch the scene gets, as "began X,Y" (moved, ended, cancelled) in design points.
  void noteTouches(eng::Scene* scene, std::vector<std::string>& seen) {
    auto note = [&seen](const char* what, eng::Touch* t) {
      char buf[96];
      std::snprintf(buf, sizeof buf, "%s %.0f,%.0f", what, static_cast<double>(t->getLocation().x),
                    static_cast<double>(t->getLocation().y));
      seen.push_back(buf);
    };
    auto* touches = eng::TouchListener::create();
    touches->onTouchBegan = [note](eng::Touch* t, eng::Event*) {
      note("began", t);
      return true;
    };
    touches->onTouchMoved = [note](eng::Touch* t, eng::Event*) { note("moved", t); };
    touches->onTouchEnded = [note](eng::Touch* t, eng::Event*) { note("ended", t); };
    touches->onTouchCancelled = [note](eng::Touch* t, eng::Event*) { note("cancelled", t); };
    director().eventDispatcher().addListenerWithSceneGraphPriority(touches, scene);
  }
  std::string oldDriver_;
};

TEST_F(SdlPlatformTest, MouseKeysAndWindowEventsReachTheGame) {
  eng::SdlPlatform window;
  eng::WindowOptions options;
  options.width = 300;
  options.height = 400;
  options.audio = false;
  ASSERT_TRUE(window.open("Quillmere", options));
  EXPECT_EQ(director().viewSize(), eng::Size(300, 400));

  std::vector<std::string> seen;
  eng::Scene* scene = runScene();
  noteTouches(scene, seen);
  auto* keys = eng::KeyListener::create();
  keys->onKeyReleased = [&](eng::KeyCode k, eng::Event*) {
    seen.push_back("key " + std::to_string(static_cast<int>(k)));
  };
  director().eventDispatcher().addListenerWithSceneGraphPriority(keys, scene);

  // The top 40 pixels are a banner strip of the host's: its clicks never reach the game.
  window.setClickFilter([](int, int y) { return y < 40; });
  int frames = 0;
  std::vector<std::pair<int, int>> overlaySizes;
  window.setOverlay([&](SDL_Renderer* r, const eng::Letterbox& picture) {
    EXPECT_EQ(r, window.renderer());
    overlaySizes.emplace_back(picture.w, picture.h);
    switch (frames++) {
      case 0:
        pushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);  // on the banner
        pushMouse(SDL_MOUSEMOTION, 20, 200);
        pushMouse(SDL_MOUSEBUTTONUP, 20, 200);
        pushMouse(SDL_MOUSEBUTTONDOWN, 150, 200);
        pushMouse(SDL_MOUSEBUTTONDOWN, 150, 200, SDL_BUTTON_RIGHT);
        pushMouse(SDL_MOUSEMOTION, 75, 100);
        break;
      case 1:
        pushMouse(SDL_MOUSEBUTTONUP, 75, 100);
        pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
        pushKey(SDL_KEYUP, SDLK_BACKSPACE);
        pushKey(SDL_KEYUP, SDLK_a);
        break;
      case 2:
        pushMouse(SDL_MOUSEBUTTONDOWN, 0, 399);  // the last row of the picture
        break;
      case 3:  // the finger is still down when the window is minimised
        pushWindow(SDL_WINDOWEVENT_MINIMIZED);
        pushWindow(SDL_WINDOWEVENT_RESTORED);
        break;
      case 5: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
      default:
        break;
    }
  });
  std::vector<std::string> lifecycle;
  eng::AppCallbacks app;
  app.onBackground = [&] {
    lifecycle.push_back("background");
    director().stopLoop();
  };
  app.onForeground = [&] {
    lifecycle.push_back("foreground");
    director().startLoop();
  };
  window.run(app);

  EXPECT_TRUE(director().isEnded());  // closing the window ends the game
  // A window pixel is 768/300 by 1024/400 design points; y turns upwards.
  const std::vector<std::string> expected = {"began 384,512", "moved 192,768", "ended 192,768",
                                             "key 6",         "began 0,3",     "cancelled 0,3"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"background", "foreground"}));
  ASSERT_GE(overlaySizes.size(), 6u);
  EXPECT_EQ(overlaySizes[0], std::make_pair(300, 400));
  EXPECT_EQ(director().frameBuffer().width, 768);
}

// Another window taking the focus mid-drag is the app leaving: the game hears the cancel before
// the app's background handler runs, and the button's release, wherever it comes, ends nothing.
// Coming back with the focus, a new press is a new touch.
TEST_F(SdlPlatformTest, FocusLostMidDragCancelsTheTouchBeforeTheAppLeaves) {
  eng::SdlPlatform window;
  eng::WindowOptions options;
  options.width = 300;
  options.height = 400;
  options.audio = false;
  ASSERT_TRUE(window.open("Quillmere", options));
  std::vector<std::string> seen;
  eng::Scene* scene = runScene();
  noteTouches(scene, seen);
  int frames = 0;
  window.setOverlay([&](SDL_Renderer*, const eng::Letterbox&) {
    switch (frames++) {
      case 0:
        pushMouse(SDL_MOUSEBUTTONDOWN, 150, 200);
        pushMouse(SDL_MOUSEMOTION, 75, 100);
        break;
      case 1:
        pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
        pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
        pushMouse(SDL_MOUSEMOTION, 30, 30);
        pushMouse(SDL_MOUSEBUTTONUP, 30, 30);
        break;
      case 2:
        pushMouse(SDL_MOUSEBUTTONDOWN, 150, 200);
        pushMouse(SDL_MOUSEBUTTONUP, 150, 200);
        break;
      case 4: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
      default:
        break;
    }
  });
  eng::AppCallbacks app;
  app.onBackground = [&] {
    seen.push_back("background");
    director().stopLoop();
  };
  app.onForeground = [&] {
    seen.push_back("foreground");
    director().startLoop();
  };
  window.run(app);
  const std::vector<std::string> expected = {"began 384,512", "moved 192,768", "cancelled 192,768",
                                             "background",    "foreground",    "began 384,512",
                                             "ended 384,512"};
  EXPECT_EQ(seen, expected);
}

// A window wider than 3:4 (full screen on a wide monitor) shows the picture between bars: the
// director's view is the picture, a press on a bar reaches nothing, and a drag that leaves the
// picture stays on its edge.
TEST_F(SdlPlatformTest, ALetterboxedWindowMapsPressesToThePicture) {
  eng::SdlPlatform window;
  eng::WindowOptions options;
  options.width = 800;
  options.height = 400;
  options.audio = false;
  ASSERT_TRUE(window.open("Quillmere", options));
  // 300 by 400 in the middle: bars of 250 pixels on either side.
  EXPECT_EQ(window.picture(), (eng::Letterbox{250, 0, 300, 400}));
  EXPECT_EQ(director().viewSize(), eng::Size(300, 400));

  std::vector<std::string> seen;
  eng::Scene* scene = runScene();
  noteTouches(scene, seen);

  std::vector<std::pair<int, int>> filtered;
  window.setClickFilter([&](int x, int y) {
    filtered.emplace_back(x, y);
    return false;
  });
  int frames = 0;
  window.setOverlay([&](SDL_Renderer*, const eng::Letterbox& picture) {
    EXPECT_EQ(picture, window.picture());
    switch (frames++) {
      case 0:  // on the left bar, then on the right one: nothing
        pushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
        pushMouse(SDL_MOUSEMOTION, 400, 200);
        pushMouse(SDL_MOUSEBUTTONUP, 400, 200);
        pushMouse(SDL_MOUSEBUTTONDOWN, 560, 10);
        pushMouse(SDL_MOUSEBUTTONUP, 560, 10);
        break;
      case 1:  // in the picture's middle, dragged out over the right bar and the top
        pushMouse(SDL_MOUSEBUTTONDOWN, 400, 200);
        pushMouse(SDL_MOUSEMOTION, 790, -20);
        pushMouse(SDL_MOUSEBUTTONUP, 700, 100);
        break;
      case 2:  // the picture's top left pixel
        pushMouse(SDL_MOUSEBUTTONDOWN, 250, 0);
        pushMouse(SDL_MOUSEBUTTONUP, 250, 0);
        break;
      case 4: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
      default:
        break;
    }
  });
  window.run();

  // A picture pixel is 768/300 by 1024/400 design points.
  const std::vector<std::string> expected = {"began 384,512", "moved 765,1024", "ended 765,768",
                                             "began 0,1024", "ended 0,1024"};
  EXPECT_EQ(seen, expected);
  // The host's cards see the presses on the picture only, in picture pixels.
  EXPECT_EQ(filtered, (std::vector<std::pair<int, int>>{{150, 200}, {0, 0}}));
}

}  // namespace
