#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"

using namespace engine;

namespace {

ContextOptions BenchOptions() {
  ContextOptions o;
  o.name = "bench";
  o.dataFolder = std::filesystem::temp_directory_path() / "velmora-bench";
  o.deviceId = "bench";
  return o;
}

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

struct Idle : Component {};

struct Waiter : Component {
  int resumed = 0;
  Routine Loop() {
    while (true) {
      co_await NextFrame{};
      ++resumed;
    }
  }
};

constexpr int kComponents = 10000;

// One frame of the loop over components that update; reported per component.
void BM_FrameUpdate(benchmark::State& state) {
  Context ctx(BenchOptions());
  ContextScope scope(ctx);
  for (int i = 0; i < kComponents; ++i) {
    GameObject& go = GameObject::Create("spinner");
    go.AddComponent<Spinner>();
    go.AddComponent<Idle>();  // components without Update cost nothing per frame
  }
  ctx.Step(0.016f);
  for (auto _ : state) ctx.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

// One frame resuming routines that wait a frame; reported per resumption.
void BM_RoutineResume(benchmark::State& state) {
  Context ctx(BenchOptions());
  ContextScope scope(ctx);
  for (int i = 0; i < kComponents; ++i) {
    auto& w = GameObject::Create("waiter").AddComponent<Waiter>();
    w.StartCoroutine(w.Loop());
  }
  ctx.Step(0.016f);
  for (auto _ : state) ctx.Step(0.016f);
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

// Creating an object with a component, and destroying it at the frame's end.
void BM_ObjectCreateDestroy(benchmark::State& state) {
  Context ctx(BenchOptions());
  ContextScope scope(ctx);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      GameObject& go = GameObject::Create("temp");
      go.AddComponent<Spinner>();
      Destroy(go);
    }
    ctx.Step(0.016f);
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_ObjectCreateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
