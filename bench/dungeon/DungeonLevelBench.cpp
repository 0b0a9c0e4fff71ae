#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/LevelMap.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomsController.h"

namespace {

// The master's whole level build of a 30-cell level: layout, volume placement, geometry, the room
// points and doors, and the navigation mesh at the level's voxel size.
void BM_BuildThirtyRoomGameLevel(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  engine::PhysicsLayers::Register();
  auto& client = realtime::RealtimeClient::Get();
  client.set_offlineMode(true);
  client.CreateRoom("bench");
  context.Step(1.0f / 60.0f);
  dungeon::DungeonScene::RegisterTemplates();
  dungeon::DungeonScene::Build();
  engine::GameObject& level = engine::GameObject::Create("Level");
  auto& director = level.AddComponent<dungeon::LevelBuildDirector>();
  director.set_enabled(false);  // the benchmark drives the build itself
  director.set_levelMap(engine::DataAssets::Load<core::LevelMap>("levels/LevelMap0.json"));
  level.AddComponent<dungeon::RoomsController>();
  level.AddComponent<dungeon::HostagesController>();
  context.Step(1.0f / 60.0f);
  auto* dungeon = engine::FindObjectOfType<engine::grid::Dungeon>();
  auto* config = dungeon->GetComponent<engine::grid::GridDungeonConfig>();
  config->Seed = 12345;
  config->NumCells = 30;
  for (auto _ : state) {
    dungeon->Build();
    director.RebuildNavigation();
    state.PauseTiming();
    dungeon->DestroyDungeon();
    context.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildThirtyRoomGameLevel)->Unit(benchmark::kMillisecond);

}  // namespace
