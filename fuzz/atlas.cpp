// Feeds arbitrary bytes to the atlas opener: it must refuse them with a message, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/atlas_container.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const eng::AtlasKey key{{1, 2, 3, 4}};
  std::string error;
  auto img = eng::openAtlas({data, size}, key, &error, "fuzz");
  if (!img && error.empty()) __builtin_trap();
  return 0;
}
