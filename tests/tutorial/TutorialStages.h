#pragma once
#include <vector>

#include "services/AnalyticsSdk.h"

namespace tutorial_tests {

// The tutorial stages reported so far, in order.
inline std::vector<int> Stages() {
  std::vector<int> stages;
  for (const auto& call : services::AnalyticsSdk::Get(services::AnalyticsSdkId::DevToDev).Find("tutorial", "")) {
    const int step = call.params["step"].get<int>();
    if (step > 0) stages.push_back(step);
  }
  return stages;
}

}  // namespace tutorial_tests
