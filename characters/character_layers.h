// The layers of a drawn character, as the dress-ups and the photo scene build them: each shows a
// fixed frame (the body, the whites of the eyes) or the frame of a selection's current value,
// hidden where the selection table says the value stands for "nothing chosen".
#pragma once

#include <optional>

#include "base/geometry.h"
#include "state/selection.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

struct CharacterLayer {
  const char* frame;                    // the fixed frame, or the selection's frame pattern
  std::optional<selection::Item> item;  // the selection it shows
  eng::Vec2 at;
};

// The rows of a screen's layout header: a layer that always shows `frame`, and one that shows
// `item` on `look`'s drawing, its frame pattern taken from the selection table.
constexpr CharacterLayer fixedLayer(const char* frame, eng::Vec2 at) {
  return {frame, std::nullopt, at};
}
constexpr CharacterLayer itemLayer(selection::Item item, selection::Look look, eng::Vec2 at) {
  return {selection::patternOf(item, look), item, at};
}

// A dress-up screen's set-up hides what the table hides at set-up; the photo hides a layer only
// while its value still means "none".
enum class Showing { SetUp, Photo };

// Adds the layer to `parent` at z 0, with the frame of `look`'s drawing.
eng::Sprite* addCharacterLayer(eng::Node* parent, const CharacterLayer& layer, selection::Look look,
                               Showing showing);
