// The window shows the same pixels whichever way a frame reaches it: only the rows the director
// redrew uploaded and only the cards' drawn parts copied (the usual way), or the whole frame
// redrawn and uploaded and every card copied over the whole picture (the old way). Frame by
// frame on SDL's offscreen "dummy" video driver, while sprites move under the banner strip and a
// message box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "engine/engine_fixture.h"
#include "host/desktop/desktop_host.h"
#include "input/event_dispatcher.h"
#include "platform/sdl/sdl_platform.h"
#include "scene/sprite.h"

namespace {

class DesktopWindowTest : public eng::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) oldDriver_ = old;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (oldDriver_.empty())
      unsetenv("SDL_VIDEODRIVER");
    else
      setenv("SDL_VIDEODRIVER", oldDriver_.c_str(), 1);
    EngineTest::TearDown();
  }

  // A picture with a pattern, so that a misplaced row shows.
  static eng::SpriteFrame pattern(int w, int h, unsigned seed) {
    auto im = std::make_shared<eng::Image>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        im->at(x, y) =
            eng::Image::pack(static_cast<uint8_t>(x * 3 + seed), static_cast<uint8_t>(y * 5 + seed),
                             uint8_t(seed * 40), 255);
    im->opaque = true;
    eng::SpriteFrame f;
    f.texture = im;
    f.rect = {0, 0, w, h};
    f.originalSize = {static_cast<float>(w), static_cast<float>(h)};
    return f;
  }

  // The window's pixels after each of a few frames in which two sprites move.
  std::vector<std::vector<uint32_t>> frames(bool oldWay) {
    clean();
    director().setDesignResolution({768, 1024});
    eng::SdlPlatform window;
    eng::WindowOptions options;
    options.width = 300;
    options.height = 420;  // bars above and below the picture
    options.audio = false;
    EXPECT_TRUE(window.open("Quillmere", options));
    DesktopHost host{DesktopHostSettings{}};
    host.attach(&window);
    host.cards()->banner.show();
    host.cards()->message.open("A title", "A message over the game");
    director().frameRedraw().setEnabled(!oldWay);
    window.setUploadChangedRowsOnly(!oldWay);
    host.setCardsCropped(!oldWay);

    eng::Scene* scene = runScene();
    eng::Sprite* back = eng::Sprite::createWithFrame(pattern(96, 128, 1));
    back->setPosition(384, 512);
    back->setScale(8);
    scene->addChild(back);
    eng::Sprite* a = eng::Sprite::createWithFrame(pattern(60, 40, 2));
    eng::Sprite* b = eng::Sprite::createWithFrame(pattern(30, 90, 3));
    scene->addChild(a);
    scene->addChild(b);
    director().setDrawEveryFrame(true);
    std::vector<std::vector<uint32_t>> shown;
    for (int i = 0; i < 8; ++i) {
      a->setPosition(100.0f + 37 * i, 200.0f + 11 * i);
      b->setPosition(500.0f, 80.0f + 5 * i);  // under the banner strip
      b->setRotation(static_cast<float>(i * 9));
      director().stepFrame();
      window.presentFrame();
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(window.renderer(), &w, &h);
      std::vector<uint32_t> px(static_cast<std::size_t>(w) * h);
      EXPECT_EQ(SDL_RenderReadPixels(window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                     px.data(), w * 4),
                0)
          << SDL_GetError();
      shown.push_back(std::move(px));
    }
    return shown;
  }

  std::string oldDriver_;
};

TEST_F(DesktopWindowTest, ChangedRowsAndCroppedCardsShowWhatTheWholeFrameShowed) {
  const auto now = frames(false);
  const auto before = frames(true);
  ASSERT_EQ(now.size(), before.size());
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_TRUE(now[i] == before[i]) << "frame " << i;
  EXPECT_FALSE(now[0] == now[1]);  // the frames do change
}

// Escape over the grown-up check is its "Not now": the check is refused and the game does not
// hear the key (on the main menu it would end the game). With no check up, the key is the game's.
TEST_F(DesktopWindowTest, EscapeOnTheGrownUpCheckRefusesItAndNeverReachesTheGame) {
  eng::LogCapture log;
  eng::setTraceEnabled(true);
  eng::SdlPlatform window;
  eng::WindowOptions options;
  options.width = 300;
  options.height = 400;
  options.audio = false;
  ASSERT_TRUE(window.open("Quillmere", options));
  DesktopHostSettings settings;
  settings.urlOpener = "quillmere-test-no-such-opener";
  DesktopHost host{settings};
  host.attach(&window);

  eng::Scene* scene = runScene();
  int backKeys = 0;
  auto* keys = eng::KeyListener::create();
  keys->onKeyReleased = [&](eng::KeyCode k, eng::Event*) {
    if (k == eng::KeyCode::Back) ++backKeys;
  };
  director().eventDispatcher().addListenerWithSceneGraphPriority(keys, scene);
  auto pushKey = [](Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  };
  host.openUrl(kDefaultStoreUrl);
  int frames = 0;
  bool gateShown = false, gateGone = false;
  window.setOverlay([&](SDL_Renderer*, const eng::Letterbox&) {
    switch (frames++) {
      case 0:
        gateShown = host.cards()->gate.live(0);
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        pushKey(SDL_KEYUP, SDLK_ESCAPE);
        break;
      case 2:
        gateGone = !host.cards()->gate.live(0);
        pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
        pushKey(SDL_KEYUP, SDLK_ESCAPE);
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
  eng::setTraceEnabled(false);
  EXPECT_TRUE(gateShown);
  EXPECT_TRUE(gateGone);
  EXPECT_TRUE(log.contains("host gate refused"));
  EXPECT_FALSE(log.contains("host gate passed"));
  EXPECT_FALSE(log.contains("would open"));
  EXPECT_EQ(backKeys, 1) << "only the Escape after the check reaches the game";
}

}  // namespace
