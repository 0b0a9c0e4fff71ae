#include <chrono>
#include <iostream>
#include <thread>

#include "apps/game/GameOptions.h"
#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "src/scenes/GameScenes.h"

int main(int argc, char** argv) {
  const GameOptions options = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options.error.empty()) {
    std::cerr << "game: " << options.error << "\n" << GameOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << GameOptions::Usage();
    return 0;
  }

  engine::Context context(engine::ContextOptions{.name = "game"});
  scenes::RegisterScenes(context);
  {
    engine::ContextScope scope(context);
    if (!options.headless) engine::Log::Info("this build has no window layer yet; running headless");
    context.scenes().LoadScene(0);
  }

  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  long long frame = 0;
  while (!context.quitRequested() && (options.frames < 0 || frame < options.frames)) {
    int fps = 60;
    {
      engine::ContextScope scope(context);
      fps = engine::Application::targetFrameRate();
    }
    const auto frameStart = Clock::now();
    const float delta = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    context.Step(delta);
    ++frame;
    if (fps > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
  }
  context.Quit();
  {
    engine::ContextScope scope(context);
    engine::Log::Info("stopped after " + std::to_string(frame) + " frames");
  }
  return 0;
}
