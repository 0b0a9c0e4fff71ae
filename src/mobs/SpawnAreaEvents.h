#pragma once
#include "src/core/events/GlobalEvent.h"

namespace mobs {

class MobSpawnerArea;

// A constant area and its wave area are set up on this client and about to run: the level room
// gives it its elite or miniboss.
struct SpawnAreaReadyEvent final : core::GlobalEvent<MobSpawnerArea*> {};

}  // namespace mobs
