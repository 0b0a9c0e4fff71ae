#pragma once
#include <utility>

#include "engine/Math.h"

namespace mobskills {

// An aimed ray: it blasts along its line at endTime (game seconds).
struct MobRayData {
  float startTime = 0;
  float endTime = 0;
  engine::Vector3 startPoint{0};
  engine::Vector3 endPoint{0};

  // The part of the aiming time passed: exactly 1 once the game time is past endTime.
  float GetTimePercentToBlast() const;
  std::pair<engine::Vector3, engine::Vector3> GetLineCoordinates() const { return {startPoint, endPoint}; }
  // The middle of the line at the start point's height.
  engine::Vector3 GetPosition() const;
};

}  // namespace mobskills
