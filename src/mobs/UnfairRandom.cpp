/*
 * Draws with odds corrected by the tries and successes counted so far under the same name, so that
 * streaks stay short.
 */
#include "src/mobs/UnfairRandom.h"

#include <map>

#include "engine/Context.h"
#include "engine/Random.h"

namespace mobs {

namespace {
struct Sample {
  int goods = 0;
  int tries = 0;
};
struct Samples {
  std::map<std::string, Sample, std::less<>> byName;
};
}  // namespace

bool UnfairRandom::Rand(float chance, const std::string& sampleName) {
  Sample& sample = engine::ClientStatic<Samples>().byName[sampleName];
  // No chance: an endless window, which counts the try and never begins anew.
  if (!(chance > 0)) {
    ++sample.tries;
    return false;
  }
  const float window = 100.0f / (chance * 100.0f);
  if (window <= static_cast<float>(sample.tries)) {
    sample.tries = 0;
    sample.goods = 0;
  }
  // With a chance of 0.25 the window is 4: the odds are 1/4, then 1/3, 1/2 and 1 after each
  // failure. A success makes the upper part 1 - 1 = 0, so the rest of the window fails.
  const float p = (window * chance - static_cast<float>(sample.goods)) / (window - static_cast<float>(sample.tries));
  bool success = false;
  if (p > 0 && p > engine::Random::value()) {
    success = true;
    ++sample.goods;
  }
  ++sample.tries;
  return success;
}

}  // namespace mobs
