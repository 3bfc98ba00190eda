// One finger on the screen, and the key codes.
#pragma once

#include "base/geometry.h"

namespace eng {

class Touch {
 public:
  Touch() = default;
  Touch(int id, Vec2 view, Vec2 world)
      : id_(id), view_(view), world_(world), startWorld_(world), previousWorld_(world) {}

  int getId() const { return id_; }
  // View coordinates: window pixels, origin top left, y down.
  Vec2 getLocationInView() const { return view_; }
  // World coordinates: design points, origin bottom left, y up.
  Vec2 getLocation() const { return world_; }
  Vec2 getPreviousLocation() const { return previousWorld_; }
  Vec2 getStartLocation() const { return startWorld_; }

  void moveTo(Vec2 view, Vec2 world) {
    previousWorld_ = world_;
    view_ = view;
    world_ = world;
  }

 private:
  int id_ = 0;
  Vec2 view_, world_, startWorld_, previousWorld_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Key codes of the keys the game knows. The Android back key arrives as Back (6).
enum class KeyCode : int {
  None = 0,
  Back = 6,
  Enter = 35,
  Space = 59,
  Left = 26,
  Right = 27,
  Up = 28,
  Down = 29,
  F11 = 57,
};

// What the handlers receive next to the touch or key.
class Event {
 public:
  enum class Type { Touch, Key };
  explicit Event(Type t) : type_(t) {}
  Type type() const { return type_; }

 private:
  Type type_;
};

}  // namespace eng
