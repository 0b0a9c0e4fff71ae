#pragma once
#include <string>

namespace mobs {

// A named draw with bounded luck: each window of 1 / chance tries holds about one success, the odds
// rising after every failure and falling to 0 after the success. Samples last the client's life.
class UnfairRandom {
 public:
  static bool Rand(float chance, const std::string& sampleName);
};

}  // namespace mobs
