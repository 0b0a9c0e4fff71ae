/*
 * Times navigation on a hand-made level: building its mesh, and finding a path from the first room
 * to the last. Both benchmarks give the same geometry to a surface in a context of their own. The
 * path benchmark builds the mesh once before its loop, so only the query is timed.
 */
#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"

using namespace engine;

namespace {

// 30 rooms of 12 x 12 in a 6 x 5 grid, joined by 3-wide doorways, each with a pillar.
NavMeshGeometry ThirtyRooms() {
  NavMeshGeometry g;
  for (int rx = 0; rx < 6; ++rx) {
    for (int rz = 0; rz < 5; ++rz) {
      // Centres 14 apart let the 14-wide floors meet edge to edge: the first spans -7 to 7, the
      // next 7 to 21.
      const Vector3 c(rx * 14.0f, 0, rz * 14.0f);
      g.AddFloor(c, Vector2(14, 14));
      g.AddBox(c + Vector3(0, 1, 0), Vector3(2, 2, 2));
      // Walls on the +x and +z sides, each split by a doorway.
      g.AddBox(c + Vector3(7, 1, -4.25f), Vector3(0.5f, 2, 5.5f));
      // The two pieces span -7 to -1.5 and 1.5 to 7, which leaves the 3-wide gap.
      g.AddBox(c + Vector3(7, 1, 4.25f), Vector3(0.5f, 2, 5.5f));
      g.AddBox(c + Vector3(-4.25f, 1, 7), Vector3(5.5f, 2, 0.5f));
      g.AddBox(c + Vector3(4.25f, 1, 7), Vector3(5.5f, 2, 0.5f));
    }
  }
  return g;
}

void BM_BuildThirtyRooms(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  auto& surface = GameObject::Create("level").AddComponent<NavMeshSurface>();
  surface.SetGeometry(ThirtyRooms());
  for (auto _ : state) benchmark::DoNotOptimize(surface.BuildNavMesh());
}
BENCHMARK(BM_BuildThirtyRooms)->Unit(benchmark::kMillisecond);

void BM_PathAcrossLevel(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  auto& surface = GameObject::Create("level").AddComponent<NavMeshSurface>();
  surface.SetGeometry(ThirtyRooms());
  surface.BuildNavMesh();
  NavMeshPath path;
  for (auto _ : state) {
    // The last room's centre is (70, 0, 56), so both ends lie 4 off a centre, clear of the pillar.
    benchmark::DoNotOptimize(NavMesh::CalculatePath(Vector3(-4, 0, -4), Vector3(74, 0, 60), NavMesh::AllAreas, path));
  }
}
BENCHMARK(BM_PathAcrossLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
