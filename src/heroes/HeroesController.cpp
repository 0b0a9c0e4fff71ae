#include "src/heroes/HeroesController.h"

#include <algorithm>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/progression/BattlePassEvents.h"

namespace heroes {
namespace {
// The roster lives for the process, beyond the scene's controller.
struct HeroRoster {
  bool loaded = false;
  std::vector<std::string> opened;
  std::vector<std::string> waitingToOpen;
};
HeroRoster& Roster() { return engine::ClientStatic<HeroRoster>(); }
}  // namespace


bool HeroesController::IsTrainingGame() { return engine::DeviceSettings::GetInt("IsTraining") == 1; }

void HeroesController::Awake() {
  engine::Singleton<HeroesController>::Remembered() = this;
  subs_.Add<progression::OnBattlePassDataReadyEvent>(this, &HeroesController::OnBattlePassDataReady);
  subs_.Add<backend::OnChooseOldSaveEvent>(this, &HeroesController::OnChooseOldSave);
}

bool HeroesController::IsHeroOpened(const std::string& heroName) const {
  const auto& opened = Roster().opened;
  return std::find(opened.begin(), opened.end(), heroName) != opened.end();
}

void HeroesController::Open(const std::string& heroName) {
  if (IsHeroOpened(heroName)) return;
  engine::Log::Info("Open hero: " + heroName);
  Roster().opened.push_back(heroName);
}

void HeroesController::CheckHeroControllerAndOpenHero(const std::string& heroName) {
  if (!Roster().loaded) {
    Roster().waitingToOpen.push_back(heroName);
    return;
  }
  Open(heroName);
}

void HeroesController::OnBattlePassDataReady() {
  HeroRoster& roster = Roster();
  if (!roster.loaded) {
    roster.loaded = true;
    for (const std::string& name : std::exchange(roster.waitingToOpen, {})) Open(name);
  }
  core::GlobalEventManager::Get().GetEvent<OnHeroesControllerReadyEvent>().Publish();
}

void HeroesController::OnChooseOldSave() {
  Roster().loaded = false;
  Roster().opened.clear();
}

}  // namespace heroes
