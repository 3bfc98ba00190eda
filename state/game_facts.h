// What the game tells the engine about itself: its design size, where and under which first line
// its settings are kept, and how a scene is named in the trace (by its screen).
#pragma once

#include "base/geometry.h"

// The portrait design space every position of the game is written in.
inline constexpr eng::Size kDesignSize{768, 1024};
inline constexpr eng::Vec2 kDesignCentre{384, 512};

// The settings folder under the user's data directory and the settings file's first line.
inline constexpr const char* kSettingsFolder = "quillmere";
inline constexpr const char* kSettingsHeader = "quillmere-settings 1";

// Hands the facts above to the engine (the settings header and the scene names); run before the
// settings store is opened. The design resolution is set by start-up.
void tellEngineGameFacts();
