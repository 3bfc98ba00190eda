// Capture of the screen into a PNG file in the writable directory.
#pragma once

#include <functional>
#include <string>

#include "render/image.h"

namespace eng {

class Node;

using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;
// The same with the captured pixels (premultiplied, exactly what the file holds): a picture made
// from them needs no read of the file. Null when the capture failed.
using CapturedCallback =
    std::function<void(bool succeeded, const std::string& fullPath, const ImagePtr& pixels)>;

// Captures the next drawn frame (the frame under way when called from a touch handler, timer or
// action) into `fileName` in the writable directory (an absolute name is used as it is). The
// frame's pixels are copied at the end of that frame and encoded and written on a worker thread;
// once the file is written, the callback runs on the main thread at the start of a later frame,
// with succeeded = false if the file could not be written (the reason goes to the log). Captures
// are written in the order they were taken, the file replaced whole (a reader never sees half of
// it). A headless platform waits for the file before each frame, so there the callback runs at the
// start of the frame after the capture, as if the file had been written at once.
//
// The capture belongs to `owner`, the node whose callback it is: once the owner is gone (its scene
// replaced in the same frame, say) no file is written and the callback never runs; an owner gone
// while the file is being written gets no callback either. A null owner is for a callback that
// works on no node.
void captureScreen(Node* owner, const std::string& fileName, CaptureCallback callback);
void captureScreen(Node* owner, const std::string& fileName, CapturedCallback callback);

// Waits until every capture taken so far is written and its completion queued for the main thread
// (main thread; the frame loop of a headless run, the end of the program).
void waitForCaptures();

// Off: a capture encodes and writes its file on the main thread, at the end of its frame, with
// the PNG encoder of other pictures, and hands on no pixels (the old way, for the benchmark).
void setCapturesInBackground(bool on);

// Where a file name given to captureScreen() or a render-texture save ends up.
std::string writablePath(const std::string& fileName);

}  // namespace eng
