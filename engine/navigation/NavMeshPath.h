/*
 * Holds a path's corner points and a status, which is invalid at first and again after clearing.
 */
#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
  std::vector<Vector3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

  void ClearCorners() {
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
  }
};

}  // namespace engine
