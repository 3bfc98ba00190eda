// Trimming drawings and packing them into one atlas texture.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "render/image.h"

namespace assetgen {

// A drawing with its fully transparent border cut off.
struct Trimmed {
  eng::Image pixels;      // the kept region (at least 1 x 1)
  eng::RectI sourceRect;  // where the kept region sits in the untrimmed picture, top-left origin
  int sourceWidth = 0;    // untrimmed size
  int sourceHeight = 0;
  double offsetX = 0;  // centre of the kept region minus centre of the picture, y up
  double offsetY = 0;
};

// Cuts the rows and columns whose pixels all have alpha 0. A picture with nothing in it keeps a
// single transparent pixel at its centre.
Trimmed trim(const eng::Image& source);

// One frame placed in an atlas.
struct Placed {
  std::string name;
  Trimmed frame;
  eng::RectI rect;  // where the frame's pixels are in the atlas (no rotation)
};

struct Atlas {
  int width = 0;
  int height = 0;
  std::vector<Placed> frames;  // sorted by name
  eng::Image image;
};

// Empty pixels kept around every frame; edges that are the picture's own edge are extruded into
// them, trimmed edges stay transparent, so that bilinear sampling never reads a neighbour.
inline constexpr int kPadding = 2;
inline constexpr int kMaxAtlasSide = 4096;
// The widths the packer tries go up in steps of this many pixels.
inline constexpr int kWidthStep = 16;

// Packs the frames (in any order; the result is sorted by name) into the smallest texture it
// finds that holds them, of any width and height: every texel of a sheet costs memory while the
// sheet is decoded, and a power of two buys nothing on the CPU. Returns false with `error` set
// when they do not fit in 4096 x 4096.
bool packAtlas(std::vector<Placed> frames, Atlas& out, std::string& error);

}  // namespace assetgen
