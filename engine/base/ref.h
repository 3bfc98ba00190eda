// Intrusive reference counting with a per-frame autorelease pool. An object made by a create()
// function starts with one reference owned by the pool; it lives past the end of the frame only
// if something else retained it (for example a parent node that added it as a child).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) delete this;
  }
  // Hands the caller's reference to the current autorelease pool.
  Ref* autorelease();
  uint32_t referenceCount() const { return refs_; }

 private:
  uint32_t refs_ = 1;
};

// The pool is drained at the end of every frame (and by tests when they want to).
class AutoreleasePool {
 public:
  static AutoreleasePool& current();
  void add(Ref* r) { objects_.push_back(r); }
  void drain();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// Owning smart pointer over Ref objects.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT: implicit on purpose, retains
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}  // NOLINT
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  // Takes over an existing reference without retaining.
  static RefPtr adopt(T* p) {
    RefPtr r;
    r.p_ = p;
    return r;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// Allocates T, hands its first reference to the autorelease pool and returns it.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  T* t = new T(std::forward<Args>(args)...);
  t->autorelease();
  return t;
}

}  // namespace eng
