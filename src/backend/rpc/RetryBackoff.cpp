/*
 * Doubles a wait up to a cap: the defaults give 1, 2, 4, 8, 16, then 30.
 */
#include "src/backend/rpc/RetryBackoff.h"

#include <algorithm>

namespace backend {

float RetryBackoff::Wait(int failures) const {
  float wait = first;
  for (int i = 1; i < failures && wait < max; ++i) wait *= 2.0f;
  return std::min(wait, max);
}

}  // namespace backend
