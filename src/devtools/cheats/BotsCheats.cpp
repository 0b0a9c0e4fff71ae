/*
 * Turns the bot page's buttons into bus events and can point the run camera back at the local
 * hero. BindWidgets ties layout paths to the name field and the handlers. The bot commands publish
 * and return without learning whether anything listened; only LookAfterPlayer acts directly,
 * through the camera and the game manager.
 */
#include "src/devtools/cheats/BotsCheats.h"

#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/devtools/cheats/CheatEvents.h"
#include "src/hud/CameraController.h"
#include "src/run/GameManager.h"

namespace devtools {

void BotsCheats::BindWidgets(engine::WidgetTable& t) {
  t.Widget("HeroRow/heroName", &BotsCheats::heroName_);
  t.Click("HeroRow/CreateHeroBot", &BotsCheats::CreateHeroBotFromField);
  t.Click("Grid/CreateBot", &BotsCheats::CreateBot);
  t.Click("Grid/LookAfterBot", &BotsCheats::LookAfterBot);
  t.Click("Grid/DestroyBot", &BotsCheats::DestroyBot);
  t.Click("Grid/LookAfterPlayer", &BotsCheats::LookAfterPlayer);
}

void BotsCheats::CreateBot() { core::GlobalEventManager::Get().GetEvent<OnCreateBotCheatEvent>().Publish(); }

void BotsCheats::CreateHeroBot(const std::string& heroName) {
  core::GlobalEventManager::Get().GetEvent<OnCreateHeroBotCheatEvent>().Publish(heroName);
}

void BotsCheats::CreateHeroBotFromField() {
  // An unbound field reads as empty text and so ends in the same warning as an empty one.
  const std::string name = heroName_ ? heroName_->text() : std::string();
  if (name.empty()) {
    engine::Log::Warning("BotsCheats: type a hero name first");
    return;
  }
  CreateHeroBot(name);
}

void BotsCheats::LookAfterBot() { core::GlobalEventManager::Get().GetEvent<OnLookAfterBotCheatEvent>().Publish(); }

void BotsCheats::DestroyBot() { core::GlobalEventManager::Get().GetEvent<OnBossdestroyCheatEvent>().Publish(); }

void BotsCheats::LookAfterPlayer() {
  auto* camera = engine::Singleton<hud::CameraController>::Get();
  // The scene's own director only: asking the menu for one would make a stand-in.
  const auto* director = engine::Singleton<run::GameManager>::Get();
  engine::GameObject* hero = director ? director->GetCurrentPlayer() : nullptr;
  // Both ends are needed: with either missing, the camera keeps following what it followed before.
  if (camera && hero) camera->SetPlayer(hero);
}

}  // namespace devtools
