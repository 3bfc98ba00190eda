// A layer covers the design area (the director's design resolution). It stands
// with its bottom left at its position (the origin by default) and scales and rotates about its
// centre: a vertical scale of 0.85 squeezes it towards (384, 512).
#pragma once

#include <memory>
#include <vector>

#include "scene/node.h"

namespace eng {

class Layer : public Node {
 public:
  static Layer* create();
  Layer();
  bool init() override;
  std::string kind() const override { return "Layer"; }
};

// The root of a screen. Placed like a layer.
class Scene : public Node {
 public:
  static Scene* create();
  Scene();
  bool init() override;
  std::string kind() const override { return "Scene"; }

  // Keeps something alive for as long as the scene lives (the atlas sheets its screen draws
  // from, so they stay decoded while it runs and go when it does).
  void keepAlive(std::shared_ptr<const void> thing) { kept_.push_back(std::move(thing)); }

 private:
  std::vector<std::shared_ptr<const void>> kept_;
};

}  // namespace eng
