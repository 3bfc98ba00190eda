// A small reader for XML property lists (frame lists, particle descriptions).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PlistValue {
  enum class Type { String, Real, Integer, Bool, Date, Data, Dict, Array };
  Type type = Type::String;
  std::string text;   // String, Date, Data (the base64 text as written)
  double number = 0;  // Real, Integer
  bool boolean = false;
  // Dict: keys[i] names values[i], in file order. Array: values only.
  std::vector<std::string> keys;
  std::vector<PlistValue> values;

  bool isDict() const { return type == Type::Dict; }
  bool isArray() const { return type == Type::Array; }
  bool isString() const { return type == Type::String; }
  // Dict lookup (first entry with that key), null when absent or not a dict.
  const PlistValue* find(std::string_view key) const;
  // Numbers from real, integer and bool values, and from strings holding a number.
  std::optional<double> asNumber() const;
  // Booleans from <true/>/<false/>, numbers (non-zero) and the strings "true"/"false"/"1"/"0".
  std::optional<bool> asBool() const;
};

// Parses a document whose root is <plist> holding one value (or a bare value). On failure
// returns nullopt with what is wrong in `error` ("not well-formed XML at offset 120: ...").
std::optional<PlistValue> parsePlist(std::string_view xml, std::string* error);

// Parses a document whose root value must be a dictionary (a frame list, a particle
// description); any other root fails with "the property list is not a dictionary".
std::optional<PlistValue> parsePlistDict(std::string_view xml, std::string* error);

}  // namespace eng
