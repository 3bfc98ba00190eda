/*
 * Decodes textures and parses frame lists on several threads, then hands the results to the shared
 * caches from the calling thread. A frame list travels as a FrameListResult: readFrameList
 * collects messages without printing them, and registerFrames later prints them and passes the
 * frames to SpriteFrameCache. The single-sheet path can instead register frames by sheet file name
 * and leave the texture undecoded. Workers write to separate slots, and the batch functions fill
 * the caches after the threads have joined, in the order of the input.
 */
#include "resources/atlas_loader.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "base/log.h"
#include "resources/file_locations.h"
#include "resources/frame_list.h"
#include "resources/sheet_cache.h"
#include "resources/sprite_frame_cache.h"
#include "resources/texture_cache.h"

namespace eng {
namespace {

// Carries a parsed list together with its messages, so that a worker can fail quietly and the
// calling thread can warn later, in list order. When `list` is empty, `error` says why.
struct FrameListResult {
  std::optional<FrameList> list;
  std::string file;
  std::string error;
  std::vector<std::string> warnings;
};

// Runs work(i) for i = 0..n-1 on the calling thread and up to threads - 1 helpers.
template <class Work>
void forEachOnThreads(std::size_t n, int threads, Work work) {
  // Threads draw their next index from this counter, so an index runs once however fast each
  // thread is. `work` is shared by them and must bear being called from several threads at once.
  std::atomic<std::size_t> next{0};
  auto run = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < n;) work(i);
  };
  // With n = 5 and threads = 3 this gives two helpers beside the caller; with threads <= 1 it
  // gives none and run() below does everything.
  std::size_t extra = threads > 1 ? std::min<std::size_t>(threads - 1, n) : 0;
  std::vector<std::thread> pool;
  pool.reserve(extra);
  for (std::size_t t = 0; t < extra; ++t) pool.emplace_back(run);
  run();
  // The helpers use `next` and `work` by reference, so they must end before this function returns.
  for (std::thread& t : pool) t.join();
}

FrameListResult readFrameList(const std::string& file) {
  FrameListResult r;
  r.file = file;
  std::string path = assetPath(file);
  std::string why;
  auto bytes = readFile(path, &why);
  if (!bytes) {
    r.error = "cannot load frame list " + file + ": " + why;
    return r;
  }
  std::string_view xml(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  r.list = parseFrameList(xml, &why, &r.warnings);
  if (!r.list) r.error = "cannot load frame list " + path + ": " + why;
  for (std::string& w : r.warnings) w = "frame list " + path + ": " + w;
  return r;
}

std::size_t registerFrames(const FrameListResult& r, const ImagePtr& texture) {
  for (const std::string& w : r.warnings) warn("%s", w.c_str());
  if (!r.list) {
    warn("%s", r.error.c_str());
    return 0;
  }
  return SpriteFrameCache::instance().addFrames(*r.list, texture, r.file);
}

}  // namespace

std::size_t SpriteFrameCache::addFrames(const FrameList& list, const ImagePtr& texture,
                                        const std::string& sheet) {
  // Without a texture the size goes in as 0 x 0, which switches the bounds check off.
  return texture ? addFramesSized(list, texture, texture->width, texture->height, "", sheet)
                 : addFramesSized(list, nullptr, 0, 0, "", sheet);
}

// Frames of `texture`, or of the undecoded sheet `sheetFile`, of width x height (0: unknown).
std::size_t SpriteFrameCache::addFramesSized(const FrameList& list, const ImagePtr& texture,
                                             int width, int height, const std::string& sheetFile,
                                             const std::string& listFile) {
  std::size_t n = 0;
  for (const FrameEntry& f : list.frames) {
    // In a texture 512 wide, a frame at x = 500 with w = 20 ends at 520 and is left out; at x =
    // 492 it ends at 512 and stays.
    if (width > 0 && (f.rect.x < 0 || f.rect.y < 0 || f.rect.x + f.rect.w > width ||
                      f.rect.y + f.rect.h > height)) {
      warn(
          "frame list %s: frame \"%s\": rectangle {{%d,%d},{%d,%d}} lies outside its %d x %d "
          "texture; left out",
          listFile.c_str(), f.name.c_str(), f.rect.x, f.rect.y, f.rect.w, f.rect.h, width, height);
      continue;
    }
    SpriteFrame frame;
    frame.texture = texture;
    frame.sheet = sheetFile;
    frame.rect = f.rect;
    frame.rotated = f.rotated;
    frame.offset = f.offset;
    frame.originalSize = f.sourceSize;
    add(f.name, frame);
    // Aliases share the frame's data and do not add to the returned count.
    for (const std::string& alias : f.aliases) add(alias, frame);
    ++n;
  }
  return n;
}

std::size_t SpriteFrameCache::addFramesFromFiles(const std::string& textureFile,
                                                 const std::string& plistFile) {
  ImagePtr texture = TextureCache::instance().load(textureFile);
  return registerFrames(readFrameList(plistFile), texture);
}

std::size_t SpriteFrameCache::addSheetFromFiles(const std::string& textureFile,
                                                const std::string& plistFile) {
  FrameListResult r = readFrameList(plistFile);
  const int width = r.list ? static_cast<int>(r.list->textureSize.width) : 0;
  const int height = r.list ? static_cast<int>(r.list->textureSize.height) : 0;
  if (!r.list) return registerFrames(r, nullptr);  // no frames: the texture is never needed
  // Deferred decoding relies on the size the list states, so a list without one has its texture
  // loaded at once.
  if (width <= 0 || height <= 0 || SheetCache::instance().keepsAll())
    return registerFrames(r, TextureCache::instance().load(textureFile));
  for (const std::string& w : r.warnings) warn("%s", w.c_str());
  SheetCache::instance().add(textureFile, width, height);
  return addFramesSized(*r.list, nullptr, width, height, textureFile, r.file);
}

int loadAtlases(std::span<const AtlasFiles> atlases, int threads) {
  struct Job {
    std::optional<Image> image;
    std::string imageError;
    FrameListResult frames;
  };
  std::vector<Job> jobs(atlases.size());
  // `jobs` already has its final size and slot i is touched by one thread, so the results need no
  // lock.
  forEachOnThreads(jobs.size(), threads, [&](std::size_t i) {
    jobs[i].image = TextureCache::decodeFile(atlases[i].texture, &jobs[i].imageError);
    jobs[i].frames = readFrameList(atlases[i].frameList);
  });

  int complete = 0;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    Job& job = jobs[i];
    ImagePtr texture;
    if (job.image) {
      texture = std::make_shared<const Image>(std::move(*job.image));
      TextureCache::instance().add(atlases[i].texture, texture);
    } else {
      warn("%s", job.imageError.c_str());
    }
    // Frames are registered even if their texture failed; they then hold a null texture and the
    // atlas is not counted as complete.
    registerFrames(job.frames, texture);
    if (texture && job.frames.list) ++complete;
  }
  return complete;
}

void prefetchTextures(std::span<const std::string> files, int threads) {
  std::vector<std::optional<Image>> images(files.size());
  // While the threads run the cache is only searched; adding waits until they have joined. A name
  // listed twice and not yet cached is decoded twice.
  forEachOnThreads(files.size(), threads, [&](std::size_t i) {
    if (TextureCache::instance().find(files[i])) return;  // already open
    std::string ignored;                                  // reported by the load that follows
    images[i] = TextureCache::decodeFile(files[i], &ignored);
  });
  for (std::size_t i = 0; i < files.size(); ++i)
    if (images[i])
      TextureCache::instance().add(files[i], std::make_shared<const Image>(std::move(*images[i])));
}

}  // namespace eng
