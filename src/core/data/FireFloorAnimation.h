#pragma once
#include <vector>

#include "engine/FieldTable.h"
#include "src/core/data/FireFloorFrame.h"

namespace core {

struct FireFloorAnimation {
  std::vector<FireFloorFrame> frames;

  // The frames' prepare and active times added up; the frame delays are not counted.
  float GetAnimationTime() const;

  static constexpr auto Fields() {
    return engine::FieldTable{
        engine::Req("frames", &FireFloorAnimation::frames),
    };
  }
};

}  // namespace core
