// What the director calls after it has drawn a frame: pending screen captures and render-texture
// saves complete here, and their callbacks are queued for the main thread after this frame.
#pragma once

#include <cstddef>
#include <functional>

#include "render/image.h"

namespace eng {

// Called by the frame loop right after the running scene has been composited into `frame`.
void completeFrameWork(const Image& frame);

// Work for the end of the next drawn frame (main thread). Each piece runs once, in the order
// added; work added while completeFrameWork runs waits for the following frame.
void addFrameWork(std::function<void(const Image& frame)> work);

// True while work waits for a drawn frame: the frame loop should draw the next frame even when
// nothing else asked for it.
bool hasPendingFrameWork();
std::size_t pendingFrameWorkCount();

// Drops waiting work without running it (tests, a full engine reset).
void discardFrameWork();

}  // namespace eng
