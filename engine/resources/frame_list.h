// Frame lists ("QuillmereSheet-%d.plist"): the XML property list that names the frames of an
// atlas. Reads formats 2 and 3 (and the older 0/1 layouts with x/y/width/height numbers); writes
// format 2.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"

namespace eng {

struct FrameEntry {
  std::string name;
  RectI rect;             // region in the atlas as stored (w/h already swapped when rotated)
  bool rotated = false;   // stored turned 90 degrees clockwise
  Vec2 offset;            // trimmed centre minus source centre, points, y up
  RectI sourceColorRect;  // trimmed region within the untrimmed source (origin top left)
  Size sourceSize;        // untrimmed size
  std::vector<std::string> aliases;
};

struct FrameList {
  int format = 2;
  std::string textureFileName;  // metadata/textureFileName (or realTextureFileName), may be empty
  Size textureSize;
  std::vector<FrameEntry> frames;
};

// Parses a frame list. On failure returns nullopt with what is wrong in `error` (the caller adds
// the file name). Frames with broken entries are skipped and described in `warnings`.
std::optional<FrameList> parseFrameList(std::string_view xml, std::string* error,
                                        std::vector<std::string>* warnings = nullptr);

// Writes a format 2 frame list. `rect` of each entry is as stored (swapped when rotated).
std::string writeFrameList(const FrameList& list);

// "{{x,y},{w,h}}" and "{x,y}" strings. Return false when the text is not of that shape.
bool parseRectString(std::string_view s, float out[4]);
bool parsePointString(std::string_view s, float out[2]);

}  // namespace eng
