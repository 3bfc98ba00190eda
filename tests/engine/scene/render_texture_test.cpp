#include "scene/render_texture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "base/ref.h"
#include "base/task_queue.h"
#include "render/compositor.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "scene/draw.h"
#include "scene/sprite.h"

#include "engine/render/frame_work_fixture.h"

namespace eng {
namespace {

constexpr uint32_t kRed = Image::pack(255, 0, 0, 255);
constexpr uint32_t kWhite = Image::pack(255, 255, 255, 255);

SpriteFrame frameOf(ImagePtr image) {
  SpriteFrame f;
  f.rect = {0, 0, image->width, image->height};
  f.originalSize = {static_cast<float>(image->width), static_cast<float>(image->height)};
  f.texture = std::move(image);
  return f;
}

ImagePtr solid(int w, int h, uint32_t p) {
  auto im = std::make_shared<Image>(w, h);
  std::fill(im->pixels.begin(), im->pixels.end(), p);
  return im;
}

class RenderTextureTest : public test::FrameWorkTest {
 protected:
  RenderTextureTest() : FrameWorkTest("rt") {}
  // One frame's end and the start of the next, as the frame loop runs them.
  void finishFrame() {
    completeFrameWork(Image(4, 4));
    TaskQueue::main().runPending();
  }
};

TEST_F(RenderTextureTest, DrawsNodesWithTheirOwnTransformYUp) {
  RefPtr<RenderTexture> rt(RenderTexture::create(64, 64));
  EXPECT_EQ(rt->kind(), "RenderTexture");
  // A 10x10 red sprite centred at (20, 30) in the texture's points: pixels x 15..25, and rows
  // 64 - 35 .. 64 - 25 from the top.
  RefPtr<Sprite> sprite(Sprite::createWithFrame(frameOf(solid(10, 10, kRed))));
  sprite->setPosition(20, 30);
  RefPtr<Node> parent(Node::create());
  parent->setScale(3);  // parents play no part
  parent->addChild(sprite.get());

  rt->beginWithClear({0, 0, 0, 0});
  rt->render(sprite.get());
  EXPECT_EQ(rt->image().at(20, 34), 0u) << "drawing waits for end()";
  rt->end();
  EXPECT_EQ(rt->image().at(15, 29), kRed);
  EXPECT_EQ(rt->image().at(24, 38), kRed);
  EXPECT_EQ(rt->image().at(14, 34), 0u);
  EXPECT_EQ(rt->image().at(20, 39), 0u);
  EXPECT_EQ(std::count(rt->image().pixels.begin(), rt->image().pixels.end(), kRed), 100);

  // Outside begin()/end() a node lands at once; clear() wipes everything, colour premultiplied.
  rt->clear({255, 255, 255, 128});
  EXPECT_EQ(rt->image().at(20, 34), Image::pack(128, 128, 128, 128));
  rt->render(sprite.get());
  EXPECT_EQ(rt->image().at(20, 34), kRed);
  parent->removeAllChildren();
}

TEST_F(RenderTextureTest, MultiplyStampRubsTheSnapshotAway) {
  // The snapshot: an opaque picture. The stamp: transparent left half, opaque white right half.
  RefPtr<RenderTexture> snapshot(RenderTexture::create(40, 40));
  snapshot->clear({30, 160, 90, 255});
  const uint32_t face = snapshot->image().at(0, 0);
  auto stamp = std::make_shared<Image>(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) stamp->at(x, y) = x < 10 ? 0u : kWhite;
  RefPtr<Sprite> brush(Sprite::createWithFrame(frameOf(stamp)));
  brush->setBlend(Blend::Multiply);
  brush->setPosition(20, 20);

  snapshot->begin();
  snapshot->render(brush.get());
  snapshot->end();
  EXPECT_EQ(snapshot->image().at(12, 20), 0u);    // under the transparent half: gone
  EXPECT_EQ(snapshot->image().at(27, 20), face);  // under the opaque white half: kept
  EXPECT_EQ(snapshot->image().at(2, 2), face);    // outside the stamp: kept
}

TEST_F(RenderTextureTest, ShowsItsPictureUprightAsANode) {
  RefPtr<RenderTexture> rt(RenderTexture::create(8, 8));
  // Red in the top rows of the picture.
  RefPtr<Sprite> bar(Sprite::createWithFrame(frameOf(solid(8, 2, kRed))));
  bar->setPosition(4, 7);
  rt->render(bar.get());
  ASSERT_EQ(rt->image().at(3, 0), kRed);
  rt->setPosition(10, 10);  // centred at (10, 10) of a 20x20 design space

  DrawList list;
  buildDrawList(rt.get(), designToFrame({20, 20}, {20, 20}), list, {20, 20});
  Image frame(20, 20);
  Compositor().composite(frame, list);
  EXPECT_EQ(frame.at(8, 6), kRed);  // picture's top row at frame row 6
  EXPECT_EQ(frame.at(8, 8), 0u);
  EXPECT_EQ(frame.at(8, 5), 0u);
}

TEST_F(RenderTextureTest, SavesAfterTheFrameAndReloadsTheSamePixels) {
  bool called = false;
  std::string gotPath;
  {
    // A temporary texture nobody keeps: it must live until its save has completed.
    RenderTexture* rt = RenderTexture::create(16, 8);
    rt->beginWithClear({0, 0, 0, 0});
    RefPtr<Sprite> s(Sprite::createWithFrame(frameOf(solid(6, 4, Image::pack(0, 100, 50, 128)))));
    s->setPosition(5, 4);
    rt->render(s.get());
    rt->end();
    rt->saveToFile("ScreenShot.png", [&](RenderTexture* t, const std::string& path) {
      called = true;
      gotPath = path;
      std::optional<Image> back = readPng(path);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->pixels, t->image().pixels);
    });
    AutoreleasePool::current().drain();
  }
  EXPECT_TRUE(hasPendingFrameWork());
  EXPECT_FALSE(called);
  completeFrameWork(Image(4, 4));
  EXPECT_FALSE(called) << "the callback waits for the main thread's next turn";
  TaskQueue::main().runPending();
  EXPECT_TRUE(called);
  EXPECT_EQ(gotPath, (dir_ / "ScreenShot.png").string());
  EXPECT_FALSE(hasPendingFrameWork());
}

TEST_F(RenderTextureTest, UnwritableFileLogsAndSkipsTheCallback) {
  std::ofstream(dir_ / "plain-file") << "x";
  setWritableDir((dir_ / "plain-file").string());  // a file where a directory should be
  RefPtr<RenderTexture> rt(RenderTexture::create(4, 4));
  bool called = false;
  LogCapture log;
  rt->saveToFile("ScreenShot.png", [&](RenderTexture*, const std::string&) { called = true; });
  finishFrame();
  EXPECT_FALSE(called);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("plain-file/ScreenShot.png"), std::string::npos) << log.lines()[0];
}

// A link planted where the share picture goes must not get its target overwritten.
TEST_F(RenderTextureTest, SaveReplacesALinkAtTheFileAndLeavesItsTargetAlone) {
  std::ofstream(dir_ / "precious.txt") << "keep me";
  std::filesystem::create_symlink(dir_ / "precious.txt", dir_ / "ScreenShot.png");
  RefPtr<RenderTexture> rt(RenderTexture::create(4, 4));
  bool called = false;
  rt->saveToFile("ScreenShot.png", [&](RenderTexture*, const std::string&) { called = true; });
  finishFrame();
  EXPECT_TRUE(called);
  std::ifstream in(dir_ / "precious.txt");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "ScreenShot.png"));
  EXPECT_TRUE(readPng((dir_ / "ScreenShot.png").string()));
}

// A write that runs out of room (here the process's file size limit) leaves no partial picture,
// says why, and the share does not go out.
TEST_F(RenderTextureTest, FailedWriteLeavesNoFileAndSaysWhy) {
  RefPtr<RenderTexture> rt(RenderTexture::create(64, 64));
  rt->clear({10, 200, 30, 255});
  bool called = false;
  LogCapture log;
  rt->saveToFile("ScreenShot.png", [&](RenderTexture*, const std::string&) { called = true; });
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  finishFrame();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(called);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("ScreenShot.png: " + std::string(std::strerror(EFBIG))),
            std::string::npos)
      << log.lines()[0];
  EXPECT_TRUE(std::filesystem::is_empty(dir_));  // nothing left behind, temporary files included
}

TEST_F(RenderTextureTest, RejectsAnEmptySize) {
  EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
  EXPECT_EQ(RenderTexture::create(10, -1), nullptr);
}

}  // namespace
}  // namespace eng
