/*
 * Reads the process's memory figures from /proc on Linux: the constructor notes the resident size
 * and GrowthBytes compares the later peak with it.
 */
#include "tests/support/PeakMemory.h"

#include <fstream>
#include <string>

namespace testing_support {

namespace {

// A "VmRSS:"-like line of /proc/self/status, in bytes.
std::size_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string name;
  std::size_t kilobytes = 0;
  while (status >> name) {
    if (name == field) {
      status >> kilobytes;
      return kilobytes * 1024;
    }
    std::getline(status, name);
  }
  return 0;
}

}  // namespace

PeakMemory::PeakMemory() : startBytes_(StatusBytes("VmRSS:")) {
  std::ofstream("/proc/self/clear_refs") << "5";
}

std::size_t PeakMemory::PeakBytes() { return StatusBytes("VmHWM:"); }

std::size_t PeakMemory::GrowthBytes() const {
  const std::size_t peak = PeakBytes();
  // The sizes are unsigned, so a peak below the start would wrap to a huge number instead of going
  // negative.
  return peak > startBytes_ ? peak - startBytes_ : 0;
}

}  // namespace testing_support
