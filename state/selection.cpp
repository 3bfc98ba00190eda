/*
 * Ties each item category to the global holding its chosen number, and derives from that number
 * the frame a layer shows and whether it starts hidden. Globals are read through pointers at each
 * call, so direct assignments to them count too. Queries by item and look find their rule with
 * layer(); a drawing without that layer gives an empty name or false.
 */
#include "state/selection.h"

#include "state/globals.h"

namespace selection {

namespace {

using enum Item;
using enum Look;
using enum Hidden;

// Rows must follow the order of Item, since of() indexes by the enum value and does not check the
// row's item.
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

void set(Item item, int v) {
  *of(item).value = v;
}

std::span<const LayerRule> layers() {
  return kLayers;
}

std::string frameOf(const char* pattern, int value) {
  return keyFor(pattern, value);
}

std::string currentFrame(Item item, Look look) {
  const LayerRule* rule = layer(item, look);
  return rule ? frameOf(rule->pattern, value(item)) : std::string();
}

bool hiddenAtSetUp(Hidden rule, int value) {
  switch (rule) {
    case Never:
      return false;
    case WhileFirst:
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

// Glasses at 3 start hidden on the dress-up yet show here; at 1 they stay off, while Girl lips
// show even at 1 because their rule is Never.
bool hiddenOnPhoto(Item item, Look look) {
  const LayerRule* rule = layer(item, look);
  return rule && rule->hidden != Never && value(item) < 2;
}

}  // namespace selection
