#pragma once
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "tests/support/LoadedStore.h"

namespace testing_support {

struct FirstLevelBuild {
  engine::grid::Dungeon& dungeon;
  dungeon::LevelBuildDirector& director;
};

// The first level made ready for an offline master's build in the current context, as the
// director readies it after a login: the store loaded, the level's themes, sizes and rolled special
// rooms, the layout grown to `cells` from a fixed seed. The caller builds it.
inline FirstLevelBuild PrepareFirstLevelBuild(engine::Context& context, const std::string& account, int cells) {
  LoadStore(account);
  engine::PhysicsLayers::Register();
  auto& client = realtime::RealtimeClient::Get();
  client.set_offlineMode(true);
  client.CreateRoom(account);
  context.Step(1.0f / 60.0f);
  dungeon::DungeonScene::RegisterTemplates();
  dungeon::DungeonScene::Build();
  engine::GameObject& level = engine::GameObject::Create("Level");
  auto& director = level.AddComponent<dungeon::LevelBuildDirector>();
  director.set_enabled(false);  // the caller drives the build itself
  director.set_levelMap(engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json"));
  level.AddComponent<dungeon::RoomsController>();
  level.AddComponent<dungeon::HostagesController>();
  context.Step(1.0f / 60.0f);
  auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  director.set_levelSeed(12345);
  director.SetDungeonParams();
  director.SetBuildParams(*dungeon, *director.GetCurrentLevelDefinition());
  auto* config = dungeon->GetComponent<engine::grid::GridDungeonConfig>();
  config->Seed = 12345;
  config->NumCells = cells;
  return {*dungeon, director};
}

}  // namespace testing_support
