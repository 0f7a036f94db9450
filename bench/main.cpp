// The benchmark program: before it lists or runs anything, every calculator
// with an optimisation page must have that page's benchmarks, registered
// once; otherwise it names what is missing or repeated and stops.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "bench/page_benchmarks.h"

int main(int argc, char** argv) {
  const std::vector<std::string> faults = vk::bench::PageBenchmarkFaults();
  for (const std::string& fault : faults) std::cerr << "vendrik_bench: " << fault << '\n';
  if (!faults.empty()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
