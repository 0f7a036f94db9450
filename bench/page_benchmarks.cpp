/*
 * Records, from the static initialisers of the bench files, each calculator type admitted and each
 * refusal, then compares them against the calculator list. PageBenchmarkFaults reads what
 * AdmitPageBenchmarks stored, so it is meaningful only after every registration has run, which is
 * why main calls it first.
 */
#include "bench/page_benchmarks.h"

#include <algorithm>
#include <cctype>

#include "calc/registry/calculators.h"
#include "tests/support/fakes.h"

namespace vk::bench {

namespace {

// What the registrations made before main found, in their order.
struct Registrations {
  std::vector<std::type_index> calculators;
  std::vector<std::string> refusals;
};

// A function-local static is built on first use, so registrations from any file work whatever the
// order of static initialisation.
Registrations& Registered() {
  static Registrations all;
  return all;
}

}  // namespace

std::string BenchmarkName(std::string_view className) {
  constexpr std::string_view kPrefix = "TZKW_FRM_";
  // The prefix is removed only when present; then only the first character stays upper case:
  // "TZKW_FRM_GBZJ1" gives "Gbzj1".
  if (className.substr(0, kPrefix.size()) == kPrefix) className.remove_prefix(kPrefix.size());
  std::string name(className);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return name;
}

std::optional<std::string> AdmitPageBenchmarks(std::type_index calculator) {
  Registrations& r = Registered();
  const CalculatorEntry* entry = FindCalculator(calculator);
  if (entry == nullptr) {
    r.refusals.push_back(std::string("benchmarks of a class that is no calculator of the list (") + calculator.name() +
                         ") are refused");
    return std::nullopt;
  }
  const std::string name = BenchmarkName(entry->className);
  // Duplicates are found by type, so two registrations of the same calculator class are caught
  // even though they share one name.
  if (std::find(r.calculators.begin(), r.calculators.end(), calculator) != r.calculators.end()) {
    r.refusals.push_back(name + " (" + entry->className +
                         ") registers its benchmarks twice: a second RegisterOptimisation is refused");
    return std::nullopt;
  }
  r.calculators.push_back(calculator);
  return name;
}

std::vector<std::string> PageBenchmarkFaults() {
  const Registrations& r = Registered();
  std::vector<std::string> faults = r.refusals;
  test::FakePlatform platform;  // a calculator is made to read its configuration
  for (const CalculatorEntry& c : Calculators()) {
    // Every listed calculator is constructed just to read its configuration, under the fake
    // platform made above.
    if (!c.make()->config().hasOptimisation) continue;
    if (std::find(r.calculators.begin(), r.calculators.end(), c.type) == r.calculators.end())
      faults.push_back(BenchmarkName(c.className) + " (" + c.className +
                       ") has an optimisation page and no benchmarks: register them with RegisterOptimisation "
                       "(bench/optimisation_run.h) in its own bench file");
  }
  return faults;
}

}  // namespace vk::bench
