/*
 * Measures what a frame costs with 200 behaviour trees whose conditions are being watched. The
 * tree is described as JSON, read once into an asset and given to every object. A second benchmark
 * steps the same number of bare objects, which shows how much of the time is the frame itself.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/Task.h"
#include "engine/bt/TreeAsset.h"

using namespace engine;
using namespace engine::bt;

namespace {

// 30 nodes: a selector over seven guarded sequences that watch their conditions (lower-priority
// aborts) while the last branch, a long wait, runs.
Json ThirtyNodeTree() {
  // The count is 1 selector, 7 sequences of 4 nodes each and 1 last wait, 30 in all. "range" is 10
  // and the guards ask for less than 0 to 6, so every sequence fails and the selector comes to the
  // wait.
  Json children = Json::array();
  for (int i = 0; i < 7; ++i) {
    children.push_back({{"task", "Sequence"},
                        {"abort", "LowerPriority"},
                        {"children",
                         {{{"task", "CompareVariable"}, {"variable", "range"}, {"comparison", "Less"}, {"value", i}},
                          {{"task", "CompareVariable"}, {"variable", "isBoss"}, {"value", true}},
                          {{"task", "Wait"}, {"waitTime", 1}}}}});
  }
  children.push_back({{"task", "Wait"}, {"waitTime", 1000}});
  return {{"variables",
           {{{"name", "range"}, {"type", "Float"}, {"value", 10}}, {{"name", "isBoss"}, {"type", "Bool"}}}},
          {"root", {{"task", "Selector"}, {"children", children}}}};
}

void BM_Tick200TreesOf30Nodes(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  const Json json = ThirtyNodeTree();
  const TreeAsset asset = TreeAsset::FromData(DataReader(json, "bench.json"));
  for (int i = 0; i < 200; ++i) {
    auto& tree = GameObject::Create("mob").AddComponent<BehaviourTree>();
    tree.SetAsset(asset);
    tree.EnableTree();
  }
  // The first frame, with its start-up work, stays out of the timing.
  context.Step(1.0f / 60.0f);
  for (auto _ : state) context.Step(1.0f / 60.0f);
  // Counts one item per tree, so the rate reads as tree ticks per second.
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Tick200TreesOf30Nodes)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
  Context context;
  ContextScope scope(context);
  for (int i = 0; i < 200; ++i) GameObject::Create("mob");
  for (auto _ : state) context.Step(1.0f / 60.0f);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
