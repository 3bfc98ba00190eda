/*
 * Keeps a tree of retained children whose running state follows the tree: adding a child to a
 * running parent enters it at once, and detaching it exits it, optionally cleans it up and
 * releases it. Timers and actions live in the director's shared scheduler and action manager,
 * registered under the node's pointer, and wait there while the node is not running. Transforms
 * are worked out on demand from the placement fields, with nothing cached. Drawing recurses
 * through visit, which hands the accumulated matrix down to the children.
 */
#include "scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/action.h"
#include "actions/action_manager.h"
#include "base/log.h"
#include "input/event_dispatcher.h"
#include "input/touch.h"
#include "scene/director.h"
#include "scene/draw.h"

namespace eng {

namespace {
uint64_t g_arrival = 0;

double radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}

Director& director() {
  return Director::instance();
}
}  // namespace

Node* Node::create() {
  return createNode<Node>();
}

// Clears each child's parent_ before releasing it, because a child someone else retains outlives
// this node and would keep a dangling pointer. The managers hold this node's address, so its
// entries must go before the memory does.
Node::~Node() {
  for (Node* c : children_) {
    c->parent_ = nullptr;
    c->release();
  }
  children_.clear();
  Director& d = director();
  d.scheduler().unscheduleAll(this);
  d.actionManager().removeAllActionsFromTarget(this);
  d.eventDispatcher().removeListenersForNode(this);
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

// Clamps to 0..255 and keeps both fields in step: 127.6 is stored as it is while opacity_ becomes
// 128.
void Node::setExactOpacity(double opacity) {
  // NaN goes to 0 with the rest of what lies below the range.
  exactOpacity_ = opacity >= 0 ? std::min(opacity, 255.0) : 0.0;
  opacity_ = static_cast<uint8_t>(std::lround(exactOpacity_));
}

void Node::setLocalZOrder(int z) {
  z_ = z;
}

void Node::addChild(Node* child) {
  // A null child is passed on rather than dereferenced, so that the three-argument overload can
  // report it.
  addChild(child, child ? child->z_ : 0, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z) {
  addChild(child, z, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int z, int tag) {
  if (!child) {
    warn("addChild: the child is null");
    return;
  }
  if (child->parent_) {
    warn("addChild: the %s already has a parent", child->kind().c_str());
    return;
  }
  if (child == this) {
    warn("addChild: a node cannot be its own child");
    return;
  }
  // A rejected child returns before this point, so its reference count and parent stay untouched.
  child->retain();
  child->parent_ = this;
  child->z_ = z;
  child->tag_ = tag;
  child->arrival_ = ++g_arrival;
  children_.push_back(child);
  // Comes last, so that onEnter already sees the parent, z order and tag in place.
  if (running_) child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Erased before the callbacks run: if onExit calls removeFromParent again, the search finds
  // nothing and the child is released only once. The list's reference keeps the child alive until
  // the release at the end, and parent_ stays readable during onExit and cleanup.
  children_.erase(it);
  if (child->running_) child->onExit();
  if (cleanup) child->cleanup();
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->detachChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  std::vector<Node*> old;
  // Empties children_ before any callback runs, so a child added from an onExit lands in the fresh
  // list and is not swept away by this loop.
  old.swap(children_);
  for (Node* c : old) {
    if (c->running_) c->onExit();
    if (cleanup) c->cleanup();
    c->parent_ = nullptr;
    c->release();
  }
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) detachChild(c, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  for (Node* c : children_)
    if (c->tag_ == tag) return c;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

std::vector<Node*> Node::sortedChildren() const {
  std::vector<Node*> v = children_;
  // The sort must be stable to keep the order of adding among equals: A, B, C with z 1, 0, 1 come
  // out as B, A, C.
  std::stable_sort(v.begin(), v.end(), [](const Node* a, const Node* b) { return a->z_ < b->z_; });
  return v;
}

Affine Node::nodeToParentTransform() const {
  double r = radians(rotation_.z);
  float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
  // Clockwise on screen with y up.
  Affine rot{cs, -sn, sn, cs, 0, 0};
  Affine skew{1,
              static_cast<float>(std::tan(radians(skew_.y))),
              static_cast<float>(std::tan(radians(skew_.x))),
              1,
              0,
              0};
  Affine m = rot * skew * Affine::scaling(scale_.x, scale_.y);
  Vec2 ap = getAnchorPointInPoints();
  Vec2 base = ignoreAnchor_ ? position_ + ap : position_;
  // With no translation in m yet, this is where the anchor lands; the difference to base then pins
  // it in place. Content 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100) give ap (50,
  // 25), mapped (100, 50) and a translation of (100, 50).
  Vec2 mapped = m.apply(ap);
  m.tx = base.x - mapped.x;
  m.ty = base.y - mapped.y;
  return m;
}

Affine Node::nodeToWorldTransform() const {
  Affine t = nodeToParentTransform();
  // Each ancestor multiplies from the left, so the node's own transform applies first and the
  // root's last.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
  return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

void Node::setRunningState(bool running) {
  running_ = running;
  if (running) {
    director().scheduler().resumeTarget(this);
    director().actionManager().resumeTarget(this);
  } else {
    director().scheduler().pauseTarget(this);
    director().actionManager().pauseTarget(this);
  }
}

// Resumes this node before its children, the reverse of onExit. The loop walks a copy because a
// child's onEnter may add siblings, which could reallocate children_.
void Node::onEnter() {
  setRunningState(true);
  std::vector<Node*> kids = children_;
  for (Node* c : kids)
    if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
  std::vector<Node*> kids = children_;
  for (Node* c : kids)
    if (c->parent_ == this && c->running_) c->onExit();
  setRunningState(false);
}

// Leaves the tree and the running flag alone; the whole subtree is covered, whether or not its
// nodes are running.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  director().eventDispatcher().removeListenersForNode(this);
  std::vector<Node*> kids = children_;
  for (Node* c : kids) c->cleanup();
}

void Node::scheduleOnce(std::function<void(float)> fn, double delay, const std::string& name) {
  // The last argument holds the timer back on a node that is not running; setRunningState resumes
  // it on entry.
  director().scheduler().scheduleOnce(this, name, std::move(fn), delay, !running_);
}

void Node::schedule(std::function<void(float)> fn, double interval, const std::string& name) {
  director().scheduler().schedule(this, name, std::move(fn), interval, !running_);
}

void Node::scheduleUpdate() {
  director().scheduler().scheduleUpdate(
      this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
  director().scheduler().unscheduleUpdate(this);
}

void Node::unschedule(const std::string& name) {
  director().scheduler().unschedule(this, name);
}

void Node::unscheduleAllCallbacks() {
  director().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& name) const {
  return director().scheduler().isScheduled(this, name);
}

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  director().actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  director().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  // Looks the action up by pointer alone, without passing this node, unlike the calls by tag.
  director().actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  director().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return director().actionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return director().actionManager().numberOfRunningActions(this);
}

void Node::visit(DrawContext& ctx, const Mat4& parentToWorld) {
  if (!visible_) return;
  Mat4 local;
  // Without tilt the 2D matrix is enough, and drawing then matches the boxes and conversions.
  if (rotation_.x == 0 && rotation_.y == 0) {
    local = Mat4::fromAffine(nodeToParentTransform());
  } else {
    // Tilted: position * z rotation * y tilt * x tilt * skew * scale, about the anchor.
    double r = radians(rotation_.z);
    float cs = static_cast<float>(std::cos(r)), sn = static_cast<float>(std::sin(r));
    Affine skewScale = Affine{1,
                              static_cast<float>(std::tan(radians(skew_.y))),
                              static_cast<float>(std::tan(radians(skew_.x))),
                              1,
                              0,
                              0} *
                       Affine::scaling(scale_.x, scale_.y);
    Vec2 ap = getAnchorPointInPoints();
    Vec2 base = ignoreAnchor_ ? position_ + ap : position_;
    // The tilts sit between the z rotation and the skew, so the 2D matrix cannot be reused. Read
    // from the right: the anchor moves to the origin, the content is scaled, skewed, tilted and
    // turned there, then moved to base.
    local = Mat4::fromAffine(Affine::translation(base.x, base.y)) *
            Mat4::fromAffine(Affine{cs, -sn, sn, cs, 0, 0}) * Mat4::rotationY(rotation_.y) *
            Mat4::rotationX(rotation_.x) * Mat4::fromAffine(skewScale) *
            Mat4::fromAffine(Affine::translation(-ap.x, -ap.y));
  }
  Mat4 world = parentToWorld * local;
  std::vector<Node*> kids = sortedChildren();
  std::size_t i = 0;
  // Both loops share i and rely on the sorted order: with z of -2, 0 and 3, the first child is
  // drawn behind this node's own quads and the other two in front.
  for (; i < kids.size() && kids[i]->z_ < 0; ++i) kids[i]->visit(ctx, world);
  draw(ctx, world);
  for (; i < kids.size(); ++i) kids[i]->visit(ctx, world);
}

}  // namespace eng
