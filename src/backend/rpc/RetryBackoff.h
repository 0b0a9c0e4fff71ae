#pragma once

namespace backend {

// Waits in seconds before the next try of a call that failed: first after one failure, doubling
// with each further one up to max.
struct RetryBackoff {
  float first = 1.0f;
  float max = 30.0f;

  float Wait(int failures) const;
};

}  // namespace backend
