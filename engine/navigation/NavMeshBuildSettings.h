#pragma once

namespace engine {

// How a surface turns geometry into a walkable mesh. Lengths in world units, angles in degrees.
struct NavMeshBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float agentSlope = 45.0f;
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  float minRegionArea = 2.0f;  // square units; smaller islands are dropped
};

}  // namespace engine
