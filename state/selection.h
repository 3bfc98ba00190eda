// The item selections of the makeover screens in one table: which global holds each category's
// chosen item, the values a player can give it, the atlas frames that show it on each character
// drawing (odd spellings and missing underscores included, they are the frames' real names), and
// when a screen hides the layer as it sets itself up.
//
// The makeup screen, both dress-ups and the photo scene build their character layers from this
// table, so a category is looked up here rather than spelled out again on each screen.
#pragma once

#include <array>
#include <span>
#include <string>

namespace selection {

// The categories, one per selection global.
enum class Item {
  Hair,       // Hair_var
  Eyeball,    // Eyeball_var: 0 until an eye colour is chosen, and frame 0 exists
  EyeLash,    // EyeLash_var
  EyeShadow,  // EyeShadow_var
  Blush,      // Blush_Var
  Lips,       // Lips_var
  Earing,     // Earing_var
  Necklace,   // necklash_var
  Dress,      // Dress_var
  Socks,      // shoks_var
  Shoes,      // Shooes_var
  Glass,      // Glass_var: the girl's glasses and the boy's goggles share it
  Shirt,      // Sirt_var
  Trousers,   // Pent_var
  Tie,        // Tie_var
  Coat,       // Coat_var
  BoyShoes,   // BoyShooe_var
};
inline constexpr int kItems = 17;

// The character drawings a layer pattern belongs to. The girl's dress-up frames are also the
// girl of the photo scene, the boy's dress-up frames the boy of the photo scene.
enum class Look { Makeup, Girl, Boy };

// When a screen hides a layer at its set-up.
enum class Hidden {
  Never,
  WhileFirst,   // while the value is 1: the first item doubles as "nothing chosen yet"
  UntilTapped,  // always, whatever the value, until an item of the category is tapped there
};

struct Selection {
  Item item;
  const char* global;  // the global's name, for messages
  int* value;
  // The values the player can give it: 1 to makeupItems on the makeup screen, 1 to
  // dressupItems on a dress-up (0 where that screen does not offer the category).
  int makeupItems;
  int dressupItems;
};

struct LayerRule {
  Item item;
  Look look;
  const char* pattern;  // formatted with the value
  Hidden hidden;
};

// The frames are named as the art names them: "Dressup_Shoes%d.png", "Dressup_Glass%d.png",
// "Dressup_Earing%d.png", "Dressup_1_Pent%d.png" and "Dressup_1_Coat%d.png" have no underscore
// before the number.
inline constexpr LayerRule kLayers[] = {
    {Item::Hair, Look::Makeup, "Makeup_Hair_%d.png", Hidden::Never},
    {Item::Eyeball, Look::Makeup, "Makeup_Eyeball_%d.png", Hidden::Never},
    {Item::EyeLash, Look::Makeup, "Makeup_Eyelash_%d.png", Hidden::Never},
    {Item::EyeShadow, Look::Makeup, "Makeup_Eyeshadow_%d.png", Hidden::WhileFirst},
    {Item::Blush, Look::Makeup, "Makeup_Blush_%d.png", Hidden::WhileFirst},
    {Item::Lips, Look::Makeup, "Makeup_Lips_%d.png", Hidden::WhileFirst},
    {Item::Earing, Look::Makeup, "Makeup_Earing_%d.png", Hidden::WhileFirst},
    {Item::Necklace, Look::Makeup, "Makeup_Neckless_%d.png", Hidden::WhileFirst},

    {Item::Hair, Look::Girl, "Dressup_Hair_%d.png", Hidden::Never},
    {Item::Eyeball, Look::Girl, "Dressup_Eyeball_%d.png", Hidden::Never},
    {Item::EyeLash, Look::Girl, "Dressup_Eyelash_%d.png", Hidden::Never},
    {Item::EyeShadow, Look::Girl, "Dressup_EyeShadow_%d.png", Hidden::WhileFirst},
    {Item::Blush, Look::Girl, "Dressup_Blush_%d.png", Hidden::WhileFirst},
    // The girl always wears a lipstick, the first one too.
    {Item::Lips, Look::Girl, "Dressup_Lips_%d.png", Hidden::Never},
    {Item::Earing, Look::Girl, "Dressup_Earing%d.png", Hidden::WhileFirst},
    {Item::Dress, Look::Girl, "Dressup_Dress_%d.png", Hidden::Never},
    {Item::Socks, Look::Girl, "Dressup_Shoks_%d.png", Hidden::Never},
    {Item::Shoes, Look::Girl, "Dressup_Shoes%d.png", Hidden::Never},
    {Item::Glass, Look::Girl, "Dressup_Glass%d.png", Hidden::UntilTapped},

    {Item::Shirt, Look::Boy, "Dressup_Sirt_%d.png", Hidden::Never},
    {Item::BoyShoes, Look::Boy, "BoyDressup_Shoes_%d.png", Hidden::Never},
    {Item::Trousers, Look::Boy, "Dressup_1_Pent%d.png", Hidden::Never},
    {Item::Tie, Look::Boy, "BoyDressup_Tie_%d.png", Hidden::UntilTapped},
    {Item::Coat, Look::Boy, "Dressup_1_Coat%d.png", Hidden::UntilTapped},
    {Item::Glass, Look::Boy, "Dressup_Googal_%d.png", Hidden::UntilTapped},
};

// The layer that shows `item` on `look`'s drawing, or null when that drawing has none.
constexpr const LayerRule* layer(Item item, Look look) {
  for (const LayerRule& rule : kLayers)
    if (rule.item == item && rule.look == look) return &rule;
  return nullptr;
}
// That layer's frame pattern, or null. Usable in constant expressions: the screens' layout headers
// take their patterns from here.
// (It searches by value rather than through layer(): gcc's address sanitizer does not fold the
// comparison of an array element's address with null in a constant expression.)
constexpr const char* patternOf(Item item, Look look) {
  for (const LayerRule& rule : kLayers)
    if (rule.item == item && rule.look == look) return rule.pattern;
  return nullptr;
}

// Every selection global, in the order of Item.
const std::array<Selection, kItems>& selections();
const Selection& of(Item item);
int value(Item item);
void set(Item item, int v);

// Every layer rule: the makeup drawing's, then the girl's, then the boy's.
std::span<const LayerRule> layers();

// The frame name of the layer for `value`: frameOf("Dressup_Shoes%d.png", 3) ==
// "Dressup_Shoes3.png".
std::string frameOf(const char* pattern, int value);
// The frame the layer of `item` on `look` shows for the item's current value (empty when that
// drawing has no such layer).
std::string currentFrame(Item item, Look look);

// Whether a screen hides the layer at set-up, given the current value.
bool hiddenAtSetUp(Hidden rule, int value);
bool hiddenAtSetUp(Item item, Look look);
// The photo scene shows a layer that the dress-ups may hide at set-up only from the value 2 on:
// there the first item means "none" (the tie, the coat, the goggles, the eye shadow, ...).
bool hiddenOnPhoto(Item item, Look look);

}  // namespace selection
