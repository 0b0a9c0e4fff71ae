#include "src/dungeon/build/AmbushPlaces.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/data/stored/MobsSpawnList.h"
#include "src/mobs/MobSpawnerPlace.h"

namespace dungeon {

std::vector<engine::GameObject*> PlaceAmbushes(const engine::grid::GridDungeonModel& model,
                                               const std::vector<engine::grid::Cell>& fightRooms,
                                               const core::MobsSpawnList& list, engine::Transform* parent) {
  std::vector<engine::GameObject*> places;
  if (list.ambushes.size() > fightRooms.size()) {
    engine::Log::Error("PlaceAmbushes: " + list.name + " authors " + std::to_string(list.ambushes.size()) +
                       " ambushes for " + std::to_string(fightRooms.size()) + " fight rooms; the rest are not placed");
  }
  const std::size_t count = std::min(list.ambushes.size(), fightRooms.size());
  const float cellSize = model.gridCellSize().x;
  for (std::size_t i = 0; i < count; ++i) {
    const engine::grid::Cell& room = fightRooms[i];
    engine::GameObject& go = engine::GameObject::Create("MobSpawnerPlace", parent);
    go.transform().set_position(model.WorldCenter(room));
    go.set_layer(engine::PhysicsLayers::Triggers);
    // A cell inside the walls: the hero is in the room, not at its door.
    const auto side = [&](int cells) { return std::max(static_cast<float>(cells - 2), 1.0f) * cellSize; };
    auto& trigger = go.AddComponent<engine::BoxCollider>();
    trigger.set_isTrigger(true);
    trigger.set_size(engine::Vector3(side(room.bounds.width()), 4.0f, side(room.bounds.length())));
    auto& place = go.AddComponent<mobs::MobSpawnerPlace>();
    place.SetPack(list.ambushes[i].pack);
    place.set_cellId(room.id);
    places.push_back(&go);
  }
  return places;
}

}  // namespace dungeon
