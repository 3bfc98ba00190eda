// The asset build. Without a mode it draws, synthesises and packs every asset into --out; the
// preview modes help the artists check their drawings:
//   assetgen --out DIR --sheets DIR --key-file FILE [--jobs N]
//     (FILE holds the atlas key as 32 hexadecimal digits: never on a command line, where any
//     user's ps would show it)
//   assetgen --preview DIR [--only SUBSTRING]   each drawing to DIR/<name>.png, untrimmed
//   assetgen --compose SCREEN FILE              one screen's drawings at their places
// Every mode takes [--overrides DIR]: pictures that replace drawings of the same name
// (overrides.h); without it, the overrides folder beside these sources.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "build.h"
#include "catalogue.h"
#include "overrides.h"
#include "render.h"

// Fontconfig, which cairo uses for the contact sheets' labels, keeps its configuration until the
// process ends; under the leak checker that is not our leak.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n";
}

namespace {

using namespace assetgen;

Catalogue registerAll() {
  Catalogue cat;
  registerSharedArt(cat);
  registerMenuArt(cat);
  registerFaceSpaArt(cat);
  registerLegSpaArt(cat);
  registerMakeupArt(cat);
  registerDressupArt(cat);
  registerBoyArt(cat);
  registerPhotoArt(cat);
  registerSounds(cat);
  registerParticles(cat);
  return cat;
}

// Every name is one file or frame in the game's assets: two entries with the same name would
// silently overwrite each other, so they stop the build.
bool checkNames(const Catalogue& cat) {
  std::map<std::string, int> seen;
  bool ok = true;
  auto add = [&](const std::string& name) {
    if (name.empty()) {
      std::fprintf(stderr, "assetgen: an entry of the catalogue has no name\n");
      ok = false;
    } else if (++seen[name] == 2) {
      std::fprintf(stderr, "assetgen: duplicate name in the catalogue: \"%s\"\n", name.c_str());
      ok = false;
    }
  };
  for (const Art& a : cat.art) {
    add(a.name);
    if (a.width <= 0 || a.height <= 0) {
      std::fprintf(stderr, "assetgen: \"%s\" has no size (%d x %d)\n", a.name.c_str(), a.width,
                   a.height);
      ok = false;
    }
  }
  for (const Sound& s : cat.sounds) add(s.name);
  for (const Particle& p : cat.particles) add(p.name);
  return ok;
}

int preview(const Catalogue& cat, const std::string& dir, const std::string& only) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int count = 0;
  for (const Art& art : cat.art) {
    if (!only.empty() && art.name.find(only) == std::string::npos) continue;
    cairo_surface_t* s = renderArtSurface(art);
    std::string path = (std::filesystem::path(dir) / art.name).string();
    if (!path.ends_with(".png")) path += ".png";
    cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "assetgen: cannot write %s: %s\n", path.c_str(),
                   cairo_status_to_string(st));
      return 1;
    }
    ++count;
  }
  std::printf("assetgen: %d drawing(s) written to %s\n", count, dir.c_str());
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: assetgen --out DIR --sheets DIR --key-file FILE [--jobs N]\n"
               "       assetgen --preview DIR [--only SUBSTRING]\n"
               "       assetgen --compose SCREEN FILE\n"
               "       (each with [--overrides DIR], pictures that replace drawings)\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheets, keyFile, previewDir, only, composeScreenName, composeFile;
  std::string overrides = QM_ASSETGEN_OVERRIDES;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--out") {
      out = next();
    } else if (a == "--sheets") {
      sheets = next();
    } else if (a == "--key-file") {
      keyFile = next();
    } else if (a == "--jobs") {
      jobs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--preview") {
      previewDir = next();
    } else if (a == "--overrides") {
      overrides = next();
    } else if (a == "--only") {
      only = next();
    } else if (a == "--compose") {
      composeScreenName = next();
      composeFile = next();
    } else {
      std::fprintf(stderr, "assetgen: unknown argument \"%s\"\n", a.c_str());
      return usage();
    }
  }

  Catalogue cat = registerAll();
  if (!checkNames(cat)) return 1;
  int replaced = 0;
  const std::vector<std::string> problems = applyOverrides(cat, overrides, &replaced);
  for (const std::string& p : problems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  if (replaced > 0)
    std::printf("assetgen: %d drawing(s) replaced by pictures from %s\n", replaced,
                overrides.c_str());

  if (!previewDir.empty()) return preview(cat, previewDir, only);
  if (!composeScreenName.empty()) {
    if (composeFile.empty()) return usage();
    int n = composeScreen(cat, composeScreenName, composeFile);
    if (n < 0) return 1;
    std::printf("assetgen: %d drawing(s) of %s composed into %s\n", n, composeScreenName.c_str(),
                composeFile.c_str());
    return 0;
  }
  if (out.empty()) return usage();
  BuildOptions options;
  options.outDir = out;
  options.sheetsDir = sheets;
  options.jobs = jobs;
  std::string key;
  if (keyFile.empty() || !(std::ifstream(keyFile) >> key)) {
    std::fprintf(stderr, "assetgen: --key-file needs a readable file with the atlas key\n");
    return 2;
  }
  if (!parseAtlasKey(key, options.key)) {
    std::fprintf(stderr, "assetgen: %s does not hold the atlas key as 32 hexadecimal digits\n",
                 keyFile.c_str());
    return 2;
  }
  return buildAssets(cat, options);
}
