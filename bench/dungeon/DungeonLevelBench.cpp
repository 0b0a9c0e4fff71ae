#include <benchmark/benchmark.h>

#include <chrono>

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
#include "tests/support/LoadedStore.h"

namespace {

// The master's whole level build of the first level grown to range(0) cells: layout, volume
// placement, theme dressing, geometry and colliders, the room points and doors, and the navigation
// mesh at the level's voxel size, after a login has loaded the store, with the level's own themes,
// sizes and rolled special rooms as the director sets them. The rows for 10 to 100 cells, side by
// side, show whether the cost stays linear (a steady rooms/s).
void BM_BuildGameLevel(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  testing_support::LoadStore("bench");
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
  director.set_levelSeed(12345);
  director.SetDungeonParams();
  director.SetBuildParams(*dungeon, *director.GetCurrentLevelDefinition());
  auto* config = dungeon->GetComponent<engine::grid::GridDungeonConfig>();
  config->Seed = 12345;
  config->NumCells = static_cast<int>(state.range(0));
  double levelSeconds = 0;
  double navigationSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    dungeon->Build();
    const auto built = std::chrono::steady_clock::now();
    director.RebuildNavigation();
    const auto navigated = std::chrono::steady_clock::now();
    levelSeconds += std::chrono::duration<double>(built - start).count();
    navigationSeconds += std::chrono::duration<double>(navigated - built).count();
    state.PauseTiming();
    dungeon->DestroyDungeon();
    context.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
  // The two parts apart, in ms per build: the level with its content, then its navigation mesh.
  state.counters["level_ms"] = benchmark::Counter(levelSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["nav_ms"] = benchmark::Counter(navigationSeconds * 1e3, benchmark::Counter::kAvgIterations);
  state.counters["rooms"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                               benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BuildGameLevel)->Arg(10)->Arg(30)->Arg(60)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
