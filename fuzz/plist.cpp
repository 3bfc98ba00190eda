// Feeds arbitrary text to the property-list readers: frame lists and particle descriptions.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/frame_list.h"
#include "resources/particle_description.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error, warning;
  std::vector<std::string> warnings;
  if (auto list = eng::parseFrameList(text, &error, &warnings)) {
    std::string again = eng::writeFrameList(*list);
    if (!eng::parseFrameList(again, &error)) __builtin_trap();  // our own output always reads
  }
  (void)eng::parseParticleDescription(text, &error, &warning);
  return 0;
}
