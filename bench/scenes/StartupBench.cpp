// Launch to "MainMenu" of a returning account against the in-process local servers: build index 0,
// login, the configuration chain (cached documents), the store's load and the readiness chain;
// with the frames unpaced, and paced as the game's loop paced them before and paces them now.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr std::chrono::seconds kTimeLimit{60};

engine::ContextOptions Device(const testing_support::TempFolder& folder) {
  engine::ContextOptions options;
  options.name = "bench";
  options.dataFolder = folder.path();
  options.deviceId = "bench-device";
  return options;
}

// How the frames are stepped: unpaced, each advancing the game by the real time it took (the
// servers answer on their own threads, and on a loaded machine a fixed frame step would run the
// game's request time-outs out before a slow answer arrives); at 60 fps, as the game's loop held
// every frame before; or at 60 fps as the game's loop does now, a frame that waits only for answers
// going on with the first.
enum class Pacing { Unpaced, EveryFrame, UnlessAwaitingAnswers };

void StepUntil(engine::Context& ctx, const std::function<bool()>& condition, Pacing pacing = Pacing::Unpaced) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  while (Clock::now() - start < kTimeLimit) {
    {
      engine::ContextScope scope(ctx);
      if (condition()) return;
    }
    const Clock::time_point now = Clock::now();
    ctx.Step(std::chrono::duration<float>(now - last).count());
    last = now;
    const Clock::time_point frameEnd = now + std::chrono::microseconds(1000000 / 60);
    if (pacing == Pacing::Unpaced) {
      std::this_thread::yield();
    } else if (engine::ContextScope scope(ctx);
               pacing == Pacing::EveryFrame || !services::HttpClient::Get().AwaitAnswer(frameEnd)) {
      std::this_thread::sleep_until(frameEnd);
    }
  }
  throw std::runtime_error("the start-up did not finish");
}

bool InScene(engine::Context& ctx, const char* name) { return ctx.scenes().GetActiveScene().name == name; }

void Launch(engine::Context& ctx, scenes::LocalServers& servers) {
  scenes::RegisterScenes(ctx);
  servers.Connect(ctx, {});
  engine::ContextScope scope(ctx);
  ctx.scenes().LoadScene(0);
}

// A device whose account has played: its first start ends in the tutorial, then a run is counted.
void PrepareReturningAccount(const testing_support::TempFolder& folder) {
  scenes::LocalServers servers;
  engine::Context ctx(Device(folder));
  Launch(ctx, servers);
  StepUntil(ctx, [&] { return InScene(ctx, "Tutorial"); });
  {
    engine::ContextScope scope(ctx);
    backend::NetworkPrefs::SetInt("GameRunsCount", 1);
  }
  StepUntil(ctx, [] { return backend::NetworkPrefs::pendingWrites() == 0; });
}

void BM_LaunchToMainMenu(benchmark::State& state) {
  const auto pacing = static_cast<Pacing>(state.range(0));
  testing_support::TempFolder folder("velmora-startup-bench");
  PrepareReturningAccount(folder);
  for (auto _ : state) {
    scenes::LocalServers servers;
    engine::Context ctx(Device(folder));
    Launch(ctx, servers);
    StepUntil(ctx, [&] { return InScene(ctx, "MainMenu"); }, pacing);
  }
  state.SetLabel(pacing == Pacing::Unpaced      ? "unpaced"
                 : pacing == Pacing::EveryFrame ? "60 fps, every frame held"
                                                : "60 fps, answers awaited unpaced");
}
BENCHMARK(BM_LaunchToMainMenu)
    ->Arg(static_cast<int>(Pacing::Unpaced))
    ->Arg(static_cast<int>(Pacing::EveryFrame))
    ->Arg(static_cast<int>(Pacing::UnlessAwaitingAnswers))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
