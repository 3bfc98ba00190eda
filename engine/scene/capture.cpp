/*
 * Queues a function that writes the drawn frame as a PNG, then passes the outcome to the callback
 * through the main task queue.
 */
#include "scene/capture.h"

#include <utility>

#include "base/log.h"
#include "base/task_queue.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "scene/director.h"

namespace eng {

std::string writablePath(const std::string& fileName) {
  if (!fileName.empty() && fileName.front() == '/') return fileName;
  return writableDir() + fileName;
}

void captureScreen(const std::string& fileName, CaptureCallback callback) {
  std::string path = writablePath(fileName);
  addFrameWork([path, callback = std::move(callback)](const Image& frame) {
    std::string error;
    bool ok = false;
    if (frame.empty())
      error = "cannot capture " + path + ": no frame was drawn";
    else
      ok = writePng(frame, path, &error);
    if (!ok) warn("screen capture failed: %s", error.c_str());
    if (callback) TaskQueue::main().post([callback, ok, path] { callback(ok, path); });
  });
  // Unless the director draws every frame, stepFrame() skips drawing and the frame work with it,
  // so without this request the capture would keep waiting.
  Director::instance().requestDraw();
}

}  // namespace eng
