#pragma once
#include <string>

#include "engine/Math.h"

namespace mobai {

// The navigation queries of the point tasks.
struct NavPoints {
  // All areas for an empty name, else the bit of the named area.
  static int AreaMask(const std::string& areaName);
  // The mesh point within maxDistance of source in the mask, else its closest edge; false with neither.
  static bool SampleOrEdge(engine::Vector3 source, float maxDistance, int mask, engine::Vector3& out);
  // Sampled within 1 in all areas, else the closest edge, else the point as it is.
  static engine::Vector3 Correct(engine::Vector3 point);
  // A free line of sight walk of up to count steps of step length from start, rays cast from the mob
  // past layer 12; false when every step was blocked (out holds the last candidate).
  static bool WalkToFreeLine(engine::Vector3 mob, engine::Vector3 start, float step, int count, engine::Vector3& out);
};

}  // namespace mobai
