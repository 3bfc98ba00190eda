// The pixels of the built atlas frames, opened once with the build's key, for checks that look at
// what a drawing actually shows (its cut edges, which parts of a tool bar a touch lands on).
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "render/image.h"
#include "resources/atlas_container.h"
#include "resources/frame_list.h"

#if __has_include("atlas_key.h")
#include "atlas_key.h"
#define QM_ATLAS_PIXELS 1
#endif

namespace atlas_pixels {

// One frame as the game sees it: `width` x `height` points, of which the trimmed `colorRect`
// (origin top left) is stored at `rect` in its atlas.
struct Frame {
  const eng::Image* atlas = nullptr;
  eng::RectI rect, colorRect;
  int width = 0, height = 0;

  // Alpha of the untrimmed pixel (x, y), origin top left; 0 in the trimmed-away margin.
  int alpha(int x, int y) const {
    const int ax = x - colorRect.x, ay = y - colorRect.y;
    if (ax < 0 || ay < 0 || ax >= colorRect.w || ay >= colorRect.h) return 0;
    return eng::Image::alpha(atlas->at(rect.x + ax, rect.y + ay));
  }
};

struct Atlases {
  std::vector<eng::Image> images;
  std::map<std::string, Frame> frames;
  std::vector<std::string> problems;  // what could not be opened

  Atlases() {
#ifndef QM_ATLAS_PIXELS
    problems.push_back("atlas_key.h is not on the include path");
#else
    const eng::AtlasKey key{{kAtlasKeyWord0, kAtlasKeyWord1, kAtlasKeyWord2, kAtlasKeyWord3}};
    const std::filesystem::path dir = QM_ASSETS_DIR;
    auto read = [](const std::filesystem::path& p) {
      std::ifstream in(p, std::ios::binary);
      std::ostringstream s;
      s << in.rdbuf();
      return s.str();
    };
    std::vector<eng::FrameList> lists;
    for (int s = 0; s < 10; ++s) {
      const std::string base = "QuillmereSheet-" + std::to_string(s);
      std::string err;
      const std::string bytes = read(dir / (base + ".pvr.ccz"));
      auto img =
          eng::openAtlas(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                         key, &err, base + ".pvr.ccz");
      auto list = eng::parseFrameList(read(dir / (base + ".plist")), &err);
      if (!img || !list) {
        problems.push_back(base + ": " + err);
        images.emplace_back();
        lists.emplace_back();
        continue;
      }
      images.push_back(std::move(*img));
      lists.push_back(std::move(*list));
    }
    // The images no longer move once all are in.
    for (std::size_t s = 0; s < lists.size(); ++s)
      for (const eng::FrameEntry& f : lists[s].frames)
        frames[f.name] = {&images[s], f.rect, f.sourceColorRect, int(f.sourceSize.width),
                          int(f.sourceSize.height)};
#endif
  }
};

inline const Atlases& atlases() {
  static const Atlases a;
  return a;
}

// The frame of that name, or nullptr when no atlas lists it.
inline const Frame* frame(const std::string& name) {
  auto it = atlases().frames.find(name);
  return it == atlases().frames.end() ? nullptr : &it->second;
}

}  // namespace atlas_pixels
