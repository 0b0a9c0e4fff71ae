#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/navigation/NavMeshSurface.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "tests/support/FirstLevelBuild.h"

namespace {

// The master's whole level build of the first level grown to range(0) cells: layout, volume
// placement, theme dressing, geometry and colliders, the room points and doors, and the navigation
// mesh at the level's voxel size, after a login has loaded the store, with the level's own themes,
// sizes and rolled special rooms as the director sets them. The rows for 10 to 100 cells, side by
// side, show whether the cost stays linear (a steady rooms/s).
void BM_BuildGameLevel(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  auto [dungeon, director] = testing_support::PrepareFirstLevelBuild(context, "bench", static_cast<int>(state.range(0)));
  double levelSeconds = 0;
  double navigationSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    dungeon.Build();
    const auto built = std::chrono::steady_clock::now();
    director.RebuildNavigation();
    const auto navigated = std::chrono::steady_clock::now();
    levelSeconds += std::chrono::duration<double>(built - start).count();
    navigationSeconds += std::chrono::duration<double>(navigated - built).count();
    state.PauseTiming();
    dungeon.DestroyDungeon();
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
