// The command line of a benchmark program: medians need repetitions, so each program asks for its
// own number unless the caller gives one.
#pragma once

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace bench {

// Hands `args` (argv as it is, or with the program's own options taken out) to Google Benchmark,
// with --benchmark_repetitions=`repetitions` in front unless the caller asked for a number.
inline void initialise(std::vector<char*> args, int repetitions) {
  static std::string reps;
  reps = "--benchmark_repetitions=" + std::to_string(repetitions);
  bool given = false;
  for (std::size_t i = 1; i < args.size(); ++i)
    if (std::strncmp(args[i], "--benchmark_repetitions", 23) == 0) given = true;
  if (!given) args.insert(args.begin() + 1, reps.data());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
}

}  // namespace bench
