/*
 * Creates layers and scenes that start out covering the whole design area.
 */
#include "scene/layer.h"

#include "scene/director.h"

namespace eng {

namespace {
void coverDesign(Node* n) {
  n->setIgnoreAnchorPointForPosition(true);
  n->setAnchorPoint({0.5f, 0.5f});
  // Read once, at construction: nothing here resizes the node if the design resolution changes
  // later.
  n->setContentSize(Director::instance().designResolution());
}
}  // namespace

Layer* Layer::create() {
  return createNode<Layer>();
}
Layer::Layer() {
  coverDesign(this);
}
bool Layer::init() {
  return Node::init();
}

Scene* Scene::create() {
  return createNode<Scene>();
}
Scene::Scene() {
  coverDesign(this);
}
bool Scene::init() {
  return Node::init();
}

}  // namespace eng
