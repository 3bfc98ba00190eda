// The full asset build: every drawing, sound and particle file of the catalogue into the assets
// directory, the ten sealed atlases with their frame lists, the catalogue listing and the
// contact sheets.
#pragma once

#include <string>

#include "catalogue.h"
#include "resources/atlas_container.h"
#include "state/sheet_groups.h"

namespace assetgen {

inline constexpr int kSheetCount = sheet_groups::kSheetCount;

struct BuildOptions {
  std::string outDir;
  std::string sheetsDir;  // contact sheets; empty: none
  eng::AtlasKey key;
  int jobs = 2;
};

// Reads the key from 32 hexadecimal digits: word i is digits [8i, 8i + 8). False when the text
// is not of that shape (the message never repeats the text).
bool parseAtlasKey(const std::string& hex, eng::AtlasKey& key);

// Writes `bytes` to `path` unless the file already holds exactly them. False with `error` set
// when the file cannot be written.
bool writeIfChanged(const std::string& path, const void* bytes, std::size_t size,
                    std::string& error, bool* written = nullptr);

// Runs the build. Prints what it made (never the key); returns the process exit code.
int buildAssets(const Catalogue& cat, const BuildOptions& options);

}  // namespace assetgen
