/*
 * Turns property-list XML into a tree of PlistValue and converts its scalars on request.
 * parsePlist lets pugixml build a document, steps inside a <plist> root, and has convert copy the
 * elements recursively; parsePlistDict additionally demands a dictionary at the top. Texts are
 * copied into the tree, so a result outlives both the XML and the pugixml document. The first
 * error ends the whole parse, so a caller gets a complete tree or nullopt.
 */
#include "resources/plist.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace eng {
namespace {

// Property lists from our tools are a few levels deep; refuse silly nesting instead of
// recursing without bound.
constexpr int kMaxDepth = 64;

// Accepts the whole trimmed text or nothing. std::from_chars takes neither leading blanks nor a
// plus sign, so both are removed first: " +12.5 " gives 12.5, while "12px" fails because parsing
// stops before the end.
bool parseNumber(std::string_view s, double& out) {
  while (!s.empty() &&
         (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() &&
         (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool convert(const pugi::xml_node& node, PlistValue& out, int depth, std::string* error) {
  // The root value has depth 0, so depth 64 still passes and depth 65 is refused.
  if (depth > kMaxDepth) {
    *error = "values nested too deeply";
    return false;
  }
  const char* tag = node.name();
  if (std::strcmp(tag, "dict") == 0) {
    out.type = PlistValue::Type::Dict;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      if (std::strcmp(c.name(), "key") != 0) {
        *error = std::string("<") + c.name() + "> in a dict where a <key> was expected";
        return false;
      }
      pugi::xml_node v = c.next_sibling();
      while (v && v.type() != pugi::node_element) v = v.next_sibling();
      if (!v) {
        *error = std::string("key \"") + c.child_value() + "\" has no value";
        return false;
      }
      PlistValue value;
      if (!convert(v, value, depth + 1, error)) return false;
      // Both lists grow only after the value has converted, which keeps keys[i] paired with
      // values[i]. A repeated key is stored again, and find returns the earlier entry.
      out.keys.emplace_back(c.child_value());
      out.values.push_back(std::move(value));
      // Moves the loop onto the value just consumed, so that its next_sibling step reaches the
      // following key; otherwise the value itself would be checked as a key.
      c = v;
    }
    return true;
  }
  if (std::strcmp(tag, "array") == 0) {
    out.type = PlistValue::Type::Array;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      PlistValue value;
      if (!convert(c, value, depth + 1, error)) return false;
      out.values.push_back(std::move(value));
    }
    return true;
  }
  if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "date") == 0 ||
      std::strcmp(tag, "data") == 0) {
    out.type = std::strcmp(tag, "string") == 0 ? PlistValue::Type::String
               : std::strcmp(tag, "date") == 0 ? PlistValue::Type::Date
                                               : PlistValue::Type::Data;
    // child_value is an empty string for an element without text, so <string/> gives "" and is no
    // error.
    out.text = node.child_value();
    return true;
  }
  if (std::strcmp(tag, "real") == 0 || std::strcmp(tag, "integer") == 0) {
    out.type = tag[0] == 'r' ? PlistValue::Type::Real : PlistValue::Type::Integer;
    if (!parseNumber(node.child_value(), out.number)) {
      *error = std::string("<") + tag + "> holds \"" + node.child_value() + "\", not a number";
      return false;
    }
    return true;
  }
  if (std::strcmp(tag, "true") == 0 || std::strcmp(tag, "false") == 0) {
    out.type = PlistValue::Type::Bool;
    out.boolean = tag[0] == 't';
    return true;
  }
  *error = std::string("unknown element <") + tag + ">";
  return false;
}

}  // namespace

// The pointer leads into this value's own list, so it is good only while that list lives
// unchanged.
const PlistValue* PlistValue::find(std::string_view key) const {
  if (type != Type::Dict) return nullptr;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return &values[i];
  return nullptr;
}

std::optional<double> PlistValue::asNumber() const {
  switch (type) {
    case Type::Real:
    case Type::Integer:
      return number;
    case Type::Bool:
      return boolean ? 1.0 : 0.0;
    case Type::String: {
      double d = 0;
      if (parseNumber(text, d)) return d;
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<bool> PlistValue::asBool() const {
  if (type == Type::Bool) return boolean;
  if (type == Type::String) {
    if (text == "true") return true;
    if (text == "false") return false;
  }
  // Strings such as "1" get here too and go through asNumber: "0" is false, "2" is true, and "yes"
  // is not a number and gives nullopt.
  if (auto n = asNumber()) return *n != 0;
  return std::nullopt;
}

std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error) {
  std::string scratch;
  // convert writes its message without a null check, so a null `error` is replaced by a local
  // string.
  std::string* err = error ? error : &scratch;
  pugi::xml_document doc;
  pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  if (!res) {
    *err = "not well-formed XML at offset " + std::to_string(res.offset) + ": " + res.description();
    return std::nullopt;
  }
  pugi::xml_node root = doc.document_element();
  if (!root) {
    *err = "empty document";
    return std::nullopt;
  }
  if (std::strcmp(root.name(), "plist") == 0) {
    root = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    if (!root) {
      *err = "<plist> holds no value";
      return std::nullopt;
    }
  }
  PlistValue value;
  if (!convert(root, value, 0, err)) return std::nullopt;
  return value;
}

std::optional<PlistValue> parsePlistDict(std::string_view xml, std::string* error) {
  std::string scratch;
  std::string* err = error ? error : &scratch;
  auto root = parsePlist(xml, err);
  // If parsePlist failed, root is empty and its message is passed on unchanged.
  if (root && !root->isDict()) {
    *err = "the property list is not a dictionary";
    return std::nullopt;
  }
  return root;
}

}  // namespace eng
