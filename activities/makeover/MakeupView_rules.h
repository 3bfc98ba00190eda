// What each makeup category is and does: its selection, its thumbnails, the portrait part it
// changes, the bursts placed round that part and the wobble of its chosen thumbnail.
#pragma once

#include <array>

#include "activities/makeover/MakeupView.h"
#include "base/geometry.h"
#include "state/selection.h"

namespace makeup {

struct CategoryRule {
  selection::Item item;
  const char* thumbnail;  // %d = item number
  int items;
  eng::Sprite* MakeupView::*part;
  bool shows;       // the part is made visible (it may start hidden)
  eng::Vec2 burst;  // the first burst, from the part's position
  bool twoBursts;   // the second burst mirrors the first
  eng::Vec2 burst2;
  float wobble;  // degrees either way
};

using enum selection::Item;

// Index = category - 1.
inline constexpr std::array<CategoryRule, MakeupView::kCategories> kRules = {{
    {Hair, "Makeup_Panel_Hair_%d.png", 9, &MakeupView::hair, false, {0, 400}, false, {}, 5},
    {Eyeball,
     "Makeup_Panel_Eyeball_%d.png",
     9,
     &MakeupView::eyeballs,
     false,
     {-100, 0},
     true,
     {100, 0},
     10},
    {EyeLash,
     "Makeup_Panel_Eyelash_%d.png",
     9,
     &MakeupView::eyelashes,
     false,
     {-100, 0},
     true,
     {100, 0},
     10},
    {EyeShadow,
     "Makeup_Panel_Eyeshadow_%d.png",
     9,
     &MakeupView::eyeShadow,
     true,
     {-100, 0},
     true,
     {100, 0},
     20},
    {Blush,
     "Makeup_Panel_Blush_%d.png",
     8,
     &MakeupView::blush,
     true,
     {-100, 0},
     true,
     {100, 0},
     10},
    {Lips, "Makeup_Panel_Lipstick_%d.png", 8, &MakeupView::lips, true, {0, 0}, false, {}, 10},
    {Earing,
     "Makeup_Panel_Earring_%d.png",
     9,
     &MakeupView::earrings,
     true,
     {-170, 50},
     true,
     {170, 50},
     10},
    {Necklace,
     "Makeup_Panel_Neckless_%d.png",
     9,
     &MakeupView::necklace,
     true,
     {0, 0},
     false,
     {},
     10},
}};

inline const CategoryRule& rule(int category) {
  return kRules[static_cast<std::size_t>(category - 1)];
}

// The order in which the end of a touch tries the categories' thumbnails.
inline constexpr int kChoiceOrder[MakeupView::kCategories] = {
    MakeupView::kHair,     MakeupView::kEyeballs, MakeupView::kEyelashes, MakeupView::kEyeShadow,
    MakeupView::kEarrings, MakeupView::kBlush,    MakeupView::kLipstick,  MakeupView::kNecklace};

}  // namespace makeup
