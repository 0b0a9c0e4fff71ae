/*
 * Deals a spawn list's ambushes and scripted waves out to the fight rooms. Both functions index
 * the same room list: ambush i goes to room i, and the waves to the room numbered by the ambush
 * count, so a caller must pass both the same rooms in the same order or the two may share one. The
 * created objects are returned for the caller to track; nothing is kept here.
 */
#include "src/dungeon/build/AmbushPlaces.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/grid/GridDungeonModel.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/mobs/MobSpawner.h"
#include "src/mobs/MobSpawnerPlace.h"

namespace dungeon {

namespace {
// A room's floor a cell inside its walls, in world units: a hero there is in the room, not at its door.
engine::Vector2 InsideWalls(const engine::grid::GridDungeonModel& model, const engine::grid::Cell& room) {
  const float cellSize = model.gridCellSize().x;
  // Takes a cell off each end but leaves at least one: with cells of 4 units a side of 6 cells
  // gives 16, and a side of 2 or 3 gives 4.
  const auto side = [&](int cells) { return std::max(static_cast<float>(cells - 2), 1.0f) * cellSize; };
  return engine::Vector2(side(room.bounds.width()), side(room.bounds.length()));
}

void Parent(engine::GameObject& go, engine::Transform* parent) {
  if (parent) go.transform().SetParent(parent, true);
}
}  // namespace

std::vector<engine::GameObject*> PlaceAmbushes(const engine::grid::GridDungeonModel& model,
                                               const std::vector<engine::grid::Cell>& fightRooms,
                                               const core::MobsSpawnList& list, std::int32_t levelSeed,
                                               engine::Transform* parent) {
  std::vector<engine::GameObject*> places;
  if (list.ambushes.size() > fightRooms.size()) {
    engine::Log::Error("PlaceAmbushes: " + list.name + " authors " + std::to_string(list.ambushes.size()) +
                       " ambushes for " + std::to_string(fightRooms.size()) + " fight rooms; the rest are not placed");
  }
  const std::size_t count = std::min(list.ambushes.size(), fightRooms.size());
  for (std::size_t i = 0; i < count; ++i) {
    const engine::grid::Cell& room = fightRooms[i];
    engine::GameObject* place = mobs::MobSpawnerPlace::Create(model.WorldCenter(room), room.id, levelSeed, list.name,
                                                              static_cast<int>(i), InsideWalls(model, room));
    // A failed place leaves its room without an ambush; later ambushes keep their own rooms and
    // list indexes.
    if (!place) continue;
    Parent(*place, parent);
    places.push_back(place);
  }
  return places;
}

engine::GameObject* PlaceWaveRoom(const engine::grid::GridDungeonModel& model,
                                  const std::vector<engine::grid::Cell>& fightRooms, const core::MobsSpawnList& list,
                                  std::int32_t levelSeed, engine::Transform* parent) {
  if (list.waves.empty()) return nullptr;
  if (list.ambushes.size() >= fightRooms.size()) {
    engine::Log::Error("PlaceWaveRoom: " + list.name + " leaves no fight room for its waves; they are not placed");
    return nullptr;
  }
  // With three ambushes and five fight rooms this is room 3, the fourth; with three rooms the
  // check above has already returned.
  const engine::grid::Cell& room = fightRooms[list.ambushes.size()];
  engine::GameObject* spawner =
      mobs::MobSpawner::Create(model.WorldCenter(room), room.id, levelSeed, list.name, InsideWalls(model, room));
  if (spawner) Parent(*spawner, parent);
  return spawner;
}

}  // namespace dungeon
