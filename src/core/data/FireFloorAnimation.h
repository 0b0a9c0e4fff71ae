#pragma once
#include <vector>

#include "src/core/data/FireFloorFrame.h"

namespace core {

struct FireFloorAnimation {
  std::vector<FireFloorFrame> frames;

  // The frames' prepare and active times added up; the frame delays are not counted.
  float GetAnimationTime() const;

  static FireFloorAnimation FromData(const engine::DataReader& reader);
};

}  // namespace core
