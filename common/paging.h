// A paged strip: items shown a page at a time, turned by a next and a previous arrow. An arrow is
// live at opacity 255 and dim at 150; a dim arrow ignores taps, and each arrow dims at its own end
// of the pages. Used by both spa tool bars, the makeup tool bar and the makeup panels.
#pragma once

#include <span>

#include "base/geometry.h"

namespace eng {
class Sprite;
}

namespace paging {

inline constexpr int kLive = 255;
inline constexpr int kDim = 150;

// +1 when `p` is on the live next arrow, otherwise -1 when it is on the live previous arrow,
// otherwise 0.
int pageStep(eng::Vec2 p, const eng::Sprite* prev, const eng::Sprite* next);

// The arrows for `page` of pages 0 to `last`: previous dim on page 0, next dim on the last page,
// live otherwise.
void dimArrows(int page, int last, eng::Sprite* prev, eng::Sprite* next);

// Items `first` to `last` of `items` grow to scale 1 in `seconds`; every other item gets scale 0
// at once (its box shrinks to a point, so it cannot be hit). Null entries are passed over.
void revealOnly(std::span<eng::Sprite* const> items, int first, int last, double seconds = 0.3);

}  // namespace paging
