/*
 * Assembles a dungeon object for tests and hands out plain pointers to its parts. Make creates the
 * components and sets the seed and cell count, volumes are then added as needed, and the caller
 * runs the build before reading the model.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/grid/PlatformVolume.h"

namespace grid_testing {

// A dungeon object with its builder and config, in the current context.
struct DungeonRig {
  // The rig owns nothing: copies share the same object, and the pointers are dead once it is
  // destroyed.
  engine::GameObject* object = nullptr;
  engine::grid::Dungeon* dungeon = nullptr;
  engine::grid::GridDungeonBuilder* builder = nullptr;
  engine::grid::GridDungeonConfig* config = nullptr;

  static DungeonRig Make(std::uint32_t seed, int numCells = 12) {
    DungeonRig rig;
    rig.object = &engine::GameObject::Create("Dungeon");
    rig.builder = &rig.object->AddComponent<engine::grid::GridDungeonBuilder>();
    rig.config = &rig.object->AddComponent<engine::grid::GridDungeonConfig>();
    rig.dungeon = &rig.object->AddComponent<engine::grid::Dungeon>();
    rig.config->Seed = seed;
    rig.config->NumCells = numCells;
    return rig;
  }

  // A platform volume of the dungeon at a world position, with a marker child at its centre.
  engine::grid::PlatformVolume& AddVolume(const std::string& name, engine::Vector3 at,
                                          engine::Vector3 size = engine::Vector3(16, 4, 16)) const {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().set_position(at);
    auto& volume = go.AddComponent<engine::grid::PlatformVolume>();
    volume.set_size(size);
    volume.set_dungeon(dungeon);
    // Parenting the marker without an offset keeps it at the volume's centre even when a test
    // moves the volume later.
    engine::GameObject::Create(name + " marker", &go.transform());
    return volume;
  }

  // Valid only between a build and DestroyDungeon, as the dungeon has no model to dereference
  // otherwise.
  const engine::grid::GridDungeonModel& model() const { return *dungeon->model(); }
};

}  // namespace grid_testing
