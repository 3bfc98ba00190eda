// The frame and image sizes that the asset build lists in catalogue.tsv (name, kind, sheet,
// "WxH", ...), read once for the layout checks that put frames where the screens put them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace catalogue_reader {

struct Size {
  double w = 0, h = 0;
};

// Name -> size of every listed entry that has one, or of the atlas frames only.
inline std::map<std::string, Size> read(bool framesOnly) {
  std::map<std::string, Size> m;
  std::ifstream in(std::filesystem::path(QM_ASSETS_DIR) / "catalogue.tsv");
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream ls(line);
    for (std::string part; std::getline(ls, part, '\t');) f.push_back(part);
    int w = 0, h = 0;
    if (f.size() >= 4 && (!framesOnly || f[1].starts_with("frame")) &&
        std::sscanf(f[3].c_str(), "%dx%d", &w, &h) == 2)
      m[f[0]] = {double(w), double(h)};
  }
  return m;
}

// Atlas frames and loose image files.
inline const std::map<std::string, Size>& assetSizes() {
  static const std::map<std::string, Size> sizes = read(false);
  return sizes;
}

// Atlas frames only.
inline const std::map<std::string, Size>& frameSizes() {
  static const std::map<std::string, Size> sizes = read(true);
  return sizes;
}

}  // namespace catalogue_reader
