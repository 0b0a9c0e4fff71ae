/*
 * Works out an aimed ray's progress and middle from its stored times and end points.
 */
#include "src/mobskills/MobRayData.h"

#include "engine/Time.h"

namespace mobskills {

float MobRayData::GetTimePercentToBlast() const {
  const float now = engine::Time::time();
  if (now > endTime) return 1.0f;
  // Start 10, end 12 and now 11 give 0.5.
  return (now - startTime) / (endTime - startTime);
}

engine::Vector3 MobRayData::GetPosition() const {
  return engine::Vector3((startPoint.x + endPoint.x) * 0.5f, startPoint.y, (startPoint.z + endPoint.z) * 0.5f);
}

}  // namespace mobskills
