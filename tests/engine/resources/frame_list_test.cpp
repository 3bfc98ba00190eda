/*
 * Follows atlas sheets from frame list text to sprites with pixels. The first tests feed strings
 * to parseFrameList: a bad list fails as a whole with an error, while a bad frame is dropped with
 * a warning and its neighbours stay. The AtlasLoading tests write sealed textures and lists to a
 * temporary directory and load them through process-wide caches, which the fixture empties between
 * tests. Two routes are covered: sheets registered first and decoded while someone holds their
 * image, and textures loaded at once into TextureCache. The atlas key has to be set before a
 * texture is opened.
 */
#include "resources/frame_list.h"

#include <gtest/gtest.h>

#include "base/log.h"
#include "engine/resources/resource_test_util.h"
#include "resources/atlas_container.h"
#include "resources/atlas_loader.h"
#include "resources/sheet_cache.h"
#include "resources/sprite_frame_cache.h"
#include "resources/texture_cache.h"

namespace eng {
namespace {

// Both arguments go in as they are, so they must already be XML; an empty `frames` gives an empty
// dictionary. The metadata comes after the frames, so the format number stands behind the entries
// it governs.
std::string plist(const std::string& frames, const std::string& meta) {
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict><key>frames</key><dict>)" +
         frames + "</dict><key>metadata</key><dict>" + meta + "</dict></dict></plist>";
}

// A trimmed frame (20x10 of a 30x16 source, 1 px from the left, 2 from the top) and a frame
// stored turned (upright 12x40, so it covers 40x12 texture pixels).
const std::string kFormat2 =
    plist(R"(
  <key>Dressup_Hair_1.png</key><dict>
    <key>frame</key><string>{{2,3},{20,10}}</string>
    <key>offset</key><string>{-4,1}</string>
    <key>rotated</key><false/>
    <key>sourceColorRect</key><string>{{1,2},{20,10}}</string>
    <key>sourceSize</key><string>{30,16}</string></dict>
  <key>spa_Eyeball.png</key><dict>
    <key>frame</key><string>{{ 30 , 4 },{12,40}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/>
    <key>sourceColorRect</key><string>{{0,0},{12,40}}</string>
    <key>sourceSize</key><string>{12,40}</string></dict>)",
          R"(<key>format</key><integer>2</integer><key>size</key><string>{128,64}</string>
     <key>textureFileName</key><string>QuillmereSheet-1.pvr.ccz</string>)");

// A trimmed sprite in format 3 spelling, stored turned: its upright 20 x 10 covers 10 x 20 texture
// pixels. It gives no sourceColorRect, no texture size and no texture name, so these have to be
// derived or come from elsewhere.
const std::string kFormat3 = plist(R"(
  <key>MS_play.png</key><dict>
    <key>aliases</key><array><string>MS_play_copy.png</string></array>
    <key>spriteOffset</key><string>{-4,1}</string>
    <key>spriteSize</key><string>{20,10}</string>
    <key>spriteSourceSize</key><string>{30,16}</string>
    <key>textureRect</key><string>{{50,6},{20,10}}</string>
    <key>textureRotated</key><true/></dict>)",
                                   "<key>format</key><integer>3</integer>");

TEST(FrameList, ReadsTrimmedAndRotatedFramesInBothFormats) {
  std::string error;
  auto f2 = parseFrameList(kFormat2, &error);
  ASSERT_TRUE(f2) << error;
  EXPECT_EQ(f2->format, 2);
  EXPECT_EQ(f2->textureFileName, "QuillmereSheet-1.pvr.ccz");
  EXPECT_EQ(f2->textureSize, Size(128, 64));
  ASSERT_EQ(f2->frames.size(), 2u);
  const FrameEntry& trimmed = f2->frames[0];
  EXPECT_EQ(trimmed.name, "Dressup_Hair_1.png");
  EXPECT_EQ(trimmed.rect, (RectI{2, 3, 20, 10}));
  EXPECT_FALSE(trimmed.rotated);
  EXPECT_EQ(trimmed.offset, Vec2(-4, 1));
  EXPECT_EQ(trimmed.sourceColorRect, (RectI{1, 2, 20, 10}));
  EXPECT_EQ(trimmed.sourceSize, Size(30, 16));
  const FrameEntry& turned = f2->frames[1];
  EXPECT_TRUE(turned.rotated);
  // The list gives {12,40} upright; turned, it covers x 30 to 70 and y 4 to 16. Left unswapped, it
  // would cover y 4 to 44 and take in the wrong pixels.
  EXPECT_EQ(turned.rect, (RectI{30, 4, 40, 12}));  // the stored region, turned
  EXPECT_EQ(turned.sourceSize, Size(12, 40));

  auto f3 = parseFrameList(kFormat3, &error);
  ASSERT_TRUE(f3) << error;
  ASSERT_EQ(f3->frames.size(), 1u);
  const FrameEntry& f = f3->frames[0];
  EXPECT_TRUE(f.rotated);
  EXPECT_EQ(f.rect, (RectI{50, 6, 10, 20}));
  EXPECT_EQ(f.offset, Vec2(-4, 1));
  EXPECT_EQ(f.sourceSize, Size(30, 16));
  // Offsets run from centre to centre with y upward: x = (30 - 20) / 2 - 4 = 1 and y = (16 - 10) /
  // 2 - 1 = 2, using the upright size and not the turned one.
  EXPECT_EQ(f.sourceColorRect, (RectI{1, 2, 20, 10}));  // worked out from the offset
  EXPECT_EQ(f.aliases, std::vector<std::string>{"MS_play_copy.png"});
}

TEST(FrameList, WriterOutputReadsBackTheSame) {
  auto original = parseFrameList(kFormat2, nullptr);
  ASSERT_TRUE(original);
  original->frames[0].name = "Tom & \"Jerry\" <1>.png";  // needs escaping
  std::string written = writeFrameList(*original);
  std::string error;
  auto back = parseFrameList(written, &error);
  ASSERT_TRUE(back) << error << "\n" << written;
  EXPECT_EQ(back->format, 2);
  EXPECT_EQ(back->textureFileName, original->textureFileName);
  EXPECT_EQ(back->textureSize, original->textureSize);
  ASSERT_EQ(back->frames.size(), original->frames.size());
  for (std::size_t i = 0; i < back->frames.size(); ++i) {
    const FrameEntry &a = original->frames[i], &b = back->frames[i];
    EXPECT_EQ(b.name, a.name);
    // A turned frame holds the swapped 40 x 12 in memory, so the writer has to put the upright 12
    // x 40 back into the text; otherwise reading would swap it once too often.
    EXPECT_EQ(b.rect, a.rect);
    EXPECT_EQ(b.rotated, a.rotated);
    EXPECT_EQ(b.offset, a.offset);
    EXPECT_EQ(b.sourceColorRect, a.sourceColorRect);
    EXPECT_EQ(b.sourceSize, a.sourceSize);
  }
}

TEST(FrameList, DamagedListsSayWhatIsWrong) {
  struct Case {
    std::string xml, error;
  };
  const Case cases[] = {
      {"<plist><dict><key>frames</key>", "not well-formed XML"},
      {"<plist><array/></plist>", "not a dictionary"},
      {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
      {plist("", "<key>format</key><integer>9</integer>"), "unsupported frame list format 9"},
      {"<plist><dict><key>frames</key><real>x</real></dict></plist>", "not a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseFrameList(c.xml, &error));
    EXPECT_NE(error.find(c.error), std::string::npos) << c.xml << " -> " << error;
  }

  // A broken entry is skipped with a warning; the good ones stay.
  std::vector<std::string> warnings;
  // `{3}` lacks the height, so bad.png cannot be read. good.png gives no sourceSize, which then
  // falls back to the frame's own 4 x 4.
  auto list = parseFrameList(
      plist(R"(<key>bad.png</key><dict><key>frame</key><string>{{1,2},{3}}</string></dict>
               <key>good.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string>
               <key>rotated</key><false/></dict>)",
            "<key>format</key><integer>2</integer>"),
      nullptr, &warnings);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->frames.size(), 1u);
  EXPECT_EQ(list->frames[0].name, "good.png");
  EXPECT_EQ(list->frames[0].sourceSize, Size(4, 4));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "frame \"bad.png\": bad frame \"{{1,2},{3}}\"");
}

// Numbers no texture could hold are refused per frame: a source size of 1e9 would make one
// sprite's box cover every touch.
TEST(FrameList, FramesBeyondTheirTextureAreRefusedByName) {
  // The rectangle {{100,60},{40,10}} ends at x = 140, y = 70, past 128 x 64. 3e38 is still finite
  // as a float, so a test for infinity would miss it, and 1e20 fits no 64-bit integer, so it must
  // be refused before any conversion to a whole number.
  const struct {
    const char* frame;
    const char* warning;
  } cases[] = {
      {"<key>frame</key><string>{{0,0},{4,4}}</string><key>sourceSize</key><string>{1e9,4}</"
       "string>",
       "source size {1e+09,4} or offset {0,0} is larger than a texture can be"},
      {"<key>frame</key><string>{{-3,0},{4,4}}</string>", "lies outside any texture"},
      {"<key>frame</key><string>{{9000,0},{4,4}}</string>", "lies outside any texture"},
      {"<key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{0,3e38}</string>",
       "is larger than a texture can be"},
      {"<key>frame</key><string>{{100,60},{40,10}}</string>", "outside the 128 x 64 texture"},
      {"<key>frame</key><string>{{0,0},{4,4}}</string><key>sourceColorRect</key>"
       "<string>{{0,1e20},{4,4}}</string>",
       "sourceColorRect lies outside"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    // ok.png sits beside the bad frame to prove that the refusal takes out one frame and not the
    // list.
    auto list = parseFrameList(plist(std::string("<key>x.png</key><dict>") + c.frame +
                                         "</dict><key>ok.png</key><dict><key>frame</key>"
                                         "<string>{{0,0},{4,4}}</string></dict>",
                                     "<key>format</key><integer>2</integer><key>size</key>"
                                     "<string>{128,64}</string>"),
                               nullptr, &warnings);
    ASSERT_TRUE(list) << c.frame;
    ASSERT_EQ(list->frames.size(), 1u) << c.frame;
    ASSERT_EQ(warnings.size(), 1u) << c.frame;
    EXPECT_EQ(warnings[0].rfind("frame \"x.png\": ", 0), 0u) << warnings[0];
    EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
  }
  std::string error;
  // 1e300 is far beyond a 64-bit integer, so the format has to be checked as a real before it is
  // converted.
  EXPECT_FALSE(parseFrameList(plist("", "<key>format</key><real>1e300</real>"), &error));
  EXPECT_NE(error.find("unsupported frame list format"), std::string::npos) << error;
}

const AtlasKey kKey{{11, 22, 33, 44}};

class AtlasLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // This is the key writeSheet seals with, so loading can open the files. The caches outlive a
    // test, so each test starts by clearing entries that might answer in place of the files it
    // writes.
    for (int i = 0; i < 4; ++i) setAtlasKeyWord(i, kKey.words[i]);
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
  }
  void TearDown() override {
    clearAtlasKey();
    SpriteFrameCache::instance().removeAll();
    TextureCache::instance().removeAll();
    SheetCache::instance().removeAll();
  }
  // Sheet `i`: a 128 x 64 texture (or `texture`) with the two frames of kFormat2, named "<i>...".
  void writeSheet(int i, const std::vector<uint8_t>* texture = nullptr) {
    const std::string base = "QuillmereSheet-" + std::to_string(i);
    dir.write(base + ".pvr.ccz",
              texture ? *texture : sealAtlas(test::patternImage(128, 64, uint32_t(i)), kKey));
    std::string xml = kFormat2;
    // Frame names are looked up across all sheets, so each sheet's names get its number in front:
    // Dressup_Hair_1.png becomes 0Dressup_Hair_1.png. Both names must occur in kFormat2, since
    // replace() throws when find() returns npos.
    for (auto& n : {std::string("Dressup_Hair_1.png"), std::string("spa_Eyeball.png")})
      xml.replace(xml.find(n), n.size(), std::to_string(i) + n);
    // The texture name inside the list stays QuillmereSheet-1.pvr.ccz whatever `i` is; the name
    // that addSheet passes decides.
    dir.write(base + ".plist", xml);
  }
  static std::size_t addSheet(int i) {
    const std::string base = "QuillmereSheet-" + std::to_string(i);
    return SpriteFrameCache::instance().addSheetFromFiles(base + ".pvr.ccz", base + ".plist");
  }
  static std::vector<std::string> decoded() { return SheetCache::instance().decodedNames(); }
  test::TempAssetsDir dir;
};

// Every frame of a sheet resolves from registration on; the pixels come when a screen holds the
// sheet (or, late, when a frame is first drawn) and go when the last user lets go.
TEST_F(AtlasLoading, ASheetIsDecodedOnlyWhileSomethingUsesIt) {
  writeSheet(0);
  writeSheet(1);
  EXPECT_EQ(addSheet(0), 2u);
  EXPECT_EQ(addSheet(1), 2u);
  auto& frames = SpriteFrameCache::instance();
  auto& sheets = SheetCache::instance();
  // find() shows the entry as listed and decodes nothing, whereas get() below brings the texture
  // in.
  const SpriteFrame* listed = frames.find("0Dressup_Hair_1.png");
  ASSERT_TRUE(listed);
  EXPECT_FALSE(listed->texture);
  EXPECT_EQ(listed->originalSize, Size(30, 16));
  EXPECT_TRUE(decoded().empty());

  const std::string sheet0 = "QuillmereSheet-0.pvr.ccz", sheet1 = "QuillmereSheet-1.pvr.ccz";
  {
    // The returned images keep the sheet decoded; when `held` and `hair` go out of scope at the
    // closing brace, nothing uses it any more and decoded() is empty again.
    std::vector<ImagePtr> held = sheets.hold(std::vector<std::string>{sheet0});
    ASSERT_TRUE(held[0]);
    EXPECT_EQ(held[0]->pixels, test::patternImage(128, 64, 0).pixels);
    EXPECT_EQ(decoded(), std::vector<std::string>{sheet0});
    std::optional<SpriteFrame> hair = frames.get("0Dressup_Hair_1.png");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->texture, held[0]);
    EXPECT_EQ(hair->rect, (RectI{2, 3, 20, 10}));
    EXPECT_EQ(sheets.lateDecodes(), 0);
  }
  EXPECT_TRUE(decoded().empty());

  // A frame of a sheet nobody holds: decoded on the spot, counted late, kept by the frame.
  std::optional<SpriteFrame> eye = frames.get("1spa_Eyeball.png");
  ASSERT_TRUE(eye && eye->texture);
  EXPECT_EQ(sheets.lateDecodes(), 1);
  EXPECT_EQ(decoded(), std::vector<std::string>{sheet1});
  // The same Image object, not merely equal pixels: the second frame of the sheet reuses what
  // `eye` keeps alive.
  EXPECT_EQ(frames.get("1Dressup_Hair_1.png")->texture, eye->texture);  // decoded once
  // `eye` is the last user, since the frame returned by the line above was a temporary.
  eye.reset();
  EXPECT_TRUE(decoded().empty());
}

// The wait before a screen change: the next screen's sheets are decoded on the worker, the
// screen's hold finds them, and what it does not take is let go.
TEST_F(AtlasLoading, PrefetchedSheetsAreReadyForTheNextHoldAndTheRestIsLetGo) {
  for (int i = 0; i < 3; ++i) {
    writeSheet(i);
    addSheet(i);
  }
  LogCapture log;
  auto& sheets = SheetCache::instance();
  const std::vector<std::string> names = {"QuillmereSheet-0.pvr.ccz", "QuillmereSheet-1.pvr.ccz",
                                          "QuillmereSheet-2.pvr.ccz"};
  // Sheet 0 is fetched and taken, sheet 1 is taken without having been fetched, and sheet 2 is
  // fetched but not taken.
  sheets.prefetch({names[0], names[2]});
  std::vector<ImagePtr> held = sheets.hold(std::vector<std::string>{names[0], names[1]});
  ASSERT_TRUE(held[0] && held[1]);
  EXPECT_EQ(held[0]->pixels, test::patternImage(128, 64, 0).pixels);
  EXPECT_EQ(decoded(), (std::vector<std::string>{names[0], names[1]}));
  // Sheet 1 was not prefetched, yet decoding it for hold() does not count as late; a frame asked
  // for without a holder would.
  EXPECT_EQ(sheets.lateDecodes(), 0);
  EXPECT_TRUE(log.lines().empty());
  held.clear();
  EXPECT_TRUE(decoded().empty());
}

// A bad sheet is said once, naming the file, whether a frame, a hold or the worker meets it; its
// frames stay listed and draw as placeholders of their own size.
TEST_F(AtlasLoading, ABadSheetIsNamedOnceAndItsFramesStayListed) {
  std::vector<uint8_t> damaged = sealAtlas(test::patternImage(128, 64), kKey);
  // One flipped bit is enough to make the whole texture unreadable. `small` below opens well, but
  // its size contradicts the list's 128 x 64.
  damaged[damaged.size() / 2] ^= 1;
  const std::vector<uint8_t> small = sealAtlas(test::patternImage(40, 40), kKey);
  struct Case {
    const char* what;
    const std::vector<uint8_t>* texture;  // null: no texture file
    bool prefetched;
    std::string message;
  };
  const Case cases[] = {
      {"damaged", &damaged, false,
       "cannot open atlas QuillmereSheet-0.pvr.ccz: wrong key or damaged file"},
      {"damaged, prefetched", &damaged, true,
       "cannot open atlas QuillmereSheet-0.pvr.ccz: wrong key or damaged file"},
      {"missing", nullptr, false, dir.path("QuillmereSheet-0.pvr.ccz")},
      {"smaller than its list says", &small, true,
       "atlas QuillmereSheet-0.pvr.ccz is 40 x 40, but its frame list says 128 x 64"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both caches are emptied for each case, because a sheet already reported stays quiet, and the
    // first two cases use the same file name and expect the same message.
    SheetCache::instance().removeAll();
    SpriteFrameCache::instance().removeAll();
    writeSheet(0, c.texture);
    // writeSheet takes null to mean a good texture, so the file is written and then removed.
    if (!c.texture) std::filesystem::remove(dir.path("QuillmereSheet-0.pvr.ccz"));
    LogCapture log;
    EXPECT_EQ(addSheet(0), 2u);
    const std::vector<std::string> files = {"QuillmereSheet-0.pvr.ccz"};
    if (c.prefetched) SheetCache::instance().prefetch(files);
    EXPECT_FALSE(SheetCache::instance().hold(files)[0]);
    std::optional<SpriteFrame> hair = SpriteFrameCache::instance().get("0Dressup_Hair_1.png");
    ASSERT_TRUE(hair);
    EXPECT_FALSE(hair->texture);
    EXPECT_EQ(hair->originalSize, Size(30, 16));
    // hold and get, and in some cases prefetch, have met the bad sheet by now, and still there is
    // one line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(c.message), std::string::npos) << log.lines()[0];
  }
}

TEST_F(AtlasLoading, LoadsOnTwoThreadsAndReportsEachBadFileOnce) {
  std::vector<AtlasFiles> files;
  // Sheets 0 and 1 are whole; 2, 3 and 4 each have one fault, so three different reports are
  // expected.
  for (int i = 0; i < 5; ++i) {
    std::string tex = "QuillmereSheet-" + std::to_string(i) + ".pvr.ccz";
    std::string list = "QuillmereSheet-" + std::to_string(i) + ".plist";
    files.push_back({tex, list});
    std::vector<uint8_t> sealed = sealAtlas(test::patternImage(128, 64, i), kKey);
    if (i == 2) sealed[sealed.size() / 2] ^= 1;  // damaged texture
    if (i != 4) dir.write(tex, sealed);          // sheet 4 has no texture at all
    std::string xml = kFormat2;
    for (auto& n : {std::string("Dressup_Hair_1.png"), std::string("spa_Eyeball.png")})
      xml.replace(xml.find(n), n.size(), std::to_string(i) + n);
    if (i != 3) dir.write(list, xml);  // sheet 3 has no frame list
  }
  LogCapture log;
  // Counts whole sheets, here 0 and 1; the frames of sheet 2 are registered all the same, without
  // a texture.
  EXPECT_EQ(loadAtlases(files, 2), 2);

  auto& frames = SpriteFrameCache::instance();
  const SpriteFrame* hair = frames.find("1Dressup_Hair_1.png");
  ASSERT_TRUE(hair);
  // On this route the texture goes into TextureCache and the listed frame points to it from the
  // start, unlike a frame from addSheet.
  EXPECT_EQ(hair->texture, TextureCache::instance().find("QuillmereSheet-1.pvr.ccz"));
  ASSERT_TRUE(hair->texture);
  EXPECT_EQ(hair->texture->pixels, test::patternImage(128, 64, 1).pixels);
  EXPECT_EQ(hair->rect, (RectI{2, 3, 20, 10}));
  EXPECT_EQ(hair->originalSize, Size(30, 16));
  EXPECT_TRUE(frames.find("0spa_Eyeball.png")->rotated);
  // Frames of a sheet whose texture failed are there (placeholders of the right size).
  ASSERT_TRUE(frames.find("2Dressup_Hair_1.png"));
  EXPECT_FALSE(frames.find("2Dressup_Hair_1.png")->texture);
  EXPECT_FALSE(frames.find("3Dressup_Hair_1.png"));

  // Counted exactly, so that two threads cannot report one file twice unnoticed.
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.count("cannot open atlas QuillmereSheet-2.pvr.ccz: wrong key or damaged file"), 1u);
  EXPECT_EQ(log.count("cannot load frame list QuillmereSheet-3.plist"), 1u);
  EXPECT_EQ(log.count(dir.path("QuillmereSheet-4.pvr.ccz")), 1u);
}

TEST_F(AtlasLoading, AddFramesFromFilesTakesTheTextureFirst) {
  dir.write("QuillmereSheet-0.pvr.ccz", sealAtlas(test::patternImage(128, 64), kKey));
  dir.write("QuillmereSheet-0.plist", kFormat3);
  EXPECT_EQ(SpriteFrameCache::instance().addFramesFromFiles("QuillmereSheet-0.pvr.ccz",
                                                            "QuillmereSheet-0.plist"),
            1u);
  // The result of 1 above counts frames, not names: the alias is a second name for the same
  // rectangle.
  const SpriteFrame* a = SpriteFrameCache::instance().find("MS_play.png");
  const SpriteFrame* b = SpriteFrameCache::instance().find("MS_play_copy.png");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->texture);
  EXPECT_EQ(b->rect, a->rect);
}

// A list without its texture size cannot tell; the texture itself can.
TEST_F(AtlasLoading, FrameOutsideItsTextureIsLeftOutNamingTheSheetAndTheFrame) {
  // 64 x 32 holds the frame, which ends at x = 60, y = 26.
  dir.write("QuillmereSheet-0.pvr.ccz", sealAtlas(test::patternImage(64, 32), kKey));
  dir.write("QuillmereSheet-0.plist", kFormat3);  // MS_play.png covers x 50 to 60, y 6 to 26
  LogCapture log;
  EXPECT_EQ(SpriteFrameCache::instance().addFramesFromFiles("QuillmereSheet-0.pvr.ccz",
                                                            "QuillmereSheet-0.plist"),
            1u);
  // The same list with a 40 x 40 texture: y 6 to 26 would fit, but x starts at 50, past the right
  // edge.
  dir.write("QuillmereSheet-1.pvr.ccz", sealAtlas(test::patternImage(40, 40), kKey));
  EXPECT_EQ(SpriteFrameCache::instance().addFramesFromFiles("QuillmereSheet-1.pvr.ccz",
                                                            "QuillmereSheet-0.plist"),
            0u);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "warning: frame list QuillmereSheet-0.plist: frame \"MS_play.png\": rectangle "
            "{{50,6},{10,20}} lies outside its 40 x 40 texture; left out");
}

}  // namespace
}  // namespace eng
