/*
 * Hands out decoded sheet pixels by file name while holding only a weak reference to them, so a
 * sheet lives as long as its users' pointers. After add() has registered a sheet, pixels() and
 * hold() go through take(), which returns live pixels or decodes on the calling thread. prefetch()
 * instead queues names for one worker thread running work(), whose results are pinned in `kept`
 * until hold() sweeps them. mutex_ guards the table and the queue, and is released during
 * decoding.
 */
#include "resources/sheet_cache.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "base/log.h"
#include "resources/texture_cache.h"

namespace eng {
namespace {

// A sheet's pixels go back to the system as soon as the last user lets go: the C library would
// otherwise keep a freed buffer below its large-block threshold for later, and the game's
// footprint would stay at its largest screen.
void deleteSheetPixels(const Image* image) {
  delete image;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

SheetCache& SheetCache::instance() {
  static SheetCache cache;
  return cache;
}

// The worker returns only once the queue is empty, so sheets still queued are decoded before join
// ends. The lock is given up first because the worker needs it to finish.
SheetCache::~SheetCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SheetCache::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    const std::string file = queue_.front();
    queue_.pop_front();
    // Copied under the lock, since decoding runs without it and the main thread may use the table
    // meanwhile.
    const int width = sheets_[file].width, height = sheets_[file].height;
    lock.unlock();
    std::string error;
    ImagePtr image = decode(file, width, height, &error);
    lock.lock();
    Sheet& s = sheets_[file];
    s.decoding = false;
    if (image) {
      // The strong reference in `kept` stops the pixels from being freed when the local pointer
      // goes; the weak one still finds them after a hold has cleared `kept`.
      s.image = image;
      s.kept = std::move(image);
    } else {
      s.failed = true;
      s.error = error;
    }
    decoded_.notify_all();
  }
}

ImagePtr SheetCache::decode(const std::string& file, int width, int height,
                            std::string* error) const {
  std::optional<Image> image = TextureCache::decodeFile(file, error);
  if (!image) return nullptr;
  if (image->width != width || image->height != height) {
    if (error)
      *error = "atlas " + file + " is " + std::to_string(image->width) + " x " +
               std::to_string(image->height) + ", but its frame list says " +
               std::to_string(width) + " x " + std::to_string(height) + "; its frames are left out";
    return nullptr;
  }
  return ImagePtr(new Image(std::move(*image)), deleteSheetPixels);
}

void SheetCache::add(const std::string& file, int width, int height) {
  {
    std::lock_guard lock(mutex_);
    Sheet& s = sheets_[file];
    // A new entry is 0 x 0 and so differs as well. A changed size also clears `failed`, which lets
    // the next take try again.
    if (s.width != width || s.height != height) {  // new, or another texture under that name
      s.image.reset();
      s.kept.reset();
      s.failed = false;
    }
    s.width = width;
    s.height = height;
    // The entry is already inserted, so the first sheet gets 1 and the second 2; 0 means not yet
    // numbered.
    if (s.order == 0) s.order = sheets_.size();
  }
}

bool SheetCache::has(const std::string& file) const {
  std::lock_guard lock(mutex_);
  return sheets_.count(file) != 0;
}

ImagePtr SheetCache::take(const std::string& file, const std::string* lateFrame) {
  std::unique_lock lock(mutex_);
  auto it = sheets_.find(file);
  if (it == sheets_.end()) return nullptr;
  Sheet& s = it->second;
  // Waits for a queued or running prefetch rather than decoding the same sheet twice.
  decoded_.wait(lock, [&] { return !s.decoding; });
  if (!s.error.empty()) {  // the worker's failure, said here on the main thread
    warn("%s", s.error.c_str());
    s.error.clear();
  }
  if (s.failed) return nullptr;
  if (s.kept) return s.kept;
  if (ImagePtr alive = s.image.lock()) return alive;

  const int width = s.width, height = s.height;
  lock.unlock();
  std::string error;
  ImagePtr image = decode(file, width, height, &error);
  lock.lock();
  Sheet& again = sheets_[file];
  if (!image) {
    again.failed = true;
    warn("%s", error.c_str());
    return nullptr;
  }
  // Only a weak reference is stored: if the caller drops the result, the next take decodes again.
  again.image = image;
  if (lateFrame) {
    ++lateDecodes_;
    trace("sheet %s decoded late, for \"%s\"", file.c_str(), lateFrame->c_str());
  } else {
    trace("sheet %s decoded", file.c_str());
  }
  return image;
}

ImagePtr SheetCache::pixels(const std::string& file, const std::string& frame) {
  return take(file, &frame);
}

void SheetCache::prefetch(std::vector<std::string> files) {
  std::lock_guard lock(mutex_);
  bool any = false;
  for (const std::string& f : files) {
    auto it = sheets_.find(f);
    if (it == sheets_.end()) continue;
    Sheet& s = it->second;
    // `decoding` is set at queueing, so a name listed twice is queued once.
    if (s.failed || s.decoding || s.kept || !s.image.expired()) continue;
    s.decoding = true;
    queue_.push_back(f);
    trace("sheet %s prefetch", f.c_str());
    any = true;
  }
  if (!any) return;
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  queued_.notify_one();
}

std::vector<ImagePtr> SheetCache::hold(std::span<const std::string> files) {
  std::vector<ImagePtr> held;
  held.reserve(files.size());
  for (const std::string& f : files) held.push_back(take(f, nullptr));
  std::vector<ImagePtr> letGo;  // released outside the lock
  {
    std::unique_lock lock(mutex_);
    // Waits for the whole queue, even sheets not in `files`, so no prefetch finishes after the
    // sweep and stays pinned.
    decoded_.wait(lock, [&] { return queue_.empty() && !anyDecoding(); });
    // With A and B prefetched and only A asked for, both move to letGo; A lives on through `held`,
    // and B is freed on return.
    for (auto& [name, s] : sheets_)
      if (s.kept) letGo.push_back(std::move(s.kept));
  }
  return held;
}

bool SheetCache::anyDecoding() const {
  for (const auto& [name, s] : sheets_)
    if (s.decoding) return true;
  return false;
}

std::vector<std::string> SheetCache::decodedNames() const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const auto& [name, s] : sheets_)
    if (s.kept || !s.image.expired()) found.emplace_back(s.order, name);
  // The table has no order of its own; pairs sort by registration number first.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

std::size_t SheetCache::decodedBytes() const {
  std::lock_guard lock(mutex_);
  std::size_t bytes = 0;
  // Uses the registered size, which decode has checked against the picture: 1024 x 1024 counts
  // 4194304 bytes.
  for (const auto& [name, s] : sheets_)
    if (s.kept || !s.image.expired()) bytes += std::size_t(s.width) * s.height * 4;
  return bytes;
}

void SheetCache::removeAll() {
  std::vector<ImagePtr> letGo;
  {
    std::unique_lock lock(mutex_);
    // The worker looks its sheet up by name after decoding, so clearing the table earlier would
    // make it create an unregistered entry.
    decoded_.wait(lock, [&] { return queue_.empty() && !anyDecoding(); });
    for (auto& [name, s] : sheets_)
      if (s.kept) letGo.push_back(std::move(s.kept));
    sheets_.clear();
    lateDecodes_ = 0;
  }
}

}  // namespace eng
