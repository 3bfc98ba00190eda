// Turning catalogue drawings into pixels: one Art entry into an image of its untrimmed size, and a
// whole screen's entries composed into one design-space picture.
#pragma once

#include <cairo.h>

#include <string>

#include "catalogue.h"
#include "render/image.h"

namespace assetgen {

inline constexpr int kDesignWidth = 768;
inline constexpr int kDesignHeight = 1024;

// Renders the entry into a new cairo ARGB32 surface of width x height (the caller destroys it).
// The design point (cx - w/2, cy + h/2) lands on pixel (0, 0) and y points up.
cairo_surface_t* renderArtSurface(const Art& art);

// Copies a cairo ARGB32 surface (premultiplied, native-endian words) into the engine's R, G, B, A
// byte order.
eng::Image imageFromSurface(cairo_surface_t* surface);

// The entry as an engine image, untrimmed.
eng::Image renderArt(const Art& art);

// Every entry whose `screens` mentions `screen`, painted at its place in registration order onto
// a 768 x 1024 picture over a light checkerboard. Returns the number of entries drawn.
int composeScreen(const Catalogue& cat, const std::string& screen, const std::string& pngPath);

// Paints a checkerboard of `cell` pixels over the rectangle: white and light grey, or two mid
// greys (`dark`) so that white shapes stand out.
void paintChecker(cairo_t* cr, double x, double y, double w, double h, double cell,
                  bool dark = false);

}  // namespace assetgen
