#include "scene/capture.h"

#include <utility>

#include "base/log.h"
#include "base/ref.h"
#include "base/task_queue.h"
#include "render/frame_hooks.h"
#include "resources/file_locations.h"
#include "resources/png.h"
#include "scene/director.h"
#include "scene/node.h"

namespace eng {

std::string writablePath(const std::string& fileName) {
  if (!fileName.empty() && fileName.front() == '/') return fileName;
  return writableDir() + fileName;
}

void captureScreen(Node* owner, const std::string& fileName, CaptureCallback callback) {
  std::string path = writablePath(fileName);
  const bool owned = owner != nullptr;
  WeakRef<Node> weak(owner);
  auto gone = [owned, weak] { return owned && weak.expired(); };
  addFrameWork([gone, path, callback = std::move(callback)](const Image& frame) {
    if (gone()) {
      trace("capture %s dropped: its node is gone", path.c_str());
      return;
    }
    std::string error;
    bool ok = false;
    if (frame.empty())
      error = "cannot capture " + path + ": no frame was drawn";
    else
      ok = writePng(frame, path, &error);
    if (!ok) warn("screen capture failed: %s", error.c_str());
    if (!callback) return;
    TaskQueue::main().post([gone, callback, ok, path] {
      if (gone()) {
        trace("capture %s: completion dropped, its node is gone", path.c_str());
        return;
      }
      callback(ok, path);
    });
  });
  Director::instance().requestDraw();
}

}  // namespace eng
