#include "apps/game/SecondPlayer.h"

#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "src/run/GameManager.h"
#include "src/scenes/GameScenes.h"
#include "src/scenes/LocalServers.h"

SecondPlayer::SecondPlayer(scenes::LocalServers& servers, const scenes::ServerSettings& settings,
                           const std::filesystem::path& device)
    : context_(engine::ContextOptions{.name = "second player", .dataFolder = device}),
      road_(context_, "Generated") {
  engine::ContextScope scope(context_);
  scenes::RegisterScenes(context_);
  servers.Connect(context_, settings);
  context_.scenes().LoadScene(0);
}

void SecondPlayer::Step(float delta) { context_.Step(delta); }

bool SecondPlayer::arrived() {
  if (!road_.arrived()) return false;
  engine::ContextScope scope(context_);
  const run::GameManager* director = engine::Singleton<run::GameManager>::Get();
  return director && director->GetCurrentPlayer();
}
