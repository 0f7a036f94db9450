#pragma once
// What a test over every calculator needs to know of each one, kept beside
// that calculator's own tests: its test file registers an entry under the
// calculator's class name, and the test walks the list of calculators
// (calc/registry), failing for each calculator whose entry is missing and
// naming it, so that a new calculator cannot slip past the test.
//
//   // in the calculator's own test file
//   const vk::test::Registered<vk::test::NamedInputs> kNamedInputs{"TZKW_FRM_GBZJ1", {{...}}};
//
//   // in the test over every calculator
//   const NamedInputs* inputs = vk::test::DataOf<NamedInputs>(className);
//
// A kind of data says what it is and where it is registered in its
// `kRegisteredAs`.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/registry/calculators.h"

namespace vk::test {

template <class Data>
struct DataEntry {
  std::string calculator;  // the class name
  Data data;
};

// Every entry of kind `Data`, in the order they were registered.
template <class Data>
std::vector<DataEntry<Data>>& RegisteredData() {
  static std::vector<DataEntry<Data>> all;
  return all;
}

// Registers `data` for the calculator named `calculator` when the test
// program starts: a namespace-scope object in the calculator's test file.
template <class Data>
struct Registered {
  Registered(std::string calculator, Data data) {
    RegisteredData<Data>().push_back({std::move(calculator), std::move(data)});
  }
};

// The entry registered for `calculator`; without one the test fails, naming
// the calculator and what to register where.
template <class Data>
const Data* DataOf(std::string_view calculator) {
  for (const DataEntry<Data>& e : RegisteredData<Data>())
    if (e.calculator == calculator) return &e.data;
  ADD_FAILURE() << calculator << " is on the list of calculators, but its tests register no " << Data::kRegisteredAs;
  return nullptr;
}

// Whether an entry is registered for `calculator`.
template <class Data>
bool HasData(std::string_view calculator) {
  for (const DataEntry<Data>& e : RegisteredData<Data>())
    if (e.calculator == calculator) return true;
  return false;
}

// Every entry is of a calculator on the list, and only one per calculator.
template <class Data>
void ExpectEntriesOfListedCalculatorsOnly() {
  std::set<std::string> seen;
  for (const DataEntry<Data>& e : RegisteredData<Data>()) {
    EXPECT_NE(FindCalculator(e.calculator), nullptr)
        << e.calculator << " is no calculator of the list, but its tests register " << Data::kRegisteredAs;
    EXPECT_TRUE(seen.insert(e.calculator).second) << e.calculator << " registers twice " << Data::kRegisteredAs;
  }
}

// Every calculator of the list has its entry, and every entry is of a
// calculator on the list, once.
template <class Data>
void ExpectAnEntryForEveryCalculator() {
  for (const CalculatorEntry& c : Calculators()) DataOf<Data>(c.className);
  ExpectEntriesOfListedCalculatorsOnly<Data>();
}

// The names of the calculators of the list with an entry, in the list's
// order: the cases of a test over the registered entries.
template <class Data>
std::vector<std::string> CalculatorsWithData() {
  std::vector<std::string> names;
  for (const CalculatorEntry& c : Calculators())
    if (HasData<Data>(c.className)) names.emplace_back(c.className);
  return names;
}

}  // namespace vk::test
