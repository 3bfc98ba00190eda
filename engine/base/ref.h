// Intrusive reference counting with a per-frame autorelease pool. An object made by a create()
// function starts with one reference owned by the pool; it lives past the end of the frame only
// if something else retained it (for example a parent node that added it as a child).
//
// Work that runs later (a capture's completion, a task for the next frame) must not keep a bare
// pointer to a node: the node may be freed first, for instance when its scene is replaced in the
// same frame. It keeps a WeakRef instead, or is wrapped with whileAlive(), and is dropped once the
// node is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() { expire(); }

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) {
      // Before any destructor runs: work that checks the object while it is being torn down
      // already finds it gone.
      expire();
      delete this;
    }
  }
  // Hands the caller's reference to the current autorelease pool.
  Ref* autorelease();
  uint32_t referenceCount() const { return refs_; }

  // Reads true while the object lives and false from the moment it is being destroyed. Made on
  // first use; main thread only.
  std::shared_ptr<const bool> liveness() const;

 private:
  void expire() {
    dying_ = true;
    if (alive_) *alive_ = false;
  }

  uint32_t refs_ = 1;
  bool dying_ = false;
  mutable std::shared_ptr<bool> alive_;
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

// A pointer that does not keep its object alive and reads null once the object is gone. Main
// thread only (made and read there; it may be carried through other threads untouched).
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* p) : p_(p), alive_(p ? p->liveness() : nullptr) {}  // NOLINT: implicit on purpose
  T* get() const { return alive_ && *alive_ ? p_ : nullptr; }
  bool expired() const { return get() == nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* p_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// `fn` made to do nothing once `owner` is gone (or if it is null): for a callback that runs later
// and works on `owner`, such as a task posted for the next frame or a render texture's save.
template <class T, class F>
auto whileAlive(T* owner, F fn) {
  return [weak = WeakRef<T>(owner), fn = std::move(fn)](auto&&... args) {
    if (weak) fn(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace eng
