// Redraws a frame from its draw list only where it changed since the last frame drawn (damage
// tracking). The frame is cut into square tiles; a tile is redrawn when the quads that reach it,
// in drawing order, are not exactly those of the last frame: a quad that moved, turned, changed
// its picture, frame, opacity, tint or blend, appeared, vanished or changed places with another,
// changes every tile it reaches now and every tile it reached before; a picture drawn into since
// (a render texture) changes the tiles where its drawings show. A redrawn pixel comes out as a
// whole-frame redraw leaves it (Compositor::composite with clips), so the frame is always the same
// as a full redraw; a frame with nothing changed costs only the comparison.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/geometry.h"
#include "render/draw_list.h"
#include "render/image.h"

namespace eng {

class Compositor;

class FrameRedraw {
 public:
  static constexpr int kTile = 16;  // pixels per side

  // Brings `frame` to the picture of `list` drawn over `background` (premultiplied). The whole
  // frame is redrawn the first time, after invalidate(), when the frame is another picture (a new
  // size, drawn into by someone else) or when most of it changed anyway.
  void draw(Image& frame, DrawList list, Color4B background, Compositor& compositor);
  // The next draw redraws the whole frame; the last list is let go (its pictures with it: a
  // screen that has gone keeps no sheet alive through the last frame it drew).
  void invalidate() {
    valid_ = false;
    last_.clear();
    seen_.clear();
  }
  // Off: every draw redraws the whole frame, as before damage tracking (comparisons, benchmarks).
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }

  // What the last draw redrew, in frame pixels (empty when nothing changed).
  const std::vector<RectI>& redrawn() const { return redrawn_; }
  // The rows [first, end) changed since the last call (all of them after a full redraw); false
  // when none did. A window uploads only these.
  bool takeChangedRows(int& first, int& end);
  // The same as boxes: per band of tile rows, the columns changed in it since the last take
  // (bands of the same columns joined), in frame pixels; false when nothing changed. Either take
  // starts both anew.
  bool takeChangedBoxes(std::vector<RectI>& boxes);
  // The list the last draw drew (the pictures it shows stay alive while it is kept).
  const DrawList& lastList() const { return last_; }

 private:
  void sign(const Image& frame, const DrawList& list);
  void redrawAll(Image& frame, const DrawList& list, Color4B background, Compositor& compositor);

  int cols_ = 0, rows_ = 0;
  std::vector<uint64_t> tiles_;  // each tile's signature of the last frame drawn
  std::vector<uint64_t> next_;   // the same for the frame being drawn
  DrawList last_;
  // The version of each picture of the last frame's list when it was drawn (the list keeps the
  // pictures alive, so no other picture can take an address here).
  std::unordered_map<const Image*, uint64_t> seen_;
  std::vector<uint8_t> forced_;  // tiles a picture's own drawing changed
  std::vector<RectI> redrawn_;
  std::vector<RectI> open_, reopened_;  // boxes still growing downwards
  // The frame as the last draw left it: another buffer, size or version means it is not.
  const uint32_t* pixels_ = nullptr;
  int width_ = 0, height_ = 0;
  uint64_t version_ = 0;
  bool valid_ = false;
  bool enabled_ = true;
  int changedFirst_ = 0, changedEnd_ = 0;
  std::vector<RectI> changedBands_;  // per band of kTile rows: the columns changed (w 0: none)
};

}  // namespace eng
