// What the director calls after it has drawn a frame: pending screen captures and render-texture
// saves complete here, and their callbacks are queued for the main thread after this frame.
#pragma once

#include "render/image.h"

namespace eng {

// Called by the frame loop right after the running scene has been composited into `frame`.
void completeFrameWork(const Image& frame);

}  // namespace eng
