// Checks the output of the asset build against its own catalogue listing: every frame sits in
// its atlas with its untrimmed size, the atlases open with the build's key and keep their frames
// apart, every file the catalogue names exists and decodes, and the whole stays within budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/atlas_pixels.h"
#include "resources/atlas_container.h"
#include "resources/frame_list.h"
#include "resources/plist.h"
#include "resources/png.h"

#if __has_include("atlas_key.h")
#include "atlas_key.h"
#define QM_HAVE_ATLAS_KEY 1
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kSheets = 10;
constexpr int kPadding = 2;

struct Entry {
  std::string name, kind;
  int sheet = -1;             // the atlas of a frame; -1 ("-" in the listing) for everything else
  int width = 0, height = 0;  // images and frames
  std::string edges = "-";    // the frame edges the drawing may run into: some of "LRTB", or "-"
};

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<uint8_t> readBytes(const fs::path& p) {
  std::string t = readText(p);
  return {t.begin(), t.end()};
}

std::string sheetFile(int sheet, const char* ext) {
  return "QuillmereSheet-" + std::to_string(sheet) + ext;
}

// Everything the build wrote, read once for all tests.
struct Output {
  fs::path dir = QM_ASSETS_DIR;
  std::vector<Entry> entries;
  std::vector<eng::FrameList> lists;
  std::vector<std::string> problems;  // anything that could not be read at all

  Output() {
    std::istringstream tsv(readText(dir / "catalogue.tsv"));
    std::string line;
    if (!std::getline(tsv, line) || !line.starts_with("name\tkind\tsheet\tsize")) {
      problems.push_back("catalogue.tsv is missing or has no header");
    }
    while (std::getline(tsv, line)) {
      std::vector<std::string> f;
      std::stringstream ls(line);
      for (std::string part; std::getline(ls, part, '\t');) f.push_back(part);
      if (f.size() < 4) {
        problems.push_back("catalogue.tsv: short line \"" + line + "\"");
        continue;
      }
      Entry e{f[0], f[1], f[2] == "-" ? -1 : std::stoi(f[2])};
      if (f.size() > 4) e.edges = f[4];
      if (e.kind == "frame" || e.kind == "image" || e.kind == "frame+image")
        std::sscanf(f[3].c_str(), "%dx%d", &e.width, &e.height);
      entries.push_back(e);
    }
    for (int s = 0; s < kSheets; ++s) {
      std::string err;
      auto list = eng::parseFrameList(readText(dir / sheetFile(s, ".plist")), &err);
      if (!list) problems.push_back(sheetFile(s, ".plist") + ": " + err);
      lists.push_back(list.value_or(eng::FrameList{}));
    }
  }
};

const Output& output() {
  static const Output o;
  return o;
}

class AssetBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& p : output().problems) ADD_FAILURE() << p;
    if (!output().problems.empty()) GTEST_SKIP() << "the asset build output is unreadable";
  }
};

TEST_F(AssetBuild, EveryCatalogueFrameIsInItsOwnSheetWithItsUntrimmedSize) {
  std::map<std::string, const Entry*> frames;
  for (const Entry& e : output().entries)
    if (e.kind.starts_with("frame")) frames[e.name] = &e;

  std::set<std::string> listed;
  for (int s = 0; s < kSheets; ++s) {
    const eng::FrameList& list = output().lists[s];
    EXPECT_EQ(list.format, 2) << sheetFile(s, ".plist");
    EXPECT_EQ(list.textureFileName, sheetFile(s, ".pvr.ccz"));
    for (const eng::FrameEntry& f : list.frames) {
      auto it = frames.find(f.name);
      if (it == frames.end()) {
        ADD_FAILURE() << sheetFile(s, ".plist") << " has \"" << f.name
                      << "\", which the catalogue does not list as a frame";
        continue;
      }
      EXPECT_TRUE(listed.insert(f.name).second) << "\"" << f.name << "\" is in two frame lists";
      EXPECT_EQ(it->second->sheet, s) << f.name;
      EXPECT_EQ(f.sourceSize, eng::Size(float(it->second->width), float(it->second->height)))
          << f.name;
    }
  }
  for (const auto& [name, e] : frames)
    EXPECT_TRUE(listed.count(name))
        << "\"" << name << "\" (sheet " << e->sheet << ") is in no frame list";
}

// Reads the atlases with the key the build sealed them with and checks every placement: inside
// the texture, trimmed tightly, offset consistent with the trimmed rectangle, and a padding ring
// that is either the picture's own edge repeated or transparent, never a neighbour's pixels.
TEST_F(AssetBuild, AtlasesOpenWithTheBuildKeyAndKeepFramesApart) {
#ifndef QM_HAVE_ATLAS_KEY
  GTEST_SKIP() << "atlas_key.h is not on the include path";
#else
  const eng::AtlasKey key{{kAtlasKeyWord0, kAtlasKeyWord1, kAtlasKeyWord2, kAtlasKeyWord3}};
  for (int s = 0; s < kSheets; ++s) {
    SCOPED_TRACE(sheetFile(s, ".pvr.ccz"));
    std::string err;
    std::vector<uint8_t> bytes = readBytes(output().dir / sheetFile(s, ".pvr.ccz"));
    auto img = eng::openAtlas(bytes, key, &err, sheetFile(s, ".pvr.ccz"));
    ASSERT_TRUE(img) << err;
    const eng::FrameList& list = output().lists[s];
    EXPECT_EQ(list.textureSize, eng::Size(float(img->width), float(img->height)));
    EXPECT_LE(img->width, 4096);
    EXPECT_LE(img->height, 4096);

    auto transparent = [&](int x, int y) { return eng::Image::alpha(img->at(x, y)) == 0; };
    std::vector<eng::RectI> taken;
    int right = 0, bottom = 0;  // how far the frames reach
    long long framePixels = 0;
    for (const eng::FrameEntry& f : list.frames) {
      SCOPED_TRACE(f.name);
      right = std::max(right, f.rect.x + f.rect.w);
      bottom = std::max(bottom, f.rect.y + f.rect.h);
      framePixels += static_cast<long long>(f.rect.w) * f.rect.h;
      const eng::RectI r = f.rect, c = f.sourceColorRect;
      EXPECT_FALSE(f.rotated);
      ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= img->width && r.y + r.h <= img->height);
      EXPECT_EQ(r.w, c.w);
      EXPECT_EQ(r.h, c.h);
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= f.sourceSize.width &&
                  c.y + c.h <= f.sourceSize.height);
      EXPECT_FLOAT_EQ(f.offset.x, c.x + c.w / 2.0f - f.sourceSize.width / 2.0f);
      EXPECT_FLOAT_EQ(f.offset.y, f.sourceSize.height / 2.0f - (c.y + c.h / 2.0f));

      // Padding rings of two frames never overlap.
      const eng::RectI ring{r.x - kPadding, r.y - kPadding, r.w + 2 * kPadding, r.h + 2 * kPadding};
      for (const eng::RectI& o : taken)
        EXPECT_FALSE(ring.x < o.x + o.w && o.x < ring.x + ring.w && ring.y < o.y + o.h &&
                     o.y < ring.y + ring.h);
      taken.push_back(ring);

      if (r.w * r.h == 1) continue;  // an empty picture keeps one transparent pixel
      // Tight trim: each outermost row and column holds a visible pixel.
      auto rowVisible = [&](int y) {
        for (int x = r.x; x < r.x + r.w; ++x)
          if (!transparent(x, y)) return true;
        return false;
      };
      auto colVisible = [&](int x) {
        for (int y = r.y; y < r.y + r.h; ++y)
          if (!transparent(x, y)) return true;
        return false;
      };
      EXPECT_TRUE(rowVisible(r.y) && rowVisible(r.y + r.h - 1) && colVisible(r.x) &&
                  colVisible(r.x + r.w - 1));

      // The ring just outside the left and right edges.
      for (int y = r.y; y < r.y + r.h; ++y) {
        for (auto [outside, inside, edge] :
             {std::tuple{r.x - 1, r.x, c.x == 0},
              std::tuple{r.x + r.w, r.x + r.w - 1, c.x + c.w == int(f.sourceSize.width)}}) {
          if (outside < 0 || outside >= img->width) continue;
          if (edge)
            ASSERT_EQ(img->at(outside, y), img->at(inside, y)) << "edge not extruded at y " << y;
          else
            ASSERT_TRUE(transparent(outside, y)) << "padding not empty at y " << y;
        }
      }
      for (int x = r.x; x < r.x + r.w; ++x) {
        for (auto [outside, inside, edge] :
             {std::tuple{r.y - 1, r.y, c.y == 0},
              std::tuple{r.y + r.h, r.y + r.h - 1, c.y + c.h == int(f.sourceSize.height)}}) {
          if (outside < 0 || outside >= img->height) continue;
          if (edge)
            ASSERT_EQ(img->at(x, outside), img->at(x, inside)) << "edge not extruded at x " << x;
          else
            ASSERT_TRUE(transparent(x, outside)) << "padding not empty at x " << x;
        }
      }
    }
    // Sized to its frames: every texel costs memory while the sheet is decoded. The frames reach
    // the right and bottom edges (their padding may hang outside) and fill most of the texture.
    EXPECT_EQ(right, img->width);
    EXPECT_EQ(bottom, img->height);
    EXPECT_GE(framePixels * 10, static_cast<long long>(img->width) * img->height * 8);
  }
#endif
}

// A drawing whose visible pixels reach an edge of its frame shows cut flat there, unless the
// catalogue says it runs into that edge (a background, a panel that runs off the screen).
TEST_F(AssetBuild, NoDrawingIsCutAtAFrameEdgeTheCatalogueDoesNotLetItRunInto) {
  // Half-covered pixels at the edge already read as a straight cut; fainter ones are the soft
  // rims of glows and shadows.
  constexpr int kVisible = 64;
  for (const auto& p : atlas_pixels::atlases().problems) ADD_FAILURE() << p;
  for (const Entry& e : output().entries) {
    if (e.kind != "frame" && e.kind != "frame+image" && e.kind != "image") continue;
    std::function<int(int, int)> alpha;
    std::optional<eng::Image> file;
    if (e.kind == "image") {
      std::string err;
      file = eng::decodePng(readBytes(output().dir / e.name), &err);
      if (!file) continue;  // reported by EveryFileTheCatalogueNamesExistsAndDecodes
      alpha = [&](int x, int y) { return int(eng::Image::alpha(file->at(x, y))); };
    } else {
      const atlas_pixels::Frame* f = atlas_pixels::frame(e.name);
      if (!f) continue;  // reported by EveryCatalogueFrameIsInItsOwnSheetWithItsUntrimmedSize
      alpha = [f](int x, int y) { return f->alpha(x, y); };
    }
    struct Side {
      char letter;
      const char* name;
      int x0, y0, dx, dy, n;
    };
    const int w = e.width, h = e.height;
    const Side sides[] = {{'L', "left", 0, 0, 0, 1, h},
                          {'R', "right", w - 1, 0, 0, 1, h},
                          {'T', "top", 0, 0, 1, 0, w},
                          {'B', "bottom", 0, h - 1, 1, 0, w}};
    for (const Side& side : sides) {
      if (e.edges.find(side.letter) != std::string::npos) continue;
      int visible = 0;
      for (int i = 0; i < side.n; ++i)
        visible += alpha(side.x0 + i * side.dx, side.y0 + i * side.dy) >= kVisible;
      EXPECT_EQ(visible, 0) << e.name << " (" << w << " x " << h << ") is cut at its " << side.name
                            << " edge: " << visible << " visible pixels touch it";
    }
  }
}

uint32_t le32(const std::vector<uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
}

TEST_F(AssetBuild, EveryFileTheCatalogueNamesExistsAndDecodes) {
  for (const Entry& e : output().entries) {
    if (e.kind == "frame") continue;  // "frame+image" is also a file
    SCOPED_TRACE(e.name);
    const fs::path p = output().dir / e.name;
    ASSERT_TRUE(fs::is_regular_file(p)) << "the build did not make " << p;
    std::vector<uint8_t> b = readBytes(p);
    if (e.kind.ends_with("image")) {
      std::string err;
      auto img = eng::decodePng(b, &err);
      ASSERT_TRUE(img) << err;
      EXPECT_EQ(img->width, e.width);
      EXPECT_EQ(img->height, e.height);
    } else if (e.name.ends_with(".wav")) {
      ASSERT_GE(b.size(), 46u);
      EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
      EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
      EXPECT_EQ(b[20] | (b[21] << 8), 1) << "not PCM";
      EXPECT_EQ(b[34] | (b[35] << 8), 16) << "not 16-bit";
      EXPECT_EQ(le32(b, 40), b.size() - 44);
    } else if (e.name.ends_with(".mp3")) {
      // An MPEG layer III frame header right at the start (no ID3 tag in front).
      ASSERT_GE(b.size(), 4u);
      EXPECT_EQ(b[0], 0xff);
      EXPECT_EQ(b[1] & 0xe0, 0xe0) << "no frame sync";
      EXPECT_EQ(b[1] & 0x06, 0x02) << "not layer III";
    } else if (e.kind == "particle") {
      std::string err;
      auto plist = eng::parsePlist(std::string(b.begin(), b.end()), &err);
      ASSERT_TRUE(plist) << err;
      EXPECT_TRUE(plist->isDict());
    } else {
      ADD_FAILURE() << "unexpected kind \"" << e.kind << "\"";
    }
  }
}

TEST_F(AssetBuild, AssetsStayWithinBudgetAndHoldNothingUnlisted) {
  std::set<std::string> expected = {"catalogue.tsv", ".stamp"};
  for (const Entry& e : output().entries)
    if (e.kind != "frame") expected.insert(e.name);
  for (int s = 0; s < kSheets; ++s) {
    expected.insert(sheetFile(s, ".plist"));
    expected.insert(sheetFile(s, ".pvr.ccz"));
  }
  std::uintmax_t bytes = 0;
  for (const auto& f : fs::recursive_directory_iterator(output().dir)) {
    if (!f.is_regular_file()) continue;
    bytes += f.file_size();
    EXPECT_TRUE(expected.count(f.path().filename().string()))
        << f.path() << " is not in the catalogue";
  }
  EXPECT_LE(bytes, 30u * 1000 * 1000) << "all assets together";

  long long pixels = 0;
  for (const eng::FrameList& list : output().lists)
    for (const eng::FrameEntry& f : list.frames)
      pixels += static_cast<long long>(f.rect.w) * f.rect.h;
  EXPECT_LE(pixels, 32'000'000) << "trimmed atlas pixels";
}

}  // namespace
