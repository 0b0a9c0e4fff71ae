/*
 * Finds the widest unbroken run of safe directions in one pass over the ring and returns the angle
 * halfway between its ends.
 */
#include "src/bots/SafeArc.h"

namespace bots {

float SafeArc::BestMiddle(const std::array<Way, kAngles>& ways) {
  int bestFirst = 0, bestLast = 0, bestLength = 0;
  int first = 0, length = 0;
  const auto close = [&](int last) {
    // Strict comparison keeps the earlier of equal runs.
    if (length > bestLength) {
      bestFirst = first;
      bestLast = last;
      bestLength = length;
    }
    length = 0;
  };
  for (int i = 0; i < kAngles; ++i) {
    if (ways[static_cast<std::size_t>(i)] != Way::safe) {
      if (length > 0) close(i - 1);
      continue;
    }
    if (length == 0) first = i;
    ++length;
  }
  // A run reaching the last index meets no unsafe entry to close it.
  if (length > 0) close(kAngles - 1);
  const float firstAngle = static_cast<float>(bestFirst) * kStep;
  const float lastAngle = static_cast<float>(bestLast) * kStep;
  // Safe indices 10 to 14 span 50 to 70 degrees and give 60.
  return firstAngle + (lastAngle - firstAngle) / 2;
}

}  // namespace bots
