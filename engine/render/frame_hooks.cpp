#include "render/frame_hooks.h"

#include <utility>
#include <vector>

namespace eng {

namespace {

std::vector<std::function<void(const Image&)>>& pending() {
  static std::vector<std::function<void(const Image&)>> work;
  return work;
}

}  // namespace

void completeFrameWork(const Image& frame) {
  // Taken out first, so that work added meanwhile waits for the next frame.
  std::vector<std::function<void(const Image&)>> now;
  now.swap(pending());
  for (auto& work : now) work(frame);
}

void addFrameWork(std::function<void(const Image& frame)> work) {
  if (work) pending().push_back(std::move(work));
}

bool hasPendingFrameWork() {
  return !pending().empty();
}

std::size_t pendingFrameWorkCount() {
  return pending().size();
}

void discardFrameWork() {
  pending().clear();
}

}  // namespace eng
