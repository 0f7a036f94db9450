// Every optimisation page against its own calculator: a run of a few
// thousand combinations, and a run that a refusal stops midway, must show
// exactly what fresh windows show when they compute the same combinations
// one by one. Sampled rows (first, last, one of each section type, process,
// verdict and row colour, rows whose shares lie on a rounding tie) are taken
// back and computed in a fresh window, and every cell and the row's colour
// must be what that window's fields show; after each run its input page must
// be that of a fresh window that computed the last (or the refusing)
// combination. Runs over round sizes, which together vary every range row,
// tick each switch row both ways and give the socket depth as multiples with
// two decimals and as millimetres with a decimal, have every row taken back
// and computed: every number of the row must stand in the sheets of its pile,
// and every word and depth multiple read as the window then shows it.
//
// Each page's traits and its registration sit beside its own optimisation
// tests (tests/support/round_trip_check.h); a calculator of the list with an
// optimisation page and no round trip fails here.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>

#include "calc/registry/calculators.h"
#include "tests/support/calculator_data.h"
#include "tests/support/fakes.h"
#include "tests/support/round_trip_check.h"

namespace {

using vk::test::RoundTripRuns;

TEST(OptimisationRoundTrips, EveryCalculatorWithAnOptimisationPageHasOneAndNoOther) {
  vk::test::FakePlatform platform;
  for (const vk::CalculatorEntry& c : vk::Calculators()) {
    const bool hasPage = c.make()->cbt_YouHua.visible();
    if (hasPage) {
      if (const RoundTripRuns* runs = vk::test::DataOf<RoundTripRuns>(c.className)) {
        EXPECT_TRUE(runs->calculator == c.type) << c.className << " registers the round trip of another calculator";
      }
    } else {
      EXPECT_FALSE(vk::test::HasData<RoundTripRuns>(c.className))
          << c.className << " has no optimisation page: remove its round trip";
    }
  }
  vk::test::ExpectEntriesOfListedCalculatorsOnly<RoundTripRuns>();
}

class OptimisationRoundTrip : public ::testing::TestWithParam<std::string> {
 protected:
  vk::test::FakePlatform platform;
  const RoundTripRuns& runs = *vk::test::DataOf<RoundTripRuns>(GetParam());
};

TEST_P(OptimisationRoundTrip, CompleteRunShowsWhatFreshWindowsCompute) { runs.complete(); }

TEST_P(OptimisationRoundTrip, RunStoppedByARefusalShowsTheRefusingCombination) { runs.stopped(); }

TEST_P(OptimisationRoundTrip, EveryNumberOfATakenBackRowStandsInItsPilesSheets) { runs.inSheets(); }

INSTANTIATE_TEST_SUITE_P(Registered, OptimisationRoundTrip,
                         ::testing::ValuesIn(vk::test::CalculatorsWithData<RoundTripRuns>()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
