/*
 * Loads the chunk set of a dungeon type by name, giving null when the data fails.
 */
#include "src/dungeon/build/DungeonChunks.h"

#include "engine/DataAssets.h"
#include "engine/Log.h"

namespace dungeon {

std::string ChunksData::PathOf(std::string_view name) { return "dungeon/Expedition/" + std::string(name) + ".json"; }

const ChunksData* ChunksData::Load(std::string_view name) {
  try {
    return &engine::DataAssets::Load<ChunksData>(PathOf(name));
  } catch (const engine::DataError& error) {
    // Only a DataError becomes null; other exceptions reach the caller.
    engine::Log::Error(std::string("No chunk set \"Expedition/") + std::string(name) + "\": " + error.what());
    return nullptr;
  }
}

}  // namespace dungeon
