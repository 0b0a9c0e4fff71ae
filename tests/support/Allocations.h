#pragma once
#include <cstddef>

// Counts the operator new calls of this test program's main thread while one lives.
class CountedAllocations {
 public:
  CountedAllocations();
  ~CountedAllocations();
  CountedAllocations(const CountedAllocations&) = delete;
  CountedAllocations& operator=(const CountedAllocations&) = delete;

  std::size_t count() const;
};
