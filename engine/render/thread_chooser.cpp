#include "render/thread_chooser.h"

#include <algorithm>

namespace eng {

ThreadChooser::ThreadChooser(int most) : can_(most >= 2), settled_(most >= 2 ? 2 : 1) {}

void ThreadChooser::settle(int threads) {
  settled_ = can_ && threads >= 2 ? 2 : 1;
  trying_ = false;
  frames_ = 0;
  seconds_ = pixels_ = 0;
  reference_ = 0;
}

void ThreadChooser::measure(double seconds, double pixels) {
  if (!can_ || !(pixels > 0) || !(seconds >= 0)) return;
  ++frames_;
  if (!trying_) {
    // The stay is measured in windows; the trial is compared with the last one before it.
    seconds_ += seconds;
    pixels_ += pixels;
    if (frames_ % kWindow != 0) return;
    const double cost = seconds_ / pixels_;
    seconds_ = pixels_ = 0;
    if (reference_ == 0) reference_ = cost;
    const bool dearer = frames_ >= kFirstWait && cost > reference_ * (1 + kRise);
    if (frames_ < wait_ && !dearer) return;
    before_ = cost;
    trying_ = true;
  } else {
    seconds_ += seconds;
    pixels_ += pixels;
    if (frames_ < kWindow) return;
    ++trials_;
    trying_ = false;
    // What the count settled on costs now: the frames of the stay that follows are held to it.
    const double cost = seconds_ / pixels_;
    reference_ = before_;
    if (cost < before_ * (1 - kMargin)) {
      settled_ = other();
      reference_ = cost;
      ++switches_;
      wait_ = kFirstWait;
    } else {
      wait_ = std::min(2 * wait_, kLongestWait);
    }
  }
  frames_ = 0;
  seconds_ = pixels_ = 0;
}

}  // namespace eng
