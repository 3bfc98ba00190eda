// Frame lists: whatever reads must write back to a list that reads the same, and every frame
// registered against a texture lies inside it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "resources/frame_list.h"
#include "resources/sprite_frame_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // Runs on the first input only; the empty sink stays installed for later ones.
  static const bool quiet = [] {
    eng::setLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::vector<std::string> warnings;
  auto list = eng::parseFrameList(text, &error, &warnings);
  if (!list) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  // No warnings are collected on this second read. The comparison goes by position, so the writer
  // must keep the order of the frames as well as their number.
  auto again = eng::parseFrameList(eng::writeFrameList(*list), &error);
  if (!again || again->frames.size() != list->frames.size()) __builtin_trap();
  for (std::size_t i = 0; i < list->frames.size(); ++i) {
    const eng::FrameEntry &a = list->frames[i], &b = again->frames[i];
    if (a.name != b.name || !(a.rect == b.rect) || a.rotated != b.rotated) __builtin_trap();
  }

  static const auto texture = std::make_shared<const eng::Image>(256, 128);
  auto& cache = eng::SpriteFrameCache::instance();
  // The cache outlives the call, so without this a frame from an earlier input could be found
  // under the same name.
  cache.removeAll();
  cache.addFrames(*list, texture, "fuzz.plist");
  for (const eng::FrameEntry& f : list->frames) {
    const eng::SpriteFrame* s = cache.find(f.name);
    if (!s) continue;
    const eng::RectI& r = s->rect;
    // The bounds repeat the 256 by 128 of the texture above and must change with it. A frame may
    // touch the edge: x 246 with width 10 passes, x 247 traps.
    if (r.x < 0 || r.y < 0 || r.w < 0 || r.h < 0 || r.x + r.w > 256 || r.y + r.h > 128)
      __builtin_trap();
  }
  return 0;
}
