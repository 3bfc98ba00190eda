// Pictures an illustrator made in a drawing program, in place of the drawn ones: a PNG in the
// overrides folder named after a frame or image of the catalogue ("MS_play.png") replaces that
// entry's drawing. It must have the entry's untrimmed size, and it is held to the same edges as
// the drawing: visible pixels may touch only the frame edges the entry runs into.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"

namespace assetgen {

// A pixel at least this opaque on a frame edge shows the picture cut flat there (fainter ones
// are the soft rims of glows and shadows). The asset tests use the same measure.
inline constexpr int kVisibleAlpha = 64;

// Replaces the drawing of every entry that has a PNG of its name in `dir`. Returns the problems,
// each naming the file and what is wrong with it (wrong size, a cut edge, no such entry, not a
// PNG); the entries of faulty files keep their drawings. A missing folder holds no pictures.
std::vector<std::string> applyOverrides(Catalogue& cat, const std::string& dir,
                                        int* replaced = nullptr);

}  // namespace assetgen
