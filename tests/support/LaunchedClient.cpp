/*
 * Starts one client of a stepped world, plays it to a wanted point and reads back what it stored.
 * Launch only connects and loads; the RunUntil methods step the world until their condition holds
 * or the limit runs out. MakeReturning chains both, ending in a fresh context that needs another
 * Launch.
 */
#include "tests/support/LaunchedClient.h"

#include "engine/Context.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "server/ServerDatabase.h"
#include "services/HttpClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"
#include "src/ui/MainMenuControler.h"

namespace testing_support {

engine::Context& LaunchedClient::Launch(scenes::LocalServers& servers, const std::function<void()>& beforeLoad) {
  engine::Context& ctx = context();
  scenes::RegisterScenes(ctx);
  // Connected before the load, so the first scene already finds its servers.
  servers.Connect(ctx, serverSettings_);
  // Held until the return: the HTTP setting, beforeLoad and the scene load all act on this client.
  engine::ContextScope scope(ctx);
  services::HttpClient::Get().SetAnswerWait(kAnswerWaitMilliseconds);
  if (beforeLoad) beforeLoad();
  ctx.scenes().LoadScene(0);
  return ctx;
}

bool LaunchedClient::MakeReturning(scenes::LocalServers& firstServers, const std::function<void()>& beforeLoad,
                                   const std::function<void()>& inTutorial) {
  Launch(firstServers, beforeLoad);
  if (!RunUntilScene("Tutorial")) return false;
  world_.In(index_, [&] {
    backend::NetworkPrefs::SetInt("GameRunsCount", 1);
    if (inTutorial) inTutorial();
  });
  // The save is awaited before the restart, which replaces the context holding the pending writes.
  // The restart follows even when the wait times out; only the result tells.
  const bool saved = RunUntilSaved();
  world_.Restart(index_);
  return saved;
}

std::string LaunchedClient::ActiveScene() const {
  engine::ContextScope scope(context());
  return context().scenes().GetActiveScene().name;
}

bool LaunchedClient::RunUntilScene(const std::string& name, double limitSeconds) {
  return world_.RunUntil([&] { return ActiveScene() == name; }, limitSeconds);
}

bool LaunchedClient::RunUntilTheMenuOpens(double limitSeconds) {
  return world_.RunUntil(
      [&] {
        return world_.In(index_, [] {
          const auto* menu = engine::FindObjectOfType<ui::MainMenuControler>();
          return menu && menu->isMenuLoad() && menu->playButtonCanvas()->interactable();
        });
      },
      limitSeconds);
}

bool LaunchedClient::RunUntilSaved() {
  // Zero also holds before anything is written, so call this after the writes it should cover.
  return world_.RunUntil([&] { return world_.In(index_, [] { return backend::NetworkPrefs::pendingWrites() == 0; }); },
                         kStartLimitSeconds);
}

engine::Json LaunchedClient::StoredValues(const std::vector<std::string>& keys) const {
  return world_.In(index_, [&] {
    engine::Json values = engine::Json::object();
    for (const std::string& key : keys) values[key] = backend::NetworkPrefs::GetValue(key);
    return values;
  });
}

std::optional<engine::Json> LaunchedClient::StoredOnServer(const std::string& key) const {
  const std::string account = world_.In(index_, [] { return backend::NetworkPrefs::accountID(); });
  // Reads the database file directly, so a write still pending in the client does not show yet.
  server::ServerDatabase stored((world_.clientFolder(index_) / "local-game-server.db").string());
  return stored.GetProp(account, key);
}

}  // namespace testing_support
