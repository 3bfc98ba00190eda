// Loading the game's texture atlases: each one a sealed texture and its frame list. Opening the
// containers (decipher, inflate) is the slow part of start-up, so it runs on worker threads; the
// caches are filled on the calling thread, in list order.
#pragma once

#include <span>
#include <string>

namespace eng {

struct AtlasFiles {
  std::string texture;    // "QuillmereSheet-0.pvr.ccz"
  std::string frameList;  // "QuillmereSheet-0.plist"
};

// Loads every atlas: the texture goes into the TextureCache under its file name and the frames
// into the SpriteFrameCache. Problems give one warning per file and the rest goes on. `threads`
// <= 1 works on the calling thread alone. Returns the number of atlases that loaded completely.
int loadAtlases(std::span<const AtlasFiles> atlases, int threads = 2);

// Opens texture files on worker threads into the TextureCache (names already there are skipped),
// so that the loads that follow find them. A file that cannot be opened is left out silently:
// the load that follows reports it.
void prefetchTextures(std::span<const std::string> files, int threads = 2);

}  // namespace eng
