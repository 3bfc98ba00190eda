// Weak references: what later work holds on to instead of a bare pointer to a node.
#include <gtest/gtest.h>

#include <string>

#include "base/ref.h"
#include "base/task_queue.h"
#include "scene/node.h"

namespace eng {
namespace {

// Reads, while it is being destroyed, whether its parent still counts as alive.
class Child : public Node {
 public:
  explicit Child(bool* parentAlive) : parentAlive_(parentAlive) {}
  ~Child() override { *parentAlive_ = static_cast<bool>(parent_); }
  WeakRef<Node> parent_;

 private:
  bool* parentAlive_;
};

TEST(WeakRef, ReadsTheNodeWhileItLivesAndNullFromItsTeardownOn) {
  auto* parent = new Node();
  bool parentAliveInChildTeardown = true;
  auto* child = new Child(&parentAliveInChildTeardown);
  parent->addChild(child);
  child->release();  // the parent keeps it
  child->parent_ = parent;

  WeakRef<Node> weak(parent);
  WeakRef<Node> copy = weak;
  EXPECT_EQ(weak.get(), parent);
  parent->retain();
  parent->release();
  EXPECT_EQ(copy.get(), parent) << "a release that leaves a reference changes nothing";

  parent->release();  // the last reference: the parent goes, and its child with it
  EXPECT_EQ(weak.get(), nullptr);
  EXPECT_TRUE(copy.expired());
  EXPECT_FALSE(parentAliveInChildTeardown) << "the parent is gone before its children are freed";
  EXPECT_FALSE(WeakRef<Node>());
  EXPECT_FALSE(WeakRef<Node>(nullptr));
}

TEST(WeakRef, WhileAliveDropsATaskWhoseNodeIsGone) {
  TaskQueue::main().runPending();
  std::string ran;
  auto* kept = new Node();
  auto* gone = new Node();
  TaskQueue::main().post(whileAlive(kept, [&] { ran += "kept "; }));
  TaskQueue::main().post(whileAlive(gone, [&] { ran += "gone "; }));
  TaskQueue::main().post(whileAlive(static_cast<Node*>(nullptr), [&] { ran += "null "; }));
  auto withArgs =
      whileAlive(kept, [&](int n, const std::string& s) { ran += s + std::to_string(n); });
  gone->release();
  TaskQueue::main().runPending();
  withArgs(2, "args");
  EXPECT_EQ(ran, "kept args2");
  kept->release();
  withArgs(3, "late");
  EXPECT_EQ(ran, "kept args2");
}

}  // namespace
}  // namespace eng
