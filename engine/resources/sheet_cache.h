// Atlas textures ("sheets") whose pixels are decoded only while something uses them. Start-up
// registers every sheet with its frame list, which is small, so every frame name resolves from
// the start; a sheet's pixels, four bytes a texel and most of the game's memory, are decoded when
// a screen asks for them and given back when the last sprite and the last hold let go of them.
// Main thread only, except that prefetch() decodes on a worker thread of its own.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "render/image.h"

namespace eng {

class SheetCache {
 public:
  static SheetCache& instance();
  ~SheetCache();

  // Registers a texture file (a name in the assets directory) without decoding it; `width` x
  // `height` is the size its frame list gives. Registering a name again keeps its pixels.
  void add(const std::string& file, int width, int height);
  bool has(const std::string& file) const;

  // The pixels of a registered sheet: the decoded ones while anything holds them, else decoded
  // now on the calling thread (a late decode: the screen did not ask for the sheet). Null when
  // the file cannot be opened or is not the size its frame list gives: one warning naming the
  // file, and later calls give null at once. `frame` names the frame that asked, for the trace
  // line of a late decode.
  ImagePtr pixels(const std::string& file, const std::string& frame = "");

  // Queues the named sheets that are not decoded for the worker thread (never waits); they stay
  // decoded until the next hold() has taken them. For the wait before a screen change, so the
  // next screen finds its sheets ready.
  void prefetch(std::vector<std::string> files);

  // The pixels of the named sheets, decoding now those neither decoded nor being prefetched
  // (those it waits for). Whoever keeps the result keeps them decoded. Prefetched sheets that
  // nobody took are let go (once the worker is done). Null entries for sheets that cannot be opened
  // (warned once).
  std::vector<ImagePtr> hold(std::span<const std::string> files);

  // Start-up decodes every sheet and keeps it (SpriteFrameCache::addSheetFromFiles then registers
  // through the TextureCache, as the game did before it decoded sheets per screen): the
  // baseline of the memory benchmark.
  void setKeepAll(bool on) { keepAll_ = on; }
  bool keepsAll() const { return keepAll_; }

  // What is decoded now (names in registration order), its bytes, and the late decodes so far.
  std::vector<std::string> decodedNames() const;
  std::size_t decodedBytes() const;
  int lateDecodes() const { return lateDecodes_; }

  // Forgets every sheet (pixels still in use stay alive with their users) and the counts.
  void removeAll();

 private:
  struct Sheet {
    int width = 0, height = 0;
    std::weak_ptr<const Image> image;
    ImagePtr kept;          // prefetched, not yet taken by a hold
    bool failed = false;    // reported; later asks give null at once
    bool decoding = false;  // the prefetch worker is on it
    std::string error;      // from the worker, reported on the main thread
    std::size_t order = 0;
  };

  SheetCache() = default;
  ImagePtr take(const std::string& file, const std::string* lateFrame);
  ImagePtr decode(const std::string& file, int width, int height, std::string* error) const;
  void work();
  bool anyDecoding() const;  // with the lock held

  mutable std::mutex mutex_;
  std::condition_variable decoded_;  // a queued sheet is done
  std::condition_variable queued_;   // the worker has something to do, or must stop
  std::unordered_map<std::string, Sheet> sheets_;
  std::deque<std::string> queue_;
  std::thread worker_;
  bool stopping_ = false;
  bool keepAll_ = false;
  int lateDecodes_ = 0;
};

}  // namespace eng
