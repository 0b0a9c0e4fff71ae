#pragma once
#include <string_view>

#include "src/core/data/stored/MobsSpawnList.h"

namespace mobs {

// Spawn lists a level builds at run time (the chunk dungeon's), by name, for the spawn areas that
// arrive naming them; each client builds its own from the same data.
struct GeneratedSpawnLists {
  // Replaces a list of the same name in place, so areas holding it see the new one.
  static void Set(core::MobsSpawnList list);
  static const core::MobsSpawnList* Find(std::string_view name);
};

}  // namespace mobs
