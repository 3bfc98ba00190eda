// Shared bits of the resource tests: a temporary assets directory and small test images.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "render/image.h"
#include "resources/file_locations.h"
#include "resources/png.h"

namespace eng::test {

// A fresh directory used as the assets directory while the object lives.
class TempAssetsDir {
 public:
  TempAssetsDir() {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("qm-resources-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(dir_);
    previous_ = assetsDir();
    setAssetsDir(dir_.string());
  }
  ~TempAssetsDir() {
    setAssetsDir(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempAssetsDir(const TempAssetsDir&) = delete;
  TempAssetsDir& operator=(const TempAssetsDir&) = delete;

  std::string path(std::string_view name) const { return (dir_ / name).string(); }
  void write(std::string_view name, std::string_view text) const {
    writeFile(path(name), {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
  void write(std::string_view name, std::span<const uint8_t> bytes) const {
    writeFile(path(name), bytes);
  }

 private:
  std::filesystem::path dir_;
  std::string previous_;
};

// A premultiplied image with every alpha level and colours that differ per pixel.
inline Image patternImage(int w, int h, uint32_t seed = 0) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t i = static_cast<uint32_t>(y * w + x) + seed;
      img.at(x, y) = premultiplyPixel(
          Image::pack(static_cast<uint8_t>(i * 7), static_cast<uint8_t>(i * 13 + y),
                      static_cast<uint8_t>(x * 29), static_cast<uint8_t>(i * 3 + 1)));
    }
  return img;
}

}  // namespace eng::test
