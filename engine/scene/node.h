// The scene graph node. Positions are in the parent's space, design points with y up. A node's
// local (content) space has its origin at the bottom left of its content rectangle.
//
// Transform from content to parent space: translate to the position, rotate (clockwise degrees),
// skew, scale, all about the anchor point (a fraction of the content size). A node that ignores
// the anchor for its position (layers and scenes) puts its content's bottom left at the position
// but still scales and rotates about the anchor.
//
// Ownership: create() functions return autoreleased nodes; a parent keeps a reference to each
// child. Removing a child stops its actions, timers and input listeners (and those of its
// subtree). Opacity does not pass to children: each node draws with its own opacity.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ref.h"
#include "schedule/scheduler.h"

namespace eng {

class Action;
class DrawContext;
class Touch;
struct Mat4;

class Node : public Ref {
 public:
  static constexpr int kNoTag = -1;

  static Node* create();
  Node() = default;
  ~Node() override;

  // Set-up step run by create(); subclasses extend it and return false on failure.
  virtual bool init() { return true; }

  // For the tree dump: the node's kind ("Node", "Layer", "Scene", "Sprite", a screen's class name)
  // and the frame or file it shows (empty if none).
  virtual std::string kind() const { return "Node"; }
  virtual std::string resourceName() const { return {}; }

  // --- placement ---------------------------------------------------------------------------
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  void setAnchorPoint(Vec2 a) { anchor_ = a; }
  Vec2 getAnchorPoint() const { return anchor_; }
  // The anchor in content points.
  Vec2 getAnchorPointInPoints() const;
  void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

  virtual void setContentSize(Size s) { contentSize_ = s; }
  Size getContentSize() const { return contentSize_; }

  void setScale(float s) { scale_ = {s, s}; }
  void setScale(float sx, float sy) { scale_ = {sx, sy}; }
  void setScaleX(float sx) { scale_.x = sx; }
  void setScaleY(float sy) { scale_.y = sy; }
  float getScale() const { return scale_.x; }  // the horizontal scale
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }

  // 2D rotation in degrees, clockwise on screen. It is the z angle of the 3D rotation.
  void setRotation(float degrees) { rotation_.z = degrees; }
  float getRotation() const { return rotation_.z; }
  // Angles about the x, y and z axes, degrees. x and y tilt the node out of the screen plane; they
  // show only in drawing (perspective), not in boxes, hit tests or conversions.
  void setRotation3D(Vec3 degrees) { rotation_ = degrees; }
  Vec3 getRotation3D() const { return rotation_; }

  // Skew angles in degrees: skew x leans the top of the content to the right.
  void setSkewX(float degrees) { skew_.x = degrees; }
  void setSkewY(float degrees) { skew_.y = degrees; }
  float getSkewX() const { return skew_.x; }
  float getSkewY() const { return skew_.y; }

  // 8-bit opacity: only the low 8 bits are kept (256 -> 0, 411 -> 155).
  void setOpacity(int opacity) {
    opacity_ = static_cast<uint8_t>(opacity & 0xff);
    exactOpacity_ = opacity_;
  }
  int getOpacity() const { return opacity_; }
  // The opacity a timed change has reached between two 8-bit steps, 0 to 255; the node draws and
  // reports the nearest 8-bit value. A fade that starts where another left off goes on from here:
  // started afresh every frame from the rounded value, a slow fade would gain less than half a
  // step a frame and never move again.
  void setExactOpacity(double opacity);
  double getExactOpacity() const { return exactOpacity_; }

  // A hidden node and its children are not drawn; its box and everything else stay.
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // Drawing order among siblings: lower z first; equal z in order of adding.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return z_; }

  // --- tree --------------------------------------------------------------------------------
  void addChild(Node* child);
  void addChild(Node* child, int z);
  void addChild(Node* child, int z, int tag);
  // Removing ends the child's (and its subtree's) actions, timers and listeners when cleanup is
  // true; the child is released and dies unless someone else keeps it.
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  // The first child (in order of adding) with the tag, or null.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Children in order of adding.
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  // Children in drawing order: sorted by z, then order of adding.
  std::vector<Node*> sortedChildren() const;
  Node* getParent() const { return parent_; }

  // --- space conversions (2D: the x and y angles of the 3D rotation are ignored) -----------
  Affine nodeToParentTransform() const;
  Affine parentToNodeTransform() const { return nodeToParentTransform().inverted(); }
  Affine nodeToWorldTransform() const;
  Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // The touch's world location in this node's space.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle's axis-aligned box in the parent's space (scale 0 gives the zero-size
  // rectangle at the transformed anchor).
  Rect getBoundingBox() const;

  // --- life in the running scene -----------------------------------------------------------
  // True while the node is part of the running scene.
  bool isRunning() const { return running_; }
  // Called when the node joins / leaves the running scene (children follow). Timers and actions
  // started while the node was not running wait until it runs.
  virtual void onEnter();
  virtual void onExit();
  // Stops the node's actions, timers and listeners, and those of its subtree.
  virtual void cleanup();

  // --- timers ------------------------------------------------------------------------------
  // One-shot: runs once after delay seconds (0: the next tick). Scheduling a name that is still
  // pending keeps the first time.
  void scheduleOnce(std::function<void(float)> fn, double delay, const std::string& name);
  // Repeating: every interval seconds, the first call one interval from now.
  void schedule(std::function<void(float)> fn, double interval, const std::string& name);
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  void unschedule(const std::string& name);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& name) const;
  virtual void update(float dt) {}

  // --- actions -----------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- drawing -----------------------------------------------------------------------------
  // Walks the subtree in drawing order: children with z < 0, the node's own draw(), the rest.
  // Skips hidden nodes with their children.
  virtual void visit(DrawContext& ctx, const Mat4& parentToWorld);
  // Appends the node's own quads; `nodeToWorld` maps content space to design space in 3D.
  virtual void draw(DrawContext& ctx, const Mat4& nodeToWorld) {}

 protected:
  void setRunningState(bool running);

 private:
  void detachChild(Node* child, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  Vec2 scale_{1, 1};
  Vec3 rotation_;
  Vec2 skew_;
  uint8_t opacity_ = 255;
  double exactOpacity_ = 255;  // opacity_ is its nearest whole value
  bool visible_ = true;
  bool ignoreAnchor_ = false;
  bool running_ = false;
  int tag_ = kNoTag;
  int z_ = 0;
  uint64_t arrival_ = 0;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // retained
};

// Makes a T, runs its init() and returns it autoreleased; null (and nothing left over) if init()
// fails. The usual body of a create() function.
template <class T>
T* createNode() {
  T* n = new T();
  if (!n->init()) {
    delete n;
    return nullptr;
  }
  n->autorelease();
  return n;
}

}  // namespace eng
