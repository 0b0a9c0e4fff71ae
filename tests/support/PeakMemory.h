#pragma once
#include <cstddef>

namespace testing_support {

// How far this process's resident memory peaks above where it stood when made; the kernel's peak
// mark is reset then, so earlier peaks do not hide later ones.
class PeakMemory {
 public:
  PeakMemory();
  std::size_t GrowthBytes() const;
  // The highest resident size since then.
  static std::size_t PeakBytes();

 private:
  std::size_t startBytes_;
};

}  // namespace testing_support
