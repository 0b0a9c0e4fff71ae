/*
 * Keeps the level health and loads the arena scene on top of the current one. Mob arrivals, elite
 * kills and the extra life come in as events, change health_ and go out again as a change event
 * that the health bar listens to. Running out is published separately, which opens the extra-life
 * offer. Without a playable arena the run is ended instead.
 */
#include "src/modes/survival/SurvivalModeLevelController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/audio/AudioManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/modes/survival/SurvivalModeData.h"
#include "src/modes/survival/SurvivalModeEvents.h"
#include "src/player/health/HealthEvents.h"
#include "src/run/GameManager.h"
#include "src/ui/WorldCanvasDrawer.h"

namespace modes {

namespace {

const SurvivalModeData& Data() {
  const SurvivalModeController* survival = SurvivalModeController::Get();
  // The fallback keeps health, gains and extra life defined when no survival controller exists.
  return survival ? survival->survivalModeData() : SurvivalModeData::Get();
}

}  // namespace

SurvivalModeLevelController* SurvivalModeLevelController::Get() { return engine::Singleton<SurvivalModeLevelController>::Get(); }

void SurvivalModeLevelController::Awake() {
  engine::Singleton<SurvivalModeLevelController>::Remembered() = this;
  subs_.Add<OnMobReachDamagePointInSurvivalMode>(this, &SurvivalModeLevelController::OnMobReachDamagePoint);
  subs_.Add<OnAddLifeOnSurvivalModeEvent>(this, &SurvivalModeLevelController::OnAddLife);
  subs_.Add<player::OnMobKillEvent>(this, &SurvivalModeLevelController::OnMobKill);
  health_ = Data().levelHealth;
  const SurvivalModeController* survival = SurvivalModeController::Get();
  const std::string arena = survival ? survival->GetSceneName() : std::string();
  if (arena.empty() || !engine::SceneManager::Get().IsInBuild(arena)) {
    // No floor, no waves: the run cannot be played, so it ends rather than standing for ever.
    engine::Log::Error("SurvivalModeLevelController: no arena \"" + arena + "\" to play; the run ends");
    StartCoroutine(EndWithoutArena());
    return;
  }
  engine::SceneManager::Get().LoadScene(arena, engine::LoadSceneMode::Additive);
}

void SurvivalModeLevelController::OnDestroy() { subs_.Clear(); }

// Started from Awake, when there may be no current player yet, so it checks frame by frame and
// ends the run once there is one.
engine::Routine SurvivalModeLevelController::EndWithoutArena() {
  while (!run::GameManager::Get().GetCurrentPlayer()) co_await engine::NextFrame{};
  run::GameManager::Get().GameOver(false);
}

void SurvivalModeLevelController::Changed() {
  core::GlobalEventManager::Get().GetEvent<OnSurvivalModeLevelHealthChangeEvent>().Publish();
}

void SurvivalModeLevelController::OnMobReachDamagePoint(const int& cost) {
  // Mobs arriving after the health has run out are ignored, so the health-over event goes out once
  // per run-out.
  if (health_ < 1) return;
  if (engine::AudioManager::Exists()) engine::AudioManager::Get().Play("survivalHit");
  health_ -= cost;
  // Health may be negative here: 2 less a cost of 5 is -3. Listeners reading GetLevelHealth during
  // this event still get 0, and the field itself is pinned just below.
  Changed();
  if (health_ < 1) {
    health_ = 0;
    core::GlobalEventManager::Get().GetEvent<OnSurvivalModeLevelHealthOverEvent>().Publish();
  }
}

void SurvivalModeLevelController::OnMobKill(const player::MobKillEventArgs& args) {
  // The health test keeps a late elite kill from lifting a spent level back above 0 while the
  // extra-life offer stands.
  if (args.isCommon || health_ < 1) return;
  const int gain = Data().lifesForKillElite;
  if (ui::WorldCanvasDrawer* drawer = engine::Singleton<ui::WorldCanvasDrawer>::Get(); drawer && args.mob) {
    drawer->AddExtraLifeTip(args.mob->transform().position(), "+" + std::to_string(gain));
  }
  health_ += gain;
  Changed();
}

void SurvivalModeLevelController::OnAddLife() {
  // Assigned, not added: the extra life replaces whatever is left.
  health_ = Data().lifesForADS;
  Changed();
}

}  // namespace modes
