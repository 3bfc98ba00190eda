/*
 * Turns plist text into a FrameList and back. parseFrameList settles the layout version first,
 * from the metadata or from the keys of the first frame, because readFrame chooses its keys and
 * defaults by it. readFrame then brings each layout to one form: stored rectangle, offset, source
 * size and trimmed region. Broken frames are dropped with a warning, while a missing frames
 * dictionary or an unknown format fails the whole list. The small text readers at the top consume
 * a string_view from the front as they match. Writing undoes the rotation swap and produces format
 * 2 whatever format was read.
 */
#include "resources/frame_list.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <sstream>

#include "render/image.h"
#include "resources/plist.h"

namespace eng {
namespace {

void skipSpaces(std::string_view& s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n'))
    s.remove_prefix(1);
}

// Spaces before the character are skipped, and a match is consumed. After a false result the view
// may have lost its leading spaces, so callers give up rather than try something else.
bool expect(std::string_view& s, char c) {
  skipSpaces(s);
  if (s.empty() || s.front() != c) return false;
  s.remove_prefix(1);
  return true;
}

bool number(std::string_view& s, float& out) {
  skipSpaces(s);
  // from_chars does not accept a leading plus sign, so it is removed here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also reads "inf" and "nan"; refusing them keeps the later range checks and integer
  // conversions meaningful.
  if (ec != std::errc() || !std::isfinite(out)) return false;
  s.remove_prefix(static_cast<std::size_t>(ptr - s.data()));
  return true;
}

// "{a,b}"
bool pair(std::string_view& s, float& a, float& b) {
  return expect(s, '{') && number(s, a) && expect(s, ',') && number(s, b) && expect(s, '}');
}

// Takes its own copy of the view, so the caller's position does not move. It is what makes
// "{1,2}x" an error.
bool atEnd(std::string_view s) {
  skipSpaces(s);
  return s.empty();
}

int toInt(float v) {
  return static_cast<int>(std::lround(v));
}

// to_chars gives the shortest text that reads back as the same float, with a point as the decimal
// sign in any locale: 12 gives "12" and 0.5 gives "0.5".
std::string fmt(float v) {
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string rectString(float x, float y, float w, float h) {
  return "{{" + fmt(x) + "," + fmt(y) + "},{" + fmt(w) + "," + fmt(h) + "}}";
}
std::string pointString(float x, float y) {
  return "{" + fmt(x) + "," + fmt(y) + "}";
}

// Reads one frame dictionary. Returns an empty string when fine, else what is wrong.
std::string readFrame(const PlistValue& d, int format, FrameEntry& f) {
  // A value of another type counts as missing, so a number under "frame" is reported as "no
  // frame".
  auto str = [&](const char* key) -> const std::string* {
    const PlistValue* v = d.find(key);
    return v && v->isString() ? &v->text : nullptr;
  };
  auto rectKey = [&](const char* key, float out[4]) -> std::string {
    const std::string* s = str(key);
    if (!s) return std::string("no ") + key;
    if (!parseRectString(*s, out)) return std::string("bad ") + key + " \"" + *s + "\"";
    return {};
  };
  // An absent optional point leaves `out` at its default, but one that is present and malformed
  // still rejects the frame.
  auto pointKey = [&](const char* key, float out[2], bool required) -> std::string {
    const std::string* s = str(key);
    if (!s) return required ? std::string("no ") + key : std::string();
    if (!parsePointString(*s, out)) return std::string("bad ") + key + " \"" + *s + "\"";
    return {};
  };
  auto boolKey = [&](const char* key) {
    const PlistValue* v = d.find(key);
    auto b = v ? v->asBool() : std::nullopt;
    return b.value_or(false);
  };

  // -1 in `src` marks a source size that was not given; it is replaced by the trimmed size further
  // down.
  float r[4] = {0, 0, 0, 0}, off[2] = {0, 0}, src[2] = {-1, -1}, color[4] = {0, 0, 0, 0};
  bool haveColorRect = false;
  std::string why;
  if (format == 0) {
    const char* keys[] = {"x",       "y",       "width",         "height",
                          "offsetX", "offsetY", "originalWidth", "originalHeight"};
    // The first four numbers are required. The offsets default to 0, and the -1 for the original
    // size stands for "not given".
    float vals[8] = {0, 0, 0, 0, 0, 0, -1, -1};
    for (int i = 0; i < 8; ++i) {
      const PlistValue* v = d.find(keys[i]);
      auto n = v ? v->asNumber() : std::nullopt;
      // Written as a negated <= so that NaN, which fails every comparison, is refused as well.
      if (n && !(std::fabs(*n) <= kMaxTextureSide))
        return std::string("bad ") + keys[i] + " (beyond any texture)";
      if (n)
        vals[i] = static_cast<float>(*n);
      else if (i < 4)
        return std::string("no ") + keys[i];
    }
    r[0] = vals[0], r[1] = vals[1], r[2] = vals[2], r[3] = vals[3];
    off[0] = vals[4], off[1] = vals[5];
    src[0] = std::fabs(vals[6]), src[1] = std::fabs(vals[7]);
    // A missing original width drops the height too, so the source size falls back to the trimmed
    // size as a whole.
    if (vals[6] < 0) src[0] = src[1] = -1;
  } else if (format == 3) {
    // The helpers return an empty string on success, so the first non-empty answer ends the frame
    // with its reason.
    if (!(why = rectKey("textureRect", r)).empty()) return why;
    if (!(why = pointKey("spriteOffset", off, false)).empty()) return why;
    if (!(why = pointKey("spriteSourceSize", src, false)).empty()) return why;
    f.rotated = boolKey("textureRotated");
    if (const PlistValue* a = d.find("aliases"); a && a->isArray())
      for (const PlistValue& v : a->values)
        if (v.isString()) f.aliases.push_back(v.text);
  } else {
    if (!(why = rectKey("frame", r)).empty()) return why;
    if (!(why = pointKey("offset", off, false)).empty()) return why;
    if (!(why = pointKey("sourceSize", src, false)).empty()) return why;
    if (format == 2) f.rotated = boolKey("rotated");
    if (str("sourceColorRect")) {
      if (!(why = rectKey("sourceColorRect", color)).empty()) return why;
      haveColorRect = true;
    }
  }
  if (r[2] < 0 || r[3] < 0) return "negative frame size";
  // Numbers no texture could hold: a frame cut from beyond it, or a source size that would make
  // one sprite cover every touch.
  const float side = static_cast<float>(kMaxTextureSide);
  // These limits come before toInt, so the values rounded there are already within the size of a
  // texture.
  if (r[0] < 0 || r[1] < 0 || r[0] + r[2] > side || r[1] + r[3] > side)
    return "rectangle " + rectString(r[0], r[1], r[2], r[3]) + " lies outside any texture";
  if (src[0] > side || src[1] > side || std::fabs(off[0]) > side || std::fabs(off[1]) > side)
    return "source size " + pointString(src[0], src[1]) + " or offset " +
           pointString(off[0], off[1]) + " is larger than a texture can be";
  if (haveColorRect) {
    for (float v : color)
      if (std::fabs(v) > side) return "sourceColorRect lies outside any texture";
  }
  // The plist gives the size upright; the stored region is turned when rotated.
  int w = toInt(r[2]), h = toInt(r[3]);
  // An upright size of 30 x 50 at (10,20) is stored as {10,20,50,30} when rotated, and as
  // {10,20,30,50} otherwise.
  f.rect =
      f.rotated ? RectI{toInt(r[0]), toInt(r[1]), h, w} : RectI{toInt(r[0]), toInt(r[1]), w, h};
  f.offset = {off[0], off[1]};
  // One negative side is enough to replace both: the frame is then taken as untrimmed.
  if (src[0] < 0 || src[1] < 0) src[0] = r[2], src[1] = r[3];
  f.sourceSize = {src[0], src[1]};
  if (haveColorRect) {
    f.sourceColorRect = {toInt(color[0]), toInt(color[1]), toInt(color[2]), toInt(color[3])};
  } else {
    // Works the trimmed region out from the centre offset. A 60 x 40 frame in a 100 x 80 source
    // with offset (5,10) starts at x = 20 + 5 = 25 and y = 20 - 10 = 10. The offset is subtracted
    // in y because it points up while the region counts from the top.
    f.sourceColorRect = {toInt((src[0] - r[2]) / 2 + off[0]), toInt((src[1] - r[3]) / 2 - off[1]),
                         w, h};
  }
  return {};
}

}  // namespace

bool parseRectString(std::string_view s, float out[4]) {
  // Parsed into a local array first, so `out` stays untouched when the text is malformed.
  float v[4];
  if (!(expect(s, '{') && pair(s, v[0], v[1]) && expect(s, ',') && pair(s, v[2], v[3]) &&
        expect(s, '}') && atEnd(s)))
    return false;
  for (int i = 0; i < 4; ++i) out[i] = v[i];
  return true;
}

bool parsePointString(std::string_view s, float out[2]) {
  float a, b;
  if (!(pair(s, a, b) && atEnd(s))) return false;
  out[0] = a, out[1] = b;
  return true;
}

std::optional<FrameList> parseFrameList(std::string_view xml, std::string* error,
                                        std::vector<std::string>* warnings) {
  std::string scratch;
  std::string* err = error ? error : &scratch;
  auto root = parsePlistDict(xml, err);
  if (!root) return std::nullopt;
  const PlistValue* frames = root->find("frames");
  if (!frames || !frames->isDict()) {
    *err = "no \"frames\" dictionary";
    return std::nullopt;
  }

  FrameList list;
  // -1 means that no format was found yet; it survives when the metadata or a numeric format is
  // missing.
  list.format = -1;
  if (const PlistValue* meta = root->find("metadata"); meta && meta->isDict()) {
    if (const PlistValue* f = meta->find("format"))
      if (auto n = f->asNumber()) list.format = *n >= 0 && *n <= 99 ? static_cast<int>(*n) : 99;
    const PlistValue* tex = meta->find("textureFileName");
    if (!tex) tex = meta->find("realTextureFileName");
    if (tex && tex->isString()) list.textureFileName = tex->text;
    if (const PlistValue* sz = meta->find("size"); sz && sz->isString()) {
      float s[2];
      if (parsePointString(sz->text, s)) list.textureSize = {s[0], s[1]};
    }
  }
  if (list.format < 0 && !frames->values.empty()) {
    // No metadata: tell the layout by the keys of the first frame.
    const PlistValue& first = frames->values.front();
    // The order matters: a frame with "rotated" normally has "frame" as well, so the more telling
    // key is tested first.
    list.format = first.find("textureRect") ? 3
                  : first.find("rotated")   ? 2
                  : first.find("frame")     ? 1
                                            : 0;
  }
  // Reached with no format and no frames; the empty list is still valid and takes the format that
  // writeFrameList writes.
  if (list.format < 0) list.format = 2;
  if (list.format > 3) {
    *err = "unsupported frame list format " + std::to_string(list.format);
    return std::nullopt;
  }

  // `keys` and `values` run in parallel: entry i of one belongs to entry i of the other.
  for (std::size_t i = 0; i < frames->keys.size(); ++i) {
    const PlistValue& d = frames->values[i];
    FrameEntry f;
    f.name = frames->keys[i];
    std::string why = d.isDict() ? readFrame(d, list.format, f) : "not a dictionary";
    // readFrame checked against the largest texture possible; this checks against the size the
    // list itself states, and is skipped when either side is not positive.
    if (why.empty() && list.textureSize.width > 0 && list.textureSize.height > 0 &&
        (f.rect.x + f.rect.w > list.textureSize.width ||
         f.rect.y + f.rect.h > list.textureSize.height))
      why = "rectangle lies outside the " + fmt(list.textureSize.width) + " x " +
            fmt(list.textureSize.height) + " texture";
    if (!why.empty()) {
      if (warnings) warnings->push_back("frame \"" + f.name + "\": " + why);
      // The half-filled entry is dropped here, so readFrame may leave it in any state when it
      // fails.
      continue;
    }
    list.frames.push_back(std::move(f));
  }
  return list;
}

std::string writeFrameList(const FrameList& list) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  doc.append_child(pugi::node_doctype)
      .set_value(
          "plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\"");
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  pugi::xml_node top = plist.append_child("dict");

  // A plist dictionary is a flat run of siblings, each key followed by its value, so a value must
  // be appended right after its key.
  auto key = [](pugi::xml_node dict, const std::string& k) {
    dict.append_child("key").text().set(k.c_str());
  };
  auto string = [&](pugi::xml_node dict, const std::string& k, const std::string& v) {
    key(dict, k);
    dict.append_child("string").text().set(v.c_str());
  };

  key(top, "frames");
  pugi::xml_node frames = top.append_child("dict");
  for (const FrameEntry& f : list.frames) {
    key(frames, f.name);
    pugi::xml_node d = frames.append_child("dict");
    // `rect` holds the stored region, but the file gives the upright size. A rotated {10,20,50,30}
    // is written as "{{10,20},{30,50}}", which readFrame swaps back.
    float w = static_cast<float>(f.rotated ? f.rect.h : f.rect.w);
    float h = static_cast<float>(f.rotated ? f.rect.w : f.rect.h);
    string(d, "frame",
           rectString(static_cast<float>(f.rect.x), static_cast<float>(f.rect.y), w, h));
    string(d, "offset", pointString(f.offset.x, f.offset.y));
    key(d, "rotated");
    // Plist booleans are empty elements named after their value, not text.
    d.append_child(f.rotated ? "true" : "false");
    string(d, "sourceColorRect",
           rectString(
               static_cast<float>(f.sourceColorRect.x), static_cast<float>(f.sourceColorRect.y),
               static_cast<float>(f.sourceColorRect.w), static_cast<float>(f.sourceColorRect.h)));
    string(d, "sourceSize", pointString(f.sourceSize.width, f.sourceSize.height));
  }
  key(top, "metadata");
  pugi::xml_node meta = top.append_child("dict");
  key(meta, "format");
  meta.append_child("integer").text().set(2);
  string(meta, "realTextureFileName", list.textureFileName);
  string(meta, "size", pointString(list.textureSize.width, list.textureSize.height));
  string(meta, "textureFileName", list.textureFileName);

  std::ostringstream out;
  doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

}  // namespace eng
