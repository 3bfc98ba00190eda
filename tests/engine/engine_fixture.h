// A clean director per test, a headless platform, and a node that reports its destruction.
#pragma once

#include <gtest/gtest.h>

#include "base/ref.h"
#include "platform/headless/headless_platform.h"
#include "resources/sprite_frame_cache.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

namespace eng::testing {

class EngineTest : public ::testing::Test {
 protected:
  // The tests draw in a 768 x 1024 design space over a view of the same size.
  void SetUp() override {
    clean();
    director().setDesignResolution({768, 1024});
  }
  void TearDown() override { clean(); }
  static void clean() {
    Director::instance().reset();
    AutoreleasePool::current().drain();
    SpriteFrameCache::instance().removeAll();
    Sprite::resetMissingWarnings();
  }
  Director& director() { return Director::instance(); }

  // A running scene to put nodes in.
  Scene* runScene() {
    Scene* s = Scene::create();
    director().runWithScene(s);
    return s;
  }

  // A frame of the given size with a real (blank) texture, registered in the cache.
  static void addFrame(const std::string& name, int w, int h) {
    SpriteFrame f;
    f.texture = std::make_shared<Image>(w, h);
    f.rect = {0, 0, w, h};
    f.originalSize = {static_cast<float>(w), static_cast<float>(h)};
    SpriteFrameCache::instance().add(name, f);
  }

  HeadlessPlatform platform{{768, 1024}};
};

// Sets *flag when destroyed.
class Watched : public Node {
 public:
  explicit Watched(bool* flag) : flag_(flag) {}
  ~Watched() override { *flag_ = true; }
  static Watched* create(bool* flag) {
    auto* w = new Watched(flag);
    w->autorelease();
    return w;
  }

 private:
  bool* flag_;
};

}  // namespace eng::testing
