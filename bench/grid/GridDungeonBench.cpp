/*
 * Times the building of a 30-cell grid dungeon, once on its own and once together with a
 * navigation mesh made from its geometry. Both benchmarks set up one dungeon inside a context
 * scope, then build and destroy it in each iteration. The destruction and the context step after
 * it run with the timer paused, so that only the building counts.
 */
#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/grid/GridDungeonModel.h"
#include "engine/navigation/NavMeshSurface.h"

using namespace engine;
using namespace engine::grid;

namespace {

// 30 cells of 6 to 7 tiles: every one a room, as the levels' sizes give.
Dungeon& ThirtyRoomDungeon() {
  GameObject& go = GameObject::Create("Dungeon");
  go.AddComponent<GridDungeonBuilder>();
  auto& config = go.AddComponent<GridDungeonConfig>();
  // One fixed seed serves both benchmarks, so their times can be set side by side.
  config.Seed = 12345;
  config.NumCells = 30;
  return go.AddComponent<Dungeon>();
}

void BM_BuildThirtyRoomLevel(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  Dungeon& dungeon = ThirtyRoomDungeon();
  for (auto _ : state) {
    dungeon.Build();
    state.PauseTiming();
    dungeon.DestroyDungeon();
    context.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildThirtyRoomLevel)->Unit(benchmark::kMillisecond);

void BM_BuildThirtyRoomLevelWithNavMesh(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  Dungeon& dungeon = ThirtyRoomDungeon();
  auto& surface = GameObject::Create("navigation").AddComponent<NavMeshSurface>();
  // The argument 4 gives cells 0.4 wide and, by the next line, 0.2 high.
  surface.settings().cellSize = static_cast<float>(state.range(0)) / 10.0f;
  surface.settings().cellHeight = surface.settings().cellSize * 0.5f;
  for (auto _ : state) {
    dungeon.Build();
    // The dungeon is destroyed after each pass, so its geometry is handed over anew; this counts
    // in the time.
    surface.SetGeometry(dungeon.navMeshGeometry());
    benchmark::DoNotOptimize(surface.BuildNavMesh());
    state.PauseTiming();
    dungeon.DestroyDungeon();
    context.Step(1.0f / 60.0f);
    state.ResumeTiming();
  }
}
// Voxel size in tenths of a world unit: the engine's default 0.2 and coarser ones that still fit
// one-grid-unit corridors.
BENCHMARK(BM_BuildThirtyRoomLevelWithNavMesh)->Arg(2)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
