/*
 * Swaps the drawing of a catalogue entry for a PNG whose file name equals the entry's name.
 * applyOverrides takes the files one by one: load decodes the picture, its size and then its edges
 * (cutEdges) are checked, and painter wraps the pixels in a new draw function. A file that fails a
 * check adds a problem and is skipped, so one run can report several bad files. The catalogue is
 * changed in place as the loop goes, so good files are already applied when problems come back.
 */
#include "overrides.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace assetgen {
namespace {

// A picture's premultiplied ARGB32 pixels (cairo's own layout), shared by the draw function.
struct Picture {
  int width = 0, height = 0, stride = 0;
  std::vector<unsigned char> data;
  // x and y must lie inside the picture; nothing here checks them. Cairo stores each pixel as a
  // native-endian 32-bit word with alpha in the top byte, so 0x80402010 gives 128.
  int alpha(int x, int y) const {
    uint32_t p;
    std::memcpy(&p, data.data() + static_cast<std::size_t>(y) * stride + 4 * x, 4);
    return int(p >> 24);
  }
};

// Reads a PNG through cairo into ARGB32 (a PNG without alpha comes in opaque). Empty `error`
// on success.
Picture load(const fs::path& path, std::string& error) {
  Picture pic;
  cairo_surface_t* src = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    // An error surface still has to be destroyed. The picture returned here is 0 x 0 with no data,
    // so callers must look at `error` before using it.
    error = std::string("cannot be read as a PNG: ") +
            cairo_status_to_string(cairo_surface_status(src));
    cairo_surface_destroy(src);
    return pic;
  }
  pic.width = cairo_image_surface_get_width(src);
  pic.height = cairo_image_surface_get_height(src);
  // Cairo may load a PNG in another pixel format, so it is repainted into ARGB32, the layout that
  // alpha() and painter() assume.
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pic.width, pic.height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixels are read directly.
  cairo_surface_flush(argb);
  pic.stride = cairo_image_surface_get_stride(argb);
  const unsigned char* d = cairo_image_surface_get_data(argb);
  // The pixels belong to the surface, so they are copied out before it is destroyed. Rows are
  // `stride` bytes apart, which may include padding.
  pic.data.assign(d, d + static_cast<std::size_t>(pic.stride) * pic.height);
  cairo_surface_destroy(argb);
  cairo_surface_destroy(src);
  return pic;
}

// The frame edges that visible pixels of the picture touch although the entry keeps clear of
// them, as "left edge (12 pixels)" phrases.
std::vector<std::string> cutEdges(const Picture& p, int bleed) {
  // A walk along one edge: n pixels from (x0, y0) in steps of (dx, dy). For a 200 x 100 picture
  // the right edge runs from (199, 0) to (199, 99). A corner pixel counts for both of its edges.
  struct Side {
    int flag;
    const char* name;
    int x0, y0, dx, dy, n;
  };
  const int w = p.width, h = p.height;
  const Side sides[] = {{kBleedLeft, "left", 0, 0, 0, 1, h},
                        {kBleedRight, "right", w - 1, 0, 0, 1, h},
                        {kBleedTop, "top", 0, 0, 1, 0, w},
                        {kBleedBottom, "bottom", 0, h - 1, 1, 0, w}};
  std::vector<std::string> cut;
  for (const Side& s : sides) {
    if (bleed & s.flag) continue;
    int visible = 0;
    for (int i = 0; i < s.n; ++i)
      visible += p.alpha(s.x0 + i * s.dx, s.y0 + i * s.dy) >= kVisibleAlpha;
    if (visible > 0)
      cut.push_back(std::string(s.name) + " edge (" + std::to_string(visible) + " pixels)");
  }
  return cut;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string s;
  // Three parts read "a, b and c"; a single part stands alone.
  for (std::size_t i = 0; i < parts.size(); ++i)
    s += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return s;
}

// Paints the picture over the whole frame, whatever transform the drawing code would set up.
std::function<void(cairo_t*)> painter(std::shared_ptr<const Picture> pic) {
  // The lambda shares ownership of the picture, so the pixels live on after applyOverrides
  // returns.
  return [pic](cairo_t* cr) {
    std::vector<unsigned char> copy = pic->data;  // cairo wants writable pixels
    // The surface borrows the memory of `copy`, so it must be released before `copy` goes out of
    // scope: cairo_restore drops it as the source, then the destroy below gives up this function's
    // reference.
    cairo_surface_t* s = cairo_image_surface_create_for_data(copy.data(), CAIRO_FORMAT_ARGB32,
                                                             pic->width, pic->height, pic->stride);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  };
}

}  // namespace

std::vector<std::string> applyOverrides(Catalogue& cat, const std::string& dir, int* replaced) {
  std::vector<std::string> problems;
  if (replaced) *replaced = 0;
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return problems;
  std::map<std::string, Art*> byName;
  // These pointers hold only while no entry is added to or removed from cat.art.
  for (Art& a : cat.art) byName[a.name] = &a;

  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting keeps the problems in a stable order.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    const std::string file = path.filename().string();
    if (file.starts_with(".") || file.starts_with("README")) continue;
    const std::string shown = (fs::path(dir).filename() / file).string();
    if (path.extension() != ".png") {
      problems.push_back(shown + ": only PNG pictures replace drawings");
      continue;
    }
    // The whole file name is the key, extension included.
    auto it = byName.find(file);
    if (it == byName.end()) {
      problems.push_back(shown + ": no frame or image of the catalogue has this name");
      continue;
    }
    Art& art = *it->second;
    std::string error;
    auto pic = std::make_shared<Picture>(load(path, error));
    if (!error.empty()) {
      problems.push_back(shown + ": " + error);
      continue;
    }
    if (pic->width != art.width || pic->height != art.height) {
      problems.push_back(shown + ": is " + std::to_string(pic->width) + " x " +
                         std::to_string(pic->height) + " pixels, but the frame is " +
                         std::to_string(art.width) + " x " + std::to_string(art.height) +
                         " (the screens' hit areas come from that size)");
      continue;
    }
    if (std::vector<std::string> cut = cutEdges(*pic, art.bleed); !cut.empty()) {
      problems.push_back(shown + ": visible pixels touch its " + joined(cut) +
                         ", which the frame keeps clear (it would show cut flat there); leave "
                         "a transparent border");
      continue;
    }
    art.draw = painter(std::move(pic));
    art.note += " Replaced by the picture " + shown + ".";
    if (replaced) ++*replaced;
  }
  return problems;
}

}  // namespace assetgen
