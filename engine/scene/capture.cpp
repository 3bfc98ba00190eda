#include "scene/capture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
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

namespace {

// libdeflate's level 6: a screen capture in about half the old encoder's time at the same size;
// level 9 costs three times more for 3 % less, level 1 saves a fifth of the time for 5 % more.
constexpr int kCaptureLevel = 6;

bool inBackground = true;

// Encodes and writes captured frames, oldest first, on a thread of its own. The worker touches
// only the pixels and the path; what the main thread must run afterwards is found by number.
class CaptureWriter {
 public:
  static CaptureWriter& instance() {
    static CaptureWriter writer;
    return writer;
  }
  ~CaptureWriter() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
  }

  void submit(uint64_t id, ImagePtr pixels, std::string path) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      jobs_.push_back({id, std::move(pixels), std::move(path)});
      ++unfinished_;
      if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    queued_.notify_one();
  }

  void waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
  }

 private:
  struct Job {
    uint64_t id;
    ImagePtr pixels;
    std::string path;
  };

  CaptureWriter() { TaskQueue::main(); }  // made first, so it outlives the worker

  void work();

  std::mutex mutex_;
  std::condition_variable queued_, done_;
  std::deque<Job> jobs_;
  int unfinished_ = 0;
  bool stopping_ = false;
  std::thread worker_;
};

// The main thread's side of a capture in flight: its callback and its owner, by number.
struct Waiting {
  std::function<bool()> gone;  // never null
  CapturedCallback callback;
};
std::unordered_map<uint64_t, Waiting>& waiting() {
  static std::unordered_map<uint64_t, Waiting> w;
  return w;
}

// Main thread: the capture `id` is written (or not).
void finish(uint64_t id, bool ok, const std::string& path, const ImagePtr& pixels);

void CaptureWriter::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, all written
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    std::string error;
    auto bytes = encodePngDeflate(*job.pixels, kCaptureLevel, &error);
    bool ok = !bytes.empty();
    if (!ok)
      error = "cannot write " + job.path + ": " + error;
    else
      ok = writeFile(job.path, bytes, &error);
    if (!ok) warn("screen capture failed: %s", error.c_str());
    TaskQueue::main().post([id = job.id, ok, path = job.path, pixels = std::move(job.pixels)] {
      finish(id, ok, path, ok ? pixels : nullptr);
    });
    lock.lock();
    --unfinished_;
    done_.notify_all();
  }
}

void finish(uint64_t id, bool ok, const std::string& path, const ImagePtr& pixels) {
  auto it = waiting().find(id);
  if (it == waiting().end()) return;
  Waiting w = std::move(it->second);
  waiting().erase(it);
  if (!w.callback) return;
  if (w.gone()) {
    trace("capture %s: completion dropped, its node is gone", path.c_str());
    return;
  }
  w.callback(ok, path, pixels);
}

}  // namespace

std::string writablePath(const std::string& fileName) {
  if (!fileName.empty() && fileName.front() == '/') return fileName;
  return writableDir() + fileName;
}

void captureScreen(Node* owner, const std::string& fileName, CaptureCallback callback) {
  CapturedCallback withPixels;
  if (callback)
    withPixels = [callback = std::move(callback)](bool ok, const std::string& path,
                                                  const ImagePtr&) { callback(ok, path); };
  captureScreen(owner, fileName, std::move(withPixels));
}

void captureScreen(Node* owner, const std::string& fileName, CapturedCallback callback) {
  static uint64_t counter = 0;
  const uint64_t id = ++counter;
  std::string path = writablePath(fileName);
  const bool owned = owner != nullptr;
  WeakRef<Node> weak(owner);
  auto gone = [owned, weak] { return owned && weak.expired(); };
  waiting()[id] = {gone, std::move(callback)};
  addFrameWork([id, gone, path](const Image& frame) {
    if (gone()) {
      trace("capture %s dropped: its node is gone", path.c_str());
      waiting().erase(id);
      return;
    }
    if (frame.empty()) {
      warn("screen capture failed: cannot capture %s: no frame was drawn", path.c_str());
      TaskQueue::main().post([id, path] { finish(id, false, path, nullptr); });
      return;
    }
    if (!inBackground) {
      std::string error;
      const bool ok = writePng(frame, path, &error);
      if (!ok) warn("screen capture failed: %s", error.c_str());
      TaskQueue::main().post([id, ok, path] { finish(id, ok, path, nullptr); });
      return;
    }
    // A picture of its own (no drawing history), as a picture read from the file would be.
    auto pixels = std::make_shared<Image>(frame.width, frame.height);
    pixels->pixels = frame.pixels;
    CaptureWriter::instance().submit(id, std::move(pixels), path);
  });
  Director::instance().requestDraw();
}

void waitForCaptures() {
  CaptureWriter::instance().waitIdle();
}

void setCapturesInBackground(bool on) {
  inBackground = on;
}

}  // namespace eng
