#pragma once

class rcContext;
struct rcCompactHeightfield;

namespace engine {

// Recast's erosion of the walkable area by an agent's radius in voxels, with the same result. A
// radius of one voxel (the game's agent at its voxel size) takes off exactly the spans at an edge,
// found in one pass over the spans instead of Recast's full distance field.
bool ErodeWalkableArea(rcContext& ctx, int radius, rcCompactHeightfield& chf);

}  // namespace engine
