// Small helpers the face spa's files share.
#pragma once

#include "base/geometry.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace spa {

// A sprite from an atlas frame, placed and added to `parent` at z.
eng::Sprite* addSprite(eng::Node* parent, const char* frame, eng::Vec2 at, int z);

// Effects at pitch 1, pan 0, gain 1; a loop's id is kept to stop it.
void playEffect(const char* file);
unsigned playLoop(const char* file);
void stopEffect(unsigned id);

// Where the face spa leads: the level screen (menu button, back key) and the leg spa (next).
void goToLevelScreen();
void goToLegSpa();

}  // namespace spa
