#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/grid/Dungeon.h"
#include "engine/grid/GridDungeonBuilder.h"
#include "engine/grid/GridDungeonConfig.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/PhysicsLayers.h"

namespace {

// The two halves of a level build apart: the 30-cell layout with its geometry, and the navigation
// mesh of that layout at the level's voxel size.
struct GridRig {
  engine::Context context;
  engine::ContextScope scope{context};
  engine::grid::Dungeon* dungeon = nullptr;
  engine::NavMeshSurface* surface = nullptr;

  GridRig() {
    engine::PhysicsLayers::Register();
    engine::GameObject& go = engine::GameObject::Create("Dungeon");
    go.AddComponent<engine::grid::GridDungeonBuilder>();
    auto& config = go.AddComponent<engine::grid::GridDungeonConfig>();
    config.Seed = 12345;
    config.NumCells = 30;
    dungeon = &go.AddComponent<engine::grid::Dungeon>();
    surface = &engine::GameObject::Create("NavMesh").AddComponent<engine::NavMeshSurface>();
    surface->settings().cellHeight = 0.2f;
    context.Step(1.0f / 60.0f);
  }
  void Rebuild() {
    dungeon->DestroyDungeon();
    context.Step(1.0f / 60.0f);
    dungeon->Build();
  }
};

void BM_GridLayoutAndGeometry(benchmark::State& state) {
  GridRig rig;
  for (auto _ : state) {
    state.PauseTiming();
    rig.dungeon->DestroyDungeon();
    rig.context.Step(1.0f / 60.0f);
    state.ResumeTiming();
    rig.dungeon->Build();
  }
}
BENCHMARK(BM_GridLayoutAndGeometry)->Unit(benchmark::kMillisecond);

// Arguments: voxels per four-unit grid cell, the level's fast flat build (1) or the defaults (0).
void BM_GridNavMesh(benchmark::State& state) {
  GridRig rig;
  rig.surface->settings().cellSize = 4.0f / static_cast<float>(state.range(0));
  rig.surface->settings().monotoneRegions = state.range(1) != 0;
  rig.surface->settings().filterLedgeSpans = state.range(1) == 0;
  rig.surface->settings().detailSampling = state.range(1) == 0;
  rig.Rebuild();
  rig.surface->SetGeometry(rig.dungeon->navMeshGeometry());
  for (auto _ : state) rig.surface->BuildNavMesh();
}
BENCHMARK(BM_GridNavMesh)->Args({8, 0})->Args({8, 1})->Args({6, 1})->Unit(benchmark::kMillisecond);

}  // namespace
