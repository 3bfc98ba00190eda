/*
 * Ties each selectable item to the global int that holds its chosen number, and to the frame
 * pattern and hiding rule used when a given look draws it. Values go through set() and value()
 * straight to those globals, so nothing is cached and a change shows in the next frame name or
 * visibility answer. The drawing queries first find the row for the item and look, then combine it
 * with the current value. A pair without a row counts as not hidden and has an empty frame name.
 */
#include "activities/makeover/selection.h"

#include "app/globals.h"

namespace selection {

namespace {

using enum Item;
using enum Look;
using enum Hidden;

// Rows must stand in the order of the Item enum, because of() uses the enum value as the index. A
// row out of place would make an item read and write another item's global.
const std::array<Selection, kItems> kSelections = {{
    {Hair, "Hair_var", &Hair_var, 9, 10},
    {Eyeball, "Eyeball_var", &Eyeball_var, 9, 0},
    {EyeLash, "EyeLash_var", &EyeLash_var, 9, 0},
    {EyeShadow, "EyeShadow_var", &EyeShadow_var, 9, 0},
    {Blush, "Blush_Var", &Blush_Var, 8, 0},
    {Lips, "Lips_var", &Lips_var, 8, 0},
    {Earing, "Earing_var", &Earing_var, 9, 0},
    {Necklace, "necklash_var", &necklash_var, 9, 0},
    {Dress, "Dress_var", &Dress_var, 0, 10},
    {Socks, "shoks_var", &shoks_var, 0, 10},
    {Shoes, "Shooes_var", &Shooes_var, 0, 10},
    {Glass, "Glass_var", &Glass_var, 0, 10},
    {Shirt, "Sirt_var", &Sirt_var, 0, 10},
    {Trousers, "Pent_var", &Pent_var, 0, 10},
    {Tie, "Tie_var", &Tie_var, 0, 10},
    {Coat, "Coat_var", &Coat_var, 0, 10},
    {BoyShoes, "BoyShooe_var", &BoyShooe_var, 0, 10},
}};

// The frames are named as the art names them: "Dressup_Shoes%d.png", "Dressup_Glass%d.png",
// "Dressup_Earing%d.png", "Dressup_1_Pent%d.png" and "Dressup_1_Coat%d.png" have no underscore
// before the number.
constexpr LayerRule kLayers[] = {
    {Hair, Makeup, "Makeup_Hair_%d.png", Never},
    {Eyeball, Makeup, "Makeup_Eyeball_%d.png", Never},
    {EyeLash, Makeup, "Makeup_Eyelash_%d.png", Never},
    {EyeShadow, Makeup, "Makeup_Eyeshadow_%d.png", WhileFirst},
    {Blush, Makeup, "Makeup_Blush_%d.png", WhileFirst},
    {Lips, Makeup, "Makeup_Lips_%d.png", WhileFirst},
    {Earing, Makeup, "Makeup_Earing_%d.png", WhileFirst},
    {Necklace, Makeup, "Makeup_Neckless_%d.png", WhileFirst},

    {Hair, Girl, "Dressup_Hair_%d.png", Never},
    {Eyeball, Girl, "Dressup_Eyeball_%d.png", Never},
    {EyeLash, Girl, "Dressup_Eyelash_%d.png", Never},
    {EyeShadow, Girl, "Dressup_EyeShadow_%d.png", WhileFirst},
    {Blush, Girl, "Dressup_Blush_%d.png", WhileFirst},
    {Lips, Girl, "Dressup_Lips_%d.png", Never},  // the girl always wears her first lipstick
    {Earing, Girl, "Dressup_Earing%d.png", WhileFirst},
    {Dress, Girl, "Dressup_Dress_%d.png", Never},
    {Socks, Girl, "Dressup_Shoks_%d.png", Never},
    {Shoes, Girl, "Dressup_Shoes%d.png", Never},
    {Glass, Girl, "Dressup_Glass%d.png", UntilTapped},

    {Shirt, Boy, "Dressup_Sirt_%d.png", Never},
    {BoyShoes, Boy, "BoyDressup_Shoes_%d.png", Never},
    {Trousers, Boy, "Dressup_1_Pent%d.png", Never},
    {Tie, Boy, "BoyDressup_Tie_%d.png", UntilTapped},
    {Coat, Boy, "Dressup_1_Coat%d.png", UntilTapped},
    {Glass, Boy, "Dressup_Googal_%d.png", UntilTapped},
};

}  // namespace

const std::array<Selection, kItems>& selections() {
  return kSelections;
}

const Selection& of(Item item) {
  return kSelections[static_cast<std::size_t>(item)];
}

int value(Item item) {
  return *of(item).value;
}

// The number is stored as given, with no range check, so the caller must pass one for which the
// layer has a frame.
void set(Item item, int v) {
  *of(item).value = v;
}

std::span<const LayerRule> layers() {
  return kLayers;
}

// Null means that this look has no layer for the item, as with Necklace for Girl, so callers must
// test the result. A found rule points into the constant table and stays valid.
const LayerRule* layer(Item item, Look look) {
  for (const LayerRule& rule : kLayers)
    if (rule.item == item && rule.look == look) return &rule;
  return nullptr;
}

std::string frameOf(const char* pattern, int value) {
  return keyFor(pattern, value);
}

// With Hair at 3, the Makeup look gives Makeup_Hair_3.png.
std::string currentFrame(Item item, Look look) {
  const LayerRule* rule = layer(item, look);
  return rule ? frameOf(rule->pattern, value(item)) : std::string();
}

bool hiddenAtSetUp(Hidden rule, int value) {
  switch (rule) {
    case Never:
      return false;
    case WhileFirst:
      // Number 1 keeps the layer hidden, while 2 and above show it.
      return value == 1;
    case UntilTapped:
      return true;
  }
  return false;
}

bool hiddenAtSetUp(Item item, Look look) {
  const LayerRule* rule = layer(item, look);
  return rule && hiddenAtSetUp(rule->hidden, value(item));
}

// Unlike at set-up, an UntilTapped layer depends on its value here: Glass at 4 starts hidden on
// the Girl look but shows on the photo. Values 0 and 1 both hide a layer, unless its rule is
// Never.
bool hiddenOnPhoto(Item item, Look look) {
  const LayerRule* rule = layer(item, look);
  return rule && rule->hidden != Never && value(item) < 2;
}

}  // namespace selection
