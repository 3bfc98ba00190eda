// The dress-up item panel that the girl's and the boy's dress-up share: a column of category
// buttons at the left, one side panel that slides in at the right the first time a category is
// opened, ten thumbnails per category sitting at three slots on the screen itself and shown or
// hidden by scale (1 or 0), four pages per category turned by a down and an up arrow, and,
// where the table names a lock family, a lock badge on each thumbnail.
//
// A screen describes its panel with a constant PanelLayout and hands over the character layer
// each category changes; touchBegan() is then the screen's whole touch-began step. Items apply as
// the touch begins: the selection global takes item index + 1, the layer takes that frame, a
// burst and a sound play at the layer and the thumbnail pulses, which keeps it from being hit
// again for 0.6 s. A tap on a badged item asks the host for a rewarded video instead, and
// pollLocks() takes the badge off once the reward has cleared its key.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "hints/idle_hand.h"
#include "state/selection.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

struct PanelCategory {
  const char* thumbFrame;  // %d = item index + 1
  const char* lockFamily;  // the stored lock keys, %d = item index; null when every item is free
  selection::Item item;    // the selection the category writes
  bool showOnApply;        // the layer is made visible when an item is applied
};

// Where a panel's parts stand and the frames they show; a screen's layout header gives them.
struct PanelPlaces {
  const char* buttonFrame;  // %d = category index + 1
  std::span<const eng::Vec2> buttons;
  const char* sideFrame;
  eng::Vec2 sideParked, sideShown;
  const char* arrowFrame;  // points up; the down arrow is the same frame flipped
  eng::Vec2 downParked, downShown;
  eng::Vec2 upParked, upShown;
  std::array<eng::Vec2, 3> slots;  // top to bottom
};

struct PanelLayout {
  selection::Look look;  // which drawing's layer frames the categories change
  std::span<const PanelCategory> categories;
  PanelPlaces places;
};

class ItemPanel {
 public:
  static constexpr int kMaxCategories = 6;
  static constexpr int kItems = 10;
  static constexpr int kLastPage = 3;  // page 3 holds the tenth item alone

  // Adds the buttons, the parked side panel, the hidden thumbnails with their badges (shown
  // where the stored key says locked) and the parked arrows to `screen`, in that order, at z 0.
  // `layers` are the character layers, one per category in category order.
  void build(eng::Node* screen, const PanelLayout& layout, std::span<eng::Sprite* const> layers);

  // The whole touch-began step, at point `p` of the screen's space: a category button, then the
  // thumbnails, then the page arrows. Claims every touch.
  bool touchBegan(eng::Vec2 p);

  // Takes the badge off every item of the pending reward's category whose key reads free now.
  void pollLocks();

  // Grows the thumbnails of the category's current page in, each after item index x 0.1 s.
  void ShowPanelObjects(int category);
  // Shrinks every thumbnail of every category away in 0.2 s.
  void HideAllObject();
  // Slides the side panel and both arrows in, once.
  void PanelEntry();

  // Whether the category's panel has been opened during this visit.
  bool tried(int category) const { return tried_[idx(category)]; }
  // What the idle hand shows: a tap on the first category not yet tried, if any.
  std::optional<idle::Step> nextStep(const eng::Node* screen) const;
  int categories() const { return static_cast<int>(layout_ ? layout_->categories.size() : 0); }
  eng::Sprite* thumbnail(int category, int item) const { return thumbs_[idx(category)][idx(item)]; }
  eng::Sprite* badge(int category, int item) const { return badges_[idx(category)][idx(item)]; }
  eng::Sprite* button(int category) const { return buttons_[idx(category)]; }
  eng::Sprite* layer(int category) const { return layers_[idx(category)]; }
  eng::Sprite* sidePanel() const { return side_; }
  eng::Sprite* downArrow() const { return down_; }
  eng::Sprite* upArrow() const { return up_; }

  int currentCategory = 0;
  std::array<int, kMaxCategories> categoryPage{};

 private:
  static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
  bool thumbnailHit(int category, int item, eng::Vec2 p) const;
  void openCategory(int category);
  void apply(int category, int item);
  void requestUnlock(int category, int item);

  std::array<bool, kMaxCategories> tried_{};
  const PanelLayout* layout_ = nullptr;
  eng::Node* screen_ = nullptr;
  std::array<eng::Sprite*, kMaxCategories> buttons_{};
  std::array<eng::Sprite*, kMaxCategories> layers_{};
  std::array<std::array<eng::Sprite*, kItems>, kMaxCategories> thumbs_{};
  std::array<std::array<eng::Sprite*, kItems>, kMaxCategories> badges_{};
  eng::Sprite* side_ = nullptr;
  eng::Sprite* down_ = nullptr;
  eng::Sprite* up_ = nullptr;
};
