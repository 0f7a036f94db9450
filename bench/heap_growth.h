#pragma once
// The heap's growth while a piece of code runs, to the byte and at its
// highest: the benchmark program replaces malloc and its kin by thin
// wrappers around the C library's own, which count while a measurement is
// open and do nothing else otherwise. Sampling the heap between steps would
// miss what a step holds only for a moment.
#include <cstdint>

namespace vk::bench {

class HeapGrowth {
 public:
  // Starts counting; one measurement at a time.
  HeapGrowth();
  // Stops counting.
  ~HeapGrowth();
  HeapGrowth(const HeapGrowth&) = delete;
  HeapGrowth& operator=(const HeapGrowth&) = delete;

  // Bytes allocated less bytes freed since the start (negative when the code
  // freed more than it took), and the highest that has been.
  std::int64_t now() const;
  std::int64_t peak() const;
};

}  // namespace vk::bench
