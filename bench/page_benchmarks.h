#pragma once
// Which calculators' optimisation pages have their benchmarks. Each page's
// benchmarks are registered once, under the name its calculator has on the
// list of calculators; the benchmark program checks before it runs or lists
// anything that every calculator with an optimisation page has them.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vk::bench {

// The name a calculator's benchmarks start with: its class name on the list
// of calculators after "TZKW_FRM_", capitalised ("TZKW_FRM_GBZJ1_1" gives
// "Gbzj1_1").
std::string BenchmarkName(std::string_view className);

// Admits the benchmarks of the page of `calculator` and gives the name they
// are registered under; refuses (nullopt) a calculator that is not on the
// list or whose benchmarks are registered already, keeping why, naming it.
std::optional<std::string> AdmitPageBenchmarks(std::type_index calculator);

// What the registrations lack or did wrong, one line each naming the
// calculator: a refused registration, a calculator with an optimisation page
// and no benchmarks. Empty when every page has its benchmarks once.
std::vector<std::string> PageBenchmarkFaults();

}  // namespace vk::bench
