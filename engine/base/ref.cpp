#include "base/ref.h"

namespace eng {

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

std::shared_ptr<const bool> Ref::liveness() const {
  if (dying_) {
    static const auto gone = std::make_shared<const bool>(false);
    return gone;
  }
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease others; loop until empty.
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* r : batch) r->release();
  }
}

}  // namespace eng
