#include "scene/capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "base/task_queue.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "scene/director.h"
#include "scene/layer.h"
#include "scene/sprite.h"

#include "engine/render/frame_work_fixture.h"

namespace eng {
namespace {

// One colour for the whole image is enough to tell from the saved file which frame was taken.
Image filled(uint32_t p) {
  Image im(6, 4);
  std::fill(im.pixels.begin(), im.pixels.end(), p);
  return im;
}

class CaptureTest : public test::FrameWorkTest {
 protected:
  CaptureTest() : FrameWorkTest("capture") {}
};

// Calls are counted, not just noted, so that a callback arriving twice would show.
struct Result {
  int calls = 0;
  bool ok = false;
  std::string path;
};

// The callback holds a reference, so the Result must live until the task queue has run it.
CaptureCallback recordInto(Result& r) {
  return [&r](bool ok, const std::string& path) {
    ++r.calls;
    r.ok = ok;
    r.path = path;
  };
}

TEST_F(CaptureTest, CapturesTheNextDrawnFrameAndCallsBackAfterIt) {
  const Image earlier = filled(Image::pack(255, 0, 0, 255));
  const Image drawn = filled(Image::pack(0, 0, 255, 255));
  Result r;
  captureScreen(nullptr, "screenshot.png", recordInto(r));
  EXPECT_TRUE(hasPendingFrameWork());  // the frame loop must draw the next frame
  TaskQueue::main().runPending();
  EXPECT_EQ(r.calls, 0);

  completeFrameWork(drawn);
  EXPECT_EQ(r.calls, 0) << "called only on the main thread's next turn";
  EXPECT_FALSE(hasPendingFrameWork());
  completeFrameWork(earlier);  // later frames no longer touch this capture
  waitForCaptures();
  TaskQueue::main().runPending();
  ASSERT_EQ(r.calls, 1);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.path, (dir_ / "screenshot.png").string());
  std::optional<Image> back = readPng(r.path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, drawn.pixels);
}

TEST_F(CaptureTest, CaptureAskedForFromACallbackTakesTheFollowingFrame) {
  Result second;
  captureScreen(nullptr, "a.png", [&](bool, const std::string&) {
    captureScreen(nullptr, "b.png", recordInto(second));
  });
  completeFrameWork(filled(Image::pack(1, 2, 3, 255)));
  waitForCaptures();
  TaskQueue::main().runPending();
  EXPECT_EQ(second.calls, 0);
  const Image next = filled(Image::pack(9, 8, 7, 255));
  completeFrameWork(next);
  waitForCaptures();
  TaskQueue::main().runPending();
  ASSERT_EQ(second.calls, 1);
  EXPECT_EQ(readPng(second.path)->pixels, next.pixels);
}

TEST_F(CaptureTest, FailureReportsFalseAndNamesTheFile) {
  std::ofstream(dir_ / "plain-file") << "x";
  setWritableDir((dir_ / "plain-file").string());
  Result r;
  LogCapture log;
  captureScreen(nullptr, "screenshot.png", recordInto(r));
  completeFrameWork(filled(Image::pack(0, 0, 0, 255)));
  waitForCaptures();
  TaskQueue::main().runPending();
  ASSERT_EQ(r.calls, 1);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.path, (dir_ / "plain-file" / "screenshot.png").string());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("plain-file/screenshot.png"), std::string::npos) << log.lines()[0];

  // No frame to capture (nothing drawn yet) fails the same way.
  setWritableDir(dir_.string());
  Result empty;
  captureScreen(nullptr, "screenshot.png", recordInto(empty));
  completeFrameWork(Image());
  TaskQueue::main().runPending();
  ASSERT_EQ(empty.calls, 1);
  EXPECT_FALSE(empty.ok);
}

TEST_F(CaptureTest, ACaptureWhoseNodeIsGoneWritesNothingAndNeverCallsBack) {
  // When the owner goes: never, before the frame is drawn, between the frame and the callback.
  enum class Gone { Never, BeforeTheFrame, BeforeTheCallback };
  for (Gone gone : {Gone::Never, Gone::BeforeTheFrame, Gone::BeforeTheCallback}) {
    SCOPED_TRACE(static_cast<int>(gone));
    std::filesystem::remove(dir_ / "screenshot.png");
    auto* owner = new Node();
    Result r;
    LogCapture log;
    setTraceEnabled(true);
    captureScreen(owner, "screenshot.png", recordInto(r));
    if (gone == Gone::BeforeTheFrame) owner->release();
    completeFrameWork(filled(Image::pack(0, 0, 255, 255)));
    if (gone == Gone::BeforeTheCallback) owner->release();
    waitForCaptures();
    TaskQueue::main().runPending();
    setTraceEnabled(false);
    EXPECT_EQ(r.calls, gone == Gone::Never ? 1 : 0);
    EXPECT_EQ(std::filesystem::exists(dir_ / "screenshot.png"), gone != Gone::BeforeTheFrame);
    EXPECT_EQ(log.count("dropped"), gone == Gone::Never ? 0u : 1u);
    if (gone == Gone::Never) owner->release();
  }
}

TEST_F(CaptureTest, FrameLoopDrawsTheFrameItWasAskedInAndCallsBackInTheNext) {
  Director& director = Director::instance();
  director.reset();
  director.setDesignResolution({32, 32});
  Scene* scene = Scene::create();
  auto red = std::make_shared<Image>(8, 8);
  std::fill(red->pixels.begin(), red->pixels.end(), Image::pack(255, 0, 0, 255));
  SpriteFrame frame;
  frame.texture = red;
  frame.rect = {0, 0, 8, 8};
  frame.originalSize = {8, 8};
  Sprite* button = Sprite::createWithFrame(frame);
  button->setPosition(16, 16);
  scene->addChild(button);
  director.runWithScene(scene);
  director.requestDraw();
  director.stepFrame();
  ASSERT_EQ(director.frameBuffer().at(16, 16), Image::pack(255, 0, 0, 255));

  // As the photo button does: hide a node, then capture; the picture lacks the node.
  button->setVisible(false);
  Result r;
  captureScreen(nullptr, "screenshot.png", recordInto(r));
  EXPECT_TRUE(director.isDrawRequested());
  director.stepFrame();
  EXPECT_EQ(r.calls, 0);
  waitForCaptures();  // as a headless platform waits before each frame
  EXPECT_TRUE(std::filesystem::exists(dir_ / "screenshot.png"));
  director.stepFrame();
  ASSERT_EQ(r.calls, 1);
  EXPECT_TRUE(r.ok);
  std::optional<Image> shot = readPng(r.path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 32);
  EXPECT_EQ(shot->at(16, 16), Image::pack(0, 0, 0, 255));
  director.reset();
}

// The file is written on the worker while the frames go on: its bytes are those the main thread
// would encode, the callback comes in a later frame with the very pixels the file holds, a second
// capture taken meanwhile is written after the first, and an owner gone while its file is written
// is never called.
TEST_F(CaptureTest, FilesWrittenBehindTheFramesKeepTheirOrderBytesAndOwners) {
  const Image first = filled(Image::pack(10, 20, 30, 255));
  const Image second = filled(Image::pack(200, 100, 50, 128));
  std::vector<std::string> calls;
  ImagePtr firstPixels;
  auto* leaving = new Node();
  captureScreen(nullptr, "one.png", [&](bool ok, const std::string& path, const ImagePtr& pixels) {
    calls.push_back(std::string(ok ? "ok " : "failed ") +
                    std::filesystem::path(path).filename().string());
    firstPixels = pixels;
  });
  captureScreen(leaving, "gone.png", [&](bool, const std::string&) { calls.push_back("gone"); });
  completeFrameWork(first);
  captureScreen(nullptr, "one.png", [&](bool ok, const std::string&) {
    calls.push_back(ok ? "ok again" : "failed again");
  });
  leaving->release();  // the screen leaves while its file is being written
  completeFrameWork(second);
  waitForCaptures();
  TaskQueue::main().runPending();
  EXPECT_EQ(calls, (std::vector<std::string>{"ok one.png", "ok again"}));
  ASSERT_TRUE(firstPixels);
  EXPECT_EQ(firstPixels->pixels, first.pixels);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "gone.png"));
  // The later capture replaced the file whole, with the bytes the main thread would write.
  auto bytes = readFile((dir_ / "one.png").string());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, encodePngDeflate(second, 6));
  EXPECT_EQ(readPng((dir_ / "gone.png").string())->pixels, first.pixels);
}

}  // namespace
}  // namespace eng
