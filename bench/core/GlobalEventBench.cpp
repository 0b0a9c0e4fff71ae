// The bus against Boost.Signals2 doing the same work: publish an int to N member handlers, and
// fetch an event from the registry.
#include <benchmark/benchmark.h>

#include <boost/signals2/signal.hpp>
#include <memory>
#include <vector>

#include "engine/Context.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/GlobalEvent.h"

namespace {

struct BenchEvent final : core::GlobalEvent<int> {};

struct Hearer {
  long sum = 0;
  void OnValue(int value) { sum += value; }
};

void BM_BusPublish(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  // Sized once and never grown, because the bus is given pointers to the elements.
  std::vector<Hearer> hearers(static_cast<std::size_t>(state.range(0)));
  auto& event = core::GlobalEventManager::Get().GetEvent<BenchEvent>();
  for (Hearer& h : hearers) event.Subscribe(&h, &Hearer::OnValue);
  for (auto _ : state) {
    // Looks the event up on each pass, as game code does, so the time includes the registry;
    // BM_BusGetEvent measures that part alone.
    core::GlobalEventManager::Get().GetEvent<BenchEvent>().Publish(1);
  }
  // Uses the result, so the compiler can't drop the handlers' additions.
  benchmark::DoNotOptimize(hearers.front().sum);
}

void BM_Signals2Publish(benchmark::State& state) {
  std::vector<Hearer> hearers(static_cast<std::size_t>(state.range(0)));
  boost::signals2::signal<void(int)> signal;
  // Captures by reference; the hearers are declared before the signal and so outlive its
  // connections.
  for (Hearer& h : hearers) signal.connect([&h](int v) { h.OnValue(v); });
  for (auto _ : state) signal(1);
  benchmark::DoNotOptimize(hearers.front().sum);
}

void BM_BusGetEvent(benchmark::State& state) {
  engine::Context context;
  engine::ContextScope scope(context);
  for (auto _ : state) benchmark::DoNotOptimize(&core::GlobalEventManager::Get().GetEvent<BenchEvent>());
}

}  // namespace

// The argument is the number of hearers, read through state.range(0). It must be at least 1, since
// front() is called on the vector.
BENCHMARK(BM_BusPublish)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BM_Signals2Publish)->Arg(1)->Arg(8)->Arg(32);
BENCHMARK(BM_BusGetEvent);
