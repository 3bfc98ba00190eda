// Contact sheets: one PNG per atlas with every frame on a checkerboard and its name under it, to
// review the art at a glance.
#pragma once

#include <string>

#include "atlas.h"

namespace assetgen {

// Draws the sheet's frames (untrimmed, scaled down when large) in a grid with name and size.
bool writeContactSheet(const Atlas& atlas, const std::string& title, const std::string& pngPath,
                       std::string& error);

}  // namespace assetgen
