/*
 * Renders and writes everything a catalogue lists, then clears stale files from the output
 * directory. Sounds and drawings run first on worker threads, and each drawing leaves its trimmed
 * pixels in a slot of its own. Those are sorted into sheets on the calling thread, and a second
 * parallel pass packs, seals and lists the sheets, so the first pass must be finished before the
 * second begins. Output goes through one lambda that rewrites changed files and remembers the
 * names written. Failures are collected as text, and one of them is enough to end the build before
 * old files are deleted.
 */
#include "build.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "atlas.h"
#include "audio_out.h"
#include "contact_sheet.h"
#include "render.h"
#include "resources/frame_list.h"
#include "resources/png.h"
#include "state/sheet_groups.h"

namespace fs = std::filesystem;

namespace assetgen {

// Fills the key eight digits at a time. A word is stored as soon as its group has been read, so a
// bad digit in the third group returns false with words 0 and 1 already overwritten; callers
// should use the key only after true.
bool parseAtlasKey(const std::string& hex, eng::AtlasKey& key) {
  if (hex.size() != 32) return false;
  for (int i = 0; i < 4; ++i) {
    uint32_t w = 0;
    for (int j = 0; j < 8; ++j) {
      const char c = hex[static_cast<std::size_t>(8 * i + j)];
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return false;
      // The first digit ends up in the highest four bits: "0000001f" gives 1 after seven digits
      // and 0x1f after the eighth.
      w = (w << 4) | static_cast<uint32_t>(d);
    }
    key.words[i] = w;
  }
  return true;
}

// Returns true both for a fresh write and for a file left alone; `written` tells the two apart.
// The temporary name comes from `path` alone, so calls running at the same time need different
// paths.
bool writeIfChanged(const std::string& path, const void* bytes, std::size_t size,
                    std::string& error, bool* written) {
  if (written) *written = false;
  std::error_code ec;
  // Comparing sizes first avoids reading a file that must differ anyway. A missing file fails the
  // first test and goes on to the write.
  if (fs::is_regular_file(path, ec) && fs::file_size(path, ec) == size) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> old(size);
    if (in.read(old.data(), static_cast<std::streamsize>(size)) &&
        std::equal(old.begin(), old.end(), static_cast<const char*>(bytes)))
      return true;
  }
  // Write beside the file and rename, so that a build stopped halfway leaves no torn file.
  const std::string tmp = path + ".tmp";
  {
    // The inner block closes the stream before the rename. The explicit flush brings a late write
    // error, such as a full disk, to light here; the destructor would swallow it.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size)) ||
        !out.flush()) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  // The rename replaces an existing file at `path`, so a reader sees the old content or the new,
  // not a mixture.
  fs::rename(tmp, path, ec);
  if (ec) {
    error = "cannot write " + path + ": " + ec.message();
    return false;
  }
  if (written) *written = true;
  return true;
}

namespace {

// Runs fn(0..count-1) on `jobs` threads. Indices are handed out in order; results go into slots
// the caller owns, so the outcome does not depend on the interleaving.
void parallelFor(int count, int jobs, const std::function<void(int)>& fn) {
  // fetch_add returns the value before the addition, so no two threads get the same index. A
  // worker stops at its first index that is `count` or more.
  std::atomic<int> next{0};
  auto worker = [&] {
    for (int i; (i = next.fetch_add(1)) < count;) fn(i);
  };
  std::vector<std::thread> threads;
  // The calling thread is one of the n workers: 4 jobs and 10 items start 3 threads. With no items
  // n is 1 and worker() returns at once. An exception leaving fn on a started thread would end the
  // process, so the sound and drawing tasks catch theirs.
  const int n = std::max(1, std::min(jobs, count));
  for (int t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
}

// Errors collected from the workers, reported sorted so the output is stable.
class Errors {
 public:
  void add(std::string e) {
    std::lock_guard<std::mutex> lock(m_);
    list_.push_back(std::move(e));
  }
  // Neither this nor print() takes the lock, so both must wait until the workers have been joined.
  bool any() const { return !list_.empty(); }
  void print() {
    std::sort(list_.begin(), list_.end());
    for (const std::string& e : list_) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
  }

 private:
  std::mutex m_;
  std::vector<std::string> list_;
};

std::string sheetName(int sheet) {
  return "QuillmereSheet-" + std::to_string(sheet);
}

// One line per asset: tabs and line breaks inside a field become spaces.
std::string field(std::string s) {
  for (char& c : s)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return s;
}

std::string formatSeconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2fs", s);
  return buf;
}

// The edges a drawing may run into, as letters (L, R, T, B), or "-" for none.
std::string bleedField(int bleed) {
  // The letters come out in a fixed order whatever the order of the flags: top and left together
  // give "LT", all four give "LRTB".
  std::string s;
  if (bleed & kBleedLeft) s += 'L';
  if (bleed & kBleedRight) s += 'R';
  if (bleed & kBleedTop) s += 'T';
  if (bleed & kBleedBottom) s += 'B';
  return s.empty() ? "-" : s;
}

// `sheets` runs parallel to cat.art and `soundSamples` to cat.sounds. A negative sheet number, as
// loose images have, is listed as "-".
std::string catalogueListing(const Catalogue& cat, const std::vector<int>& sheets,
                             const std::vector<std::size_t>& soundSamples) {
  std::string t = "name\tkind\tsheet\tsize\tedges\tscreens\tnote\n";
  for (std::size_t i = 0; i < cat.art.size(); ++i) {
    const Art& a = cat.art[i];
    t += field(a.name) + '\t' +
         (a.store == Store::File ? "image"
          : a.alsoFile           ? "frame+image"
                                 : "frame") +
         '\t' + (sheets[i] < 0 ? std::string("-") : std::to_string(sheets[i])) + '\t' +
         std::to_string(a.width) + 'x' + std::to_string(a.height) + '\t' + bleedField(a.bleed) +
         '\t' + field(a.screens) + '\t' + field(a.note) + '\n';
  }
  for (std::size_t i = 0; i < cat.sounds.size(); ++i) {
    const Sound& s = cat.sounds[i];
    // The count covers all channels together: 88200 stereo samples at 44100 Hz are 1.00s. The
    // listing is also built when entries have failed, so std::max guards against a channel count
    // or rate of 0.
    const double seconds =
        double(soundSamples[i]) / std::max(1, s.channels) / std::max(1, s.sampleRate);
    t += field(s.name) + '\t' + (s.name == "Main_bg.mp3" ? "music" : "sound") + "\t-\t" +
         formatSeconds(seconds) + "\t-\t" + field(s.screens) + '\t' + field(s.note) + '\n';
  }
  for (const Particle& p : cat.particles)
    t += field(p.name) + "\tparticle\t-\t-\t-\t" + field(p.screens) + '\t' + field(p.note) + '\n';
  return t;
}

bool endsWith(const std::string& s, const char* suffix) {
  return s.ends_with(suffix);
}

}  // namespace

// Returns 0 when everything was made and 1 otherwise. Apart from an output directory that cannot
// be created, problems do not stop the build at once, so one run reports as many as it can.
int buildAssets(const Catalogue& cat, const BuildOptions& opt) {
  const auto started = std::chrono::steady_clock::now();
  std::error_code ec;
  fs::create_directories(opt.outDir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", opt.outDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  if (!opt.sheetsDir.empty()) fs::create_directories(opt.sheetsDir, ec);

  Errors errors;
  std::set<std::string> produced;  // file names written into outDir
  std::mutex producedMutex;
  std::atomic<long long> rewritten{0};
  // Called from several threads at once. The name is recorded even when the write fails, which
  // does no harm: the error ends the build before the set is used for deleting.
  auto emit = [&](const std::string& name, const void* data, std::size_t size) {
    std::string err;
    bool written = false;
    if (!writeIfChanged((fs::path(opt.outDir) / name).string(), data, size, err, &written))
      errors.add(err);
    if (written) ++rewritten;
    std::lock_guard<std::mutex> lock(producedMutex);
    produced.insert(name);
  };

  // Drawings (frames are trimmed for packing, loose images written as PNG files), sounds and
  // music, all on the worker threads. Sounds go first: the music is the longest single task.
  std::vector<Trimmed> trimmed(cat.art.size());
  // Sized before the threads start and not resized after that, so workers can fill different
  // elements without a lock.
  std::vector<std::size_t> soundSamples(cat.sounds.size());
  auto makeSound = [&](int i) {
    const Sound& s = cat.sounds[static_cast<std::size_t>(i)];
    try {
      std::vector<float> samples = s.generate ? s.generate() : std::vector<float>{};
      soundSamples[static_cast<std::size_t>(i)] = samples.size();
      // The channel count is tested before the remainder is taken, which keeps a count of 0 from
      // dividing by zero. An entry without a generator arrives here as an empty vector and is
      // reported too.
      if (samples.empty() || s.channels < 1 || samples.size() % s.channels != 0) {
        errors.add(s.name + ": the generator gave " + std::to_string(samples.size()) +
                   " samples for " + std::to_string(s.channels) + " channel(s)");
        return;
      }
      if (endsWith(s.name, ".wav")) {
        std::vector<uint8_t> wav = encodeWav(samples, s.sampleRate, s.channels);
        emit(s.name, wav.data(), wav.size());
      } else if (endsWith(s.name, ".mp3")) {
        std::string err;
        std::vector<uint8_t> mp3 = encodeMp3(samples, s.sampleRate, s.channels, err);
        if (mp3.empty())
          errors.add(s.name + ": " + err);
        else
          emit(s.name, mp3.data(), mp3.size());
      } else {
        errors.add(s.name + ": a sound file must end in .wav or .mp3");
      }
    } catch (const std::exception& e) {
      errors.add(s.name + ": sound generation failed: " + e.what());
    }
  };
  auto makeArt = [&](int i) {
    const Art& art = cat.art[static_cast<std::size_t>(i)];
    try {
      eng::Image img = renderArt(art);
      // A loose image leaves its slot empty; the sorting loop below skips such entries. The PNG
      // written next holds the whole untrimmed picture.
      if (art.store == Store::Atlas) trimmed[static_cast<std::size_t>(i)] = trim(img);
      if (art.store == Store::File || art.alsoFile) {
        std::string err;
        std::vector<uint8_t> png = eng::encodePng(img, &err);
        if (png.empty())
          errors.add(art.name + ": cannot encode PNG: " + err);
        else
          emit(art.name, png.data(), png.size());
      }
    } catch (const std::exception& e) {
      errors.add(art.name + ": drawing failed: " + e.what());
    }
  };
  const int soundCount = static_cast<int>(cat.sounds.size());
  // One index range covers both lists: with 3 sounds, index 2 is the last sound and index 5 is
  // drawing 2.
  parallelFor(soundCount + static_cast<int>(cat.art.size()), opt.jobs, [&](int i) {
    if (i < soundCount)
      makeSound(i);
    else
      makeArt(i - soundCount);
  });

  for (const Particle& p : cat.particles) {
    std::string xml = p.xml ? p.xml() : std::string();
    if (xml.empty())
      errors.add(p.name + ": the particle description is empty");
    else
      emit(p.name, xml.data(), xml.size());
  }

  // Atlases: every frame goes into the sheet of the screens that use it (sheet_groups.h); then
  // pack, seal, list, one sheet per task.
  std::vector<int> sheets(cat.art.size(), -1);
  std::vector<std::vector<Placed>> sheetFrames(kSheetCount);
  long long trimmedPixels = 0;
  for (std::size_t i = 0; i < cat.art.size(); ++i) {
    if (cat.art[i].store == Store::File) continue;
    sheets[i] = sheet_groups::sheetFor(cat.art[i].screens);
    if (sheets[i] < 0) {
      errors.add(cat.art[i].name + ": no sheet serves all of its screens (\"" + cat.art[i].screens +
                 "\"); name them in state/sheet_groups.h");
      continue;
    }
    // The size has to be read before the std::move below empties the slot.
    trimmedPixels += static_cast<long long>(trimmed[i].pixels.width) * trimmed[i].pixels.height;
    sheetFrames[static_cast<std::size_t>(sheets[i])].push_back(
        {cat.art[i].name, std::move(trimmed[i]), {}});
  }
  std::vector<Atlas> atlases(kSheetCount);
  // A task touches just its own sheet's frames and atlas, so the sheets need no locking among
  // themselves.
  parallelFor(kSheetCount, opt.jobs, [&](int sheet) {
    Atlas& atlas = atlases[static_cast<std::size_t>(sheet)];
    std::string packError;
    if (!packAtlas(std::move(sheetFrames[static_cast<std::size_t>(sheet)]), atlas, packError)) {
      errors.add(sheetName(sheet) + ": " + packError);
      return;
    }
    std::vector<uint8_t> sealed = eng::sealAtlas(atlas.image, opt.key);
    emit(sheetName(sheet) + ".pvr.ccz", sealed.data(), sealed.size());

    eng::FrameList list;
    list.format = 2;
    // Must be the name the texture was written under above, since the frame list points to its
    // texture by it.
    list.textureFileName = sheetName(sheet) + ".pvr.ccz";
    list.textureSize = eng::Size(float(atlas.width), float(atlas.height));
    for (const Placed& p : atlas.frames) {
      eng::FrameEntry e;
      e.name = p.name;
      e.rect = p.rect;
      e.rotated = false;
      e.offset = eng::Vec2(float(p.frame.offsetX), float(p.frame.offsetY));
      e.sourceColorRect = p.frame.sourceRect;
      e.sourceSize = eng::Size(float(p.frame.sourceWidth), float(p.frame.sourceHeight));
      list.frames.push_back(std::move(e));
    }
    std::string plist = eng::writeFrameList(list);
    emit(sheetName(sheet) + ".plist", plist.data(), plist.size());

    if (!opt.sheetsDir.empty()) {
      std::string err;
      if (!writeContactSheet(atlas, sheetName(sheet),
                             (fs::path(opt.sheetsDir) / (sheetName(sheet) + ".png")).string(), err))
        errors.add(err);
    }
  });

  std::string listing = catalogueListing(cat, sheets, soundSamples);
  emit("catalogue.tsv", listing.data(), listing.size());

  // Leaving here keeps the deletion below from running after a failed build, when `produced` may
  // lack files that are still wanted.
  if (errors.any()) {
    errors.print();
    return 1;
  }

  // Files of entries that left the catalogue would be shipped without anyone asking for them.
  for (const auto& entry : fs::directory_iterator(opt.outDir, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // Files with other endings and files in subdirectories are left alone. The ".tmp" entry clears
    // what an interrupted writeIfChanged left behind.
    static const char* kOurs[] = {".png", ".plist", ".ccz", ".mp3", ".wav", ".tsv", ".tmp"};
    const bool ours = std::any_of(std::begin(kOurs), std::end(kOurs),
                                  [&](const char* x) { return endsWith(name, x); });
    if (ours && !produced.count(name)) fs::remove(entry.path(), ec);
  }

  long long totalBytes = 0;
  for (const std::string& name : produced) {
    auto size = fs::file_size(fs::path(opt.outDir) / name, ec);
    if (!ec) totalBytes += static_cast<long long>(size);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "assetgen: %zu frames in %d atlases, %zu images, %zu sounds, %zu particle files; "
      "%lld trimmed atlas pixels, %.1f MB on disk; %lld file(s) rewritten; %.2f s on %d "
      "thread(s)\n",
      cat.art.size() - std::count_if(cat.art.begin(), cat.art.end(),
                                     [](const Art& a) { return a.store == Store::File; }),
      kSheetCount,
      static_cast<std::size_t>(std::count_if(cat.art.begin(), cat.art.end(),
                                             [](const Art& a) { return a.store == Store::File; })),
      cat.sounds.size(), cat.particles.size(), trimmedPixels, totalBytes / 1e6, rewritten.load(),
      seconds, opt.jobs);
  for (int sheet = 0; sheet < kSheetCount; ++sheet) {
    const Atlas& a = atlases[static_cast<std::size_t>(sheet)];
    long long used = 0;
    // The padding around the frames is not counted, so even a tight sheet stays below 100%. Frames
    // covering 750000 pixels of a 1000 x 1000 sheet show as 75%.
    for (const Placed& p : a.frames) used += static_cast<long long>(p.rect.w) * p.rect.h;
    std::printf("  %s: %zu frames, %dx%d, %.0f%% filled\n", sheetName(sheet).c_str(),
                a.frames.size(), a.width, a.height,
                100.0 * double(used) / (double(a.width) * a.height));
  }
  return 0;
}

}  // namespace assetgen
