#pragma once
#include "engine/grid/DungeonVolume.h"

namespace engine::grid {

// Becomes a room cell over its grid bounds when its object is active as the build adds volumes.
class PlatformVolume : public DungeonVolume {};

}  // namespace engine::grid
