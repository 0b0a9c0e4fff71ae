#include <chrono>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "apps/game/GameOptions.h"
#include "apps/game/MenuFriends.h"
#include "apps/game/RunMoment.h"
#include "apps/game/SceneRoad.h"
#include "apps/game/SecondPlayer.h"
#include "apps/game/TestPanel.h"
#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Singleton.h"
#include "engine/window/GameWindow.h"
#include "services/DesktopStore.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/player/hero/Experience.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"

namespace {

// Real seconds a --scene road may take before the game gives up on it.
constexpr double kRoadLimitSeconds = 120;
constexpr float kShotLongestFrame = 0.1f;

// Raises the own hero to the level through its experience; false while there is no own hero yet.
bool RaiseHero(long long level) {
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  auto* experience = hero ? hero->GetComponent<player::Experience>() : nullptr;
  if (!experience) return false;
  experience->SetLevel(static_cast<std::int32_t>(level));
  return true;
}

}  // namespace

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

  scenes::LocalServers servers;  // outlives the context, which plays against them
  engine::Context context(engine::ContextOptions{.name = "game", .dataFolder = options.dataFolder});
  scenes::RegisterScenes(context);
  try {
    servers.Connect(context, options.servers);
  } catch (const std::exception& e) {
    std::cerr << "game: can't start the local servers: " << e.what() << "\n";
    return 1;
  }
  std::unique_ptr<engine::GameWindow> window;
  if (!options.headless) {
    window = engine::GameWindow::Open(context, "Velmora", options.windowWidth, options.windowHeight);
    if (!window && !options.screenshot.empty()) return 1;
    if (window) window->SetDebugOverlay(options.debugOverlay);
    if (!window) {
      engine::ContextScope scope(context);
      engine::Log::Warning("no window could be opened; running headless");
    }
  }
  {
    engine::ContextScope scope(context);
    if (!options.desktopPersona.empty()) {
      services::DesktopStore& store = services::DesktopStore::Get();
      store.SetPersonaName(options.desktopPersona);
      store.SetInitialized(true);
    }
    // A busy machine's long frames carry a shot's set-up no further per frame than a slow player's.
    if (!options.screenshot.empty()) engine::Time::set_maximumDeltaTime(kShotLongestFrame);
    context.scenes().LoadScene(0);
    if (options.testPanel) TestPanel::Build();
  }
  std::optional<SceneRoad> road;
  if (!options.scene.empty()) {
    road.emplace(context, options.scene, [&options] { RunMoment::BeforeRun(options.moment); },
                 !RunMoment::InMenuTutorial(options.moment));
  }
  std::optional<SecondPlayer> second;  // goes before the servers and the first player's context
  std::optional<MenuFriends> friends;  // so do the first player's friends
  long long heroLevel = options.heroLevel;

  using Clock = std::chrono::steady_clock;
  auto roadStart = Clock::now();  // the second player's road has a limit of its own
  auto last = roadStart;
  long long frame = 0;  // frames since the start, or since the road arrived (and the moment played)
  while (!context.quitRequested() && (options.frames < 0 || road || frame < options.frames)) {
    int fps = 60;
    {
      engine::ContextScope scope(context);
      fps = engine::Application::targetFrameRate();
    }
    const auto frameStart = Clock::now();
    // Frames counted towards a screenshot each step one frame of the clock, so a busy machine's
    // long frames don't carry the scene past what the shot is of.
    bool counting = false;
    if (!road && !options.screenshot.empty() && fps > 0) {
      engine::ContextScope scope(context);
      counting = options.moment.empty() || (!RunMoment::Pending() && (!friends || friends->settled()));
    }
    const float delta = counting ? 1.0f / static_cast<float>(fps) : std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    if (window) window->PumpEvents();
    context.Step(delta);
    if (second) second->Step(delta);
    if (friends) friends->Step(delta);
    if (friends && !friends->error().empty()) return 1;
    if (road) {
      engine::ContextScope scope(context);
      if (!road->error().empty()) return 1;
      if (road->arrived() && !second && options.secondPlayer) {
        engine::Log::Info("arrived in " + options.scene + "; a second player follows");
        try {
          second.emplace(servers, options.servers, context.options().dataFolder / "second-player");
          roadStart = frameStart;
        } catch (const std::exception& e) {
          engine::Log::Error(std::string("the second player can't reach the servers: ") + e.what());
          return 1;
        }
      } else if (road->arrived() && (!second || second->arrived())) {
        engine::Log::Info(second ? "the second player joined the run" : "arrived in " + options.scene);
        road.reset();
        // After the second player's road the first player's level has long shown.
        if (!options.moment.empty()) RunMoment::Start(options.moment, second.has_value());
        if (!options.moment.empty()) RunMoment::HandGameServer(servers.gameServer());
        if (const auto who = MenuFriends::For(options.moment); !who.empty()) {
          try {
            friends.emplace(servers, options.servers, context.options().dataFolder / "friends",
                            backend::NetworkPrefs::accountID(), who);
          } catch (const std::exception& e) {
            engine::Log::Error(std::string("the player's friends can't reach the servers: ") + e.what());
            return 1;
          }
          roadStart = frameStart;  // the friends' roads have the limit too
        }
        if (second && options.moment == "party-defeat") second->HeroFalls();
        if (second && options.moment == "emoji-shown") second->PicksEmoji();
      } else if (second && !second->error().empty()) {
        return 1;
      } else if (std::chrono::duration<double>(frameStart - roadStart).count() > kRoadLimitSeconds) {
        engine::Log::Error("could not reach " + options.scene + ": stuck in " + context.scenes().GetActiveScene().name);
        return 1;
      }
    } else if (!options.moment.empty()) {
      engine::ContextScope scope(context);
      if (friends && !friends->settled() &&
          std::chrono::duration<double>(frameStart - roadStart).count() > kRoadLimitSeconds) {
        engine::Log::Error("the player's friends did not play their parts in time");
        return 1;
      }
      if (!RunMoment::Pending() && (!friends || friends->settled())) ++frame;
    } else {
      ++frame;
      engine::ContextScope scope(context);
      if (heroLevel > 1 && RaiseHero(heroLevel)) heroLevel = 0;
    }
    // The screenshot is of the last frame asked for; the frames before it are not drawn.
    const bool lastFrame = !road && options.frames >= 0 && frame >= options.frames;
    const bool drawn = options.screenshot.empty() || lastFrame;
    if (window && !window->Render(lastFrame ? std::filesystem::path(options.screenshot) : std::filesystem::path(), drawn) &&
        lastFrame)
      return 1;
    if (fps > 0) {
      // While requests are in flight the next frame comes with the first answer, not on the
      // frame clock: a start-up that waits on the server alone is not held to the frame rate.
      // Frames counted towards a screenshot keep the clock, so they span the same time however
      // fast the server answers.
      const auto frameEnd = frameStart + std::chrono::microseconds(1000000 / fps);
      const bool counted = !road && !options.screenshot.empty();
      engine::ContextScope scope(context);
      if (counted || !services::HttpClient::Get().AwaitAnswer(frameEnd)) std::this_thread::sleep_until(frameEnd);
    }
  }
  context.Quit();
  {
    engine::ContextScope scope(context);
    engine::Log::Info("stopped after " + std::to_string(frame) + " frames");
  }
  return 0;
}
