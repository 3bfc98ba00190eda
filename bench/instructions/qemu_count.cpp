// Counts the guest instructions a program executed under qemu's user-mode emulator, from qemu's
// own log of what it translated and ran: `qemu-aarch64 -d in_asm,exec,nochain -D /dev/stdout`
// (qemu as Debian ships it has no plugins, and valgrind cannot run an arm64 program under qemu).
// in_asm gives each translated block's instructions, exec (with chaining off) one line for every
// block run; a block's size is taken from its newest translation at that address.
//
//   qemu-aarch64 -d in_asm,exec,nochain -D /dev/stdout PROGRAM ARGS | qemu_count [TOP]
// Prints the total, and the TOP functions (default 12) by the instructions of blocks starting
// in them.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
  const int top = argc > 1 ? std::atoi(argv[1]) : 12;
  std::unordered_map<uint64_t, uint32_t> size;  // block address -> instructions
  std::unordered_map<std::string, uint64_t> byFunction;
  std::unordered_map<uint64_t, std::pair<uint64_t, std::string>> byBlock;  // count, function
  uint64_t total = 0, blocks = 0, unknown = 0;
  static char line[1 << 16];
  bool inBlock = false;
  uint64_t blockPc = 0;
  uint32_t blockSize = 0;
  while (std::fgets(line, sizeof line, stdin)) {
    if (inBlock) {
      if (line[0] == '0' && line[1] == 'x') {
        if (blockSize++ == 0) blockPc = std::strtoull(line, nullptr, 16);
        continue;
      }
      if (blockSize) size[blockPc] = blockSize;
      inBlock = false;
    }
    if (std::strncmp(line, "IN:", 3) == 0) {
      inBlock = true;
      blockSize = 0;
    } else if (std::strncmp(line, "Trace ", 6) == 0) {
      // Trace N: HOST [CS_BASE/PC/FLAGS/CFLAGS] FUNCTION
      const char* open = std::strchr(line, '[');
      const char* slash = open ? std::strchr(open, '/') : nullptr;
      if (!slash) continue;
      const uint64_t pc = std::strtoull(slash + 1, nullptr, 16);
      const auto it = size.find(pc);
      ++blocks;
      if (it == size.end()) {
        ++unknown;
        continue;
      }
      total += it->second;
      auto& b = byBlock[pc];
      if (b.first == 0) {
        const char* close = std::strchr(open, ']');
        std::string name = close && close[1] == ' ' ? std::string(close + 2) : std::string();
        while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
        b.second = name.empty() ? "?" : name;
      }
      b.first += it->second;
    }
  }
  for (const auto& [pc, b] : byBlock) byFunction[b.second] += b.first;
  std::vector<std::pair<uint64_t, std::string>> sorted;
  for (const auto& [name, n] : byFunction) sorted.emplace_back(n, name);
  std::sort(sorted.rbegin(), sorted.rend());
  std::printf("instructions %llu\nblocks %llu\nblocks without a translation %llu\n",
              static_cast<unsigned long long>(total), static_cast<unsigned long long>(blocks),
              static_cast<unsigned long long>(unknown));
  for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i)
    std::printf("%14llu %5.1f%%  %s\n", static_cast<unsigned long long>(sorted[i].first),
                100.0 * double(sorted[i].first) / double(total ? total : 1),
                sorted[i].second.c_str());
  return 0;
}
