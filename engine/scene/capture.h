// Capture of the screen into a PNG file in the writable directory.
#pragma once

#include <functional>
#include <string>

namespace eng {

class Node;

using CaptureCallback = std::function<void(bool succeeded, const std::string& fullPath)>;

// Captures the next drawn frame (the frame under way when called from a touch handler, timer or
// action) into `fileName` in the writable directory (an absolute name is used as it is). After
// that frame the callback runs on the main thread, at the start of the following frame, with
// succeeded = false if the file could not be written (the reason goes to the log).
//
// The capture belongs to `owner`, the node whose callback it is: once the owner is gone (its scene
// replaced in the same frame, say) no file is written and the callback never runs. A null owner
// is for a callback that works on no node.
void captureScreen(Node* owner, const std::string& fileName, CaptureCallback callback);

// Where a file name given to captureScreen() or a render-texture save ends up.
std::string writablePath(const std::string& fileName);

}  // namespace eng
