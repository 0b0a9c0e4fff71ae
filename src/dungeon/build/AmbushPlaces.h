#pragma once
#include <cstdint>
#include <vector>

#include "engine/grid/Cell.h"

namespace engine {
class GameObject;
class Transform;
namespace grid {
class GridDungeonModel;
}
}  // namespace engine

namespace core {
struct MobsSpawnList;
}

namespace dungeon {

// The master's ambush places of the world's spawn list: one trigger a room over the fight rooms in
// cell order, as many as the list authors, each a room object of this level's seed.
std::vector<engine::GameObject*> PlaceAmbushes(const engine::grid::GridDungeonModel& model,
                                               const std::vector<engine::grid::Cell>& fightRooms,
                                               const core::MobsSpawnList& list, std::int32_t levelSeed,
                                               engine::Transform* parent);
// The master's wave room: the list's scripted waves in the first fight room the ambushes leave, a
// room object of this level's seed; nullptr when the list authors none or no fight room is left.
engine::GameObject* PlaceWaveRoom(const engine::grid::GridDungeonModel& model,
                                  const std::vector<engine::grid::Cell>& fightRooms, const core::MobsSpawnList& list,
                                  std::int32_t levelSeed, engine::Transform* parent);

}  // namespace dungeon
