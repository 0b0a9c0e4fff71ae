/*
 * Times physics queries and a simulation step against one scattered set of colliders. Each
 * benchmark makes its own level, and with it a fresh context, before its loop. The three queries
 * move their origin by one unit an iteration and wrap after 100, so that they sweep the level
 * instead of repeating one spot.
 */
#include <benchmark/benchmark.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Rng.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// 500 colliders scattered over a 100 x 100 level, half boxes and half spheres.
struct Level {
  Context context;
  // The scope takes the context, so it has to stay declared after it: members are built in order
  // and destroyed in reverse.
  ContextScope scope{context};
  Level() {
    for (int i = 0; i < 500; ++i) {
      auto& go = GameObject::Create("c");
      go.set_layer(i % 2 ? 8 : 12);
      // Spreads the colliders without random numbers, the same in each run: i = 3 lands at x 11, z
      // 59. The pattern repeats after 100, so five colliders of one shape share each spot.
      go.transform().set_position(Vector3(static_cast<float>((i * 37) % 100), 0, static_cast<float>((i * 53) % 100)));
      if (i % 2) go.AddComponent<BoxCollider>().set_size(Vector3(1, 2, 1));
      else go.AddComponent<SphereCollider>().set_radius(0.5f);
    }
    // No step runs before the queries, so the positions just set are brought over to the physics
    // side here.
    Physics::SyncTransforms();
  }
};

void BM_Raycast(benchmark::State& state) {
  Level level;
  int i = 0;
  for (auto _ : state) {
    RaycastHit hit;
    const float z = static_cast<float>(i++ % 100);
    // Starts one unit outside the level and reaches past the last colliders at x = 99.
    benchmark::DoNotOptimize(Physics::Raycast(Vector3(-1, 0, z), Vector3(1, 0, 0), hit, 200));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycast);

void BM_OverlapSphere(benchmark::State& state) {
  Level level;
  int i = 0;
  for (auto _ : state) {
    const float x = static_cast<float>(i++ % 100);
    benchmark::DoNotOptimize(Physics::OverlapSphere(Vector3(x, 0, 50), 5));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere);

void BM_SphereCast(benchmark::State& state) {
  Level level;
  int i = 0;
  for (auto _ : state) {
    RaycastHit hit;
    const float z = static_cast<float>(i++ % 100);
    benchmark::DoNotOptimize(Physics::SphereCast(Vector3(-1, 0, z), 0.5f, Vector3(1, 0, 0), hit, 200));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCast);


// One fixed step of the 500-collider level with 100 debris pieces falling onto and resting on a floor.
void BM_DebrisStep(benchmark::State& state) {
  Level level;
  auto& floor = GameObject::Create("floor");
  // Centre -1.5 and height 1 put the floor's top at -1, level with the underside of the level's
  // boxes.
  floor.transform().set_position(Vector3(50, -1.5f, 50));
  floor.AddComponent<BoxCollider>().set_size(Vector3(120, 1, 120));
  for (int i = 0; i < 100; ++i) {
    auto& piece = GameObject::Create("piece");
    piece.set_layer(30);
    // Ten by ten pieces, 3 apart, from 20 to 47 on x and z, each 0.1 higher than the one before:
    // the last starts at 12.9.
    piece.transform().set_position(Vector3(static_cast<float>(i % 10) * 3 + 20, 3 + 0.1f * i, static_cast<float>(i / 10) * 3 + 20));
    piece.AddComponent<BoxCollider>().set_size(Vector3(0.4f));
    piece.AddComponent<Rigidbody>();
  }
  // The pieces are not put back between iterations, so the result averages the fall and the steps
  // after it.
  for (auto _ : state) level.context.Step(0.02f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DebrisStep);

}  // namespace
