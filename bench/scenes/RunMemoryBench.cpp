// A headless client's resident memory through a solo run: launch, the main menu, the play button,
// the first level played to its exit portal with a bot, and the hub. The counter is the process's
// peak resident size.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

namespace {

// The first level with a bot takes about two minutes of game time: five rooms' fights and their
// loot, then the teleport and the hub's load. The limit is the solo run test's, with room for a
// longer level; the time the level took is a counter of its own.
constexpr double kLevelLimitSeconds = 300.0;

void BM_SoloRunResidentMemory(benchmark::State& state) {
  for (auto _ : state) {
    scenes::LocalServers firstServers;
    scenes::LocalServers secondServers;
    testing_support::TestWorld world;
    world.AddStepper([](float) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
    testing_support::LaunchedClient game(world);
    testing_support::RunPilot pilot(world, 0);
    if (!game.MakeReturning(firstServers)) return state.SkipWithError("the first start did not finish");
    game.Launch(secondServers);
    if (!game.RunUntilScene("MainMenu")) return state.SkipWithError("no main menu");
    if (!pilot.hands().CloseProgressPackPopUp(10.0)) return state.SkipWithError("the progress pack pop-up stays");
    if (!pilot.hands().Click("PlayControls/playButtonCanvas/PlayButton") || !game.RunUntilScene("Generated")) {
      return state.SkipWithError("no run");
    }
    long long frames = 0;
    world.AddStepper([&frames](float) { ++frames; });
    const bool reached = pilot.PlayToTheExit(kLevelLimitSeconds);
    state.counters["level_game_s"] = static_cast<double>(frames) * world.frameDelta();
    if (!reached) {
      const std::string where = world.In(0, [] { return testing_support::RunPilot::Whereabouts(); });
      return state.SkipWithError(("the exit was not reached: " + where).c_str());
    }
    world.RunFor(3.0);
  }
  state.counters["peak_MB"] = static_cast<double>(testing_support::PeakMemory::PeakBytes()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_SoloRunResidentMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
