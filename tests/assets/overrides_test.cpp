// Pictures in the asset build's overrides folder replace the drawings of their names only when
// they fit the frame: its size, and visible pixels only on the edges it runs into. Every other
// picture is refused with a message naming the file, and its entry keeps its drawing.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "overrides.h"

namespace fs = std::filesystem;
using assetgen::Art;
using assetgen::Catalogue;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/qm-overrides-XXXXXX";
    path = mkdtemp(tmpl);
    fs::create_directories(path / "overrides");
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path dir() const { return path / "overrides"; }
};

// A w x h picture of a blue square inset by `inset` pixels (0: it fills the picture).
void writePicture(const fs::path& file, int w, int h, int inset) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.1, 0.3, 0.9);
  cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
  cairo_fill(cr);
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(s, file.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(s);
}

// The pixel (x, y) of the entry's drawing made the way the build makes it (a y-up transform the
// picture must not care about), as 0xAARRGGBB.
uint32_t drawnPixel(const Art& art, int x, int y) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
  cairo_t* cr = cairo_create(s);
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1, 0, 0, -1, 17, art.height + 5.0);
  cairo_set_matrix(cr, &m);
  art.draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  uint32_t p;
  std::memcpy(&p, cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + 4 * x,
              4);
  cairo_surface_destroy(s);
  return p;
}

Art entry(const char* name, int w, int h, int bleed = 0) {
  Art a;
  a.name = name;
  a.width = w;
  a.height = h;
  a.bleed = bleed;
  a.draw = [](cairo_t* cr) {  // the drawing: nothing, so a kept drawing reads transparent
    cairo_new_path(cr);
  };
  return a;
}

TEST(AssetOverrides, APictureThatFitsReplacesTheDrawingOfItsName) {
  TempDir t;
  writePicture(t.dir() / "MS_play.png", 40, 30, 3);
  writePicture(t.dir() / "Back_panel.png", 50, 20, 0);  // fills the frame, which bleeds all round
  std::ofstream(t.dir() / "README.md") << "notes for the illustrator\n";
  Catalogue cat;
  cat.art = {entry("MS_play.png", 40, 30), entry("Back_panel.png", 50, 20, assetgen::kBleedAll),
             entry("next.png", 40, 30)};
  int replaced = 0;
  EXPECT_TRUE(assetgen::applyOverrides(cat, t.dir().string(), &replaced).empty());
  EXPECT_EQ(replaced, 2);
  EXPECT_EQ(drawnPixel(cat.art[0], 20, 15) >> 24, 0xffu) << "the picture's middle is drawn";
  EXPECT_EQ(drawnPixel(cat.art[0], 1, 1), 0u) << "and its transparent border kept";
  EXPECT_EQ(drawnPixel(cat.art[1], 0, 0) >> 24, 0xffu);
  EXPECT_EQ(drawnPixel(cat.art[2], 20, 15), 0u) << "next.png has no picture and keeps its drawing";
}

TEST(AssetOverrides, APictureThatDoesNotFitIsRefusedNamingTheFile) {
  struct Case {
    const char* what;
    int w, h, inset, bleed;
    const char* file;  // written as a picture unless it ends in ".svg" or is "junk.png"
    const char* message;
  } cases[] = {
      {"wrong size", 41, 30, 3, 0, "MS_play.png",
       "overrides/MS_play.png: is 41 x 30 pixels, but the frame is 40 x 30"},
      {"cut at every edge", 40, 30, 0, 0, "MS_play.png",
       "overrides/MS_play.png: visible pixels touch its left edge (30 pixels), right edge (30 "
       "pixels), top edge (40 pixels) and bottom edge (40 pixels), which the frame keeps clear"},
      {"cut where the frame does not bleed", 40, 30, 0, assetgen::kBleedAll & ~assetgen::kBleedTop,
       "MS_play.png", "overrides/MS_play.png: visible pixels touch its top edge (40 pixels),"},
      {"no such frame", 40, 30, 3, 0, "MS_plya.png",
       "overrides/MS_plya.png: no frame or image of the catalogue has this name"},
      {"not a PNG inside", 40, 30, 3, 0, "junk.png", "overrides/junk.png: cannot be read as a PNG"},
      {"not a PNG at all", 40, 30, 3, 0, "MS_play.svg",
       "overrides/MS_play.svg: only PNG pictures replace drawings"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir t;
    const std::string file = c.file;
    if (file == "junk.png" || file.ends_with(".svg"))
      std::ofstream(t.dir() / file) << "<svg/> or anything else that is not a PNG";
    else
      writePicture(t.dir() / file, c.w, c.h, c.inset);
    Catalogue cat;
    cat.art = {entry("MS_play.png", 40, 30, c.bleed), entry("junk.png", 40, 30)};
    int replaced = -1;
    std::vector<std::string> problems = assetgen::applyOverrides(cat, t.dir().string(), &replaced);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with(c.message)) << problems[0];
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(drawnPixel(cat.art[0], 20, 15), 0u) << "the entry keeps its drawing";
  }
}

TEST(AssetOverrides, AMissingFolderHoldsNoPictures) {
  Catalogue cat;
  cat.art = {entry("MS_play.png", 40, 30)};
  int replaced = -1;
  EXPECT_TRUE(assetgen::applyOverrides(cat, "/nonexistent/overrides", &replaced).empty());
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(assetgen::applyOverrides(cat, "", &replaced).empty());
}

}  // namespace
