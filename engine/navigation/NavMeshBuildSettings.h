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
  // Faster partitions for large flat levels: monotone regions skip the distance field (longer,
  // thinner polygons); a level walled on every floor edge has no ledges to filter.
  bool monotoneRegions = false;
  bool filterLedgeSpans = true;
  // Off for levels whose floors are flat: no height detail is built, each polygon lies flat.
  bool detailSampling = true;
  // Threads that build the mesh's tiles at once; 0: one per core, at most four. The mesh is the
  // same for any number.
  int buildThreads = 0;
};

}  // namespace engine
