/*
 * Turns boss kills and level-ups of the hero this client owns into completed progress pass tasks,
 * and decides whether the hero's objective arrow shows. Both event handlers pass the ownership
 * test first, ask the rewards table for a matching entry, and hand its ID to the pass. The arrow
 * is decided once, when the networked object is instantiated.
 */
#include "src/progression/progresspass/RewardsTasks.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/mobskills/BossEvents.h"
#include "src/player/stats/PlayerLevelUpEvent.h"
#include "src/progression/LevelRewardsController.h"
#include "src/progression/RewardsTable.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameModeController.h"

namespace progression {

namespace {
// World 3 gives "Level3Bosses". Reader and writer both build the key here, so they cannot drift
// apart.
std::string RewardsTasksBossesKey(int world) { return "Level" + std::to_string(world) + "Bosses"; }
}  // namespace

int RewardsTasks::StoredBosses(int world) { return engine::DeviceSettings::GetInt(RewardsTasksBossesKey(world), 0); }

void RewardsTasks::Awake() {
  subs_.Add<mobskills::OnKillBossEvent>(this, &RewardsTasks::OnKillBoss);
  subs_.Add<core::PlayerLevelUpEvent>(this, &RewardsTasks::OnPlayerLevelUp);
}

void RewardsTasks::OnDestroy() { subs_.Clear(); }

// A hero without a network view counts as not owned, so its events are dropped.
bool RewardsTasks::Acts() const {
  const auto* view = GetComponent<realtime::NetworkView>();
  return gameObject().activeInHierarchy() && view && view->isMine();
}

// Survival and time modes show the arrow without asking the pass. Elsewhere the world played must
// equal GetWorldNumber() and still be unfinished in the pass; without a pass the arrow stays
// hidden.
bool RewardsTasks::ShowsArrow() const {
  if (!Acts() || !backend::TutorialManager::IsPassed()) return false;
  const run::GameModeType mode = run::GameModeController::gameMode();
  if (mode == run::GameModeType::survival || mode == run::GameModeType::time) return true;
  if (core::WorldsData::GetCurrentWorldNumber() != core::WorldsData::GetWorldNumber()) return false;
  const LevelRewardsController* pass = LevelRewardsController::Get();
  return pass && !pass->IsMapPass(core::WorldsData::GetCurrentWorldNumber());
}

void RewardsTasks::OnPhotonInstantiate(const realtime::MessageInfo&) {
  if (engine::GameObject* arrow = tutorialArrowObj_.get()) arrow->SetActive(ShowsArrow());
}

void RewardsTasks::OnKillBoss(const int& bossNumber) {
  if (!Acts()) return;
  LevelRewardsController* pass = LevelRewardsController::Get();
  if (pass && pass->rewardsTable()) {
    const int ID = pass->rewardsTable()->GetKillBossRewardID(bossNumber);
    // A negative ID means no entry rewards this boss.
    if (ID >= 0) pass->SetCompleteTask(ID, bossNumber);
  }
  if (run::GameModeController::gameMode() != run::GameModeType::adventure) return;
  const int world = core::WorldsData::GetCurrentWorldNumber();
  // Keeps the maximum: with 2 stored, boss 4 writes 4, and a later boss 1 changes nothing.
  if (StoredBosses(world) < bossNumber) engine::DeviceSettings::SetInt(RewardsTasksBossesKey(world), bossNumber);
}

void RewardsTasks::OnPlayerLevelUp(core::PlayerLevelUpEventArgs* const& args) {
  if (!args || !Acts()) return;
  LevelRewardsController* pass = LevelRewardsController::Get();
  if (!pass || !pass->rewardsTable()) return;
  const int ID = pass->rewardsTable()->GetReachHeroLevelRewardID(args->level);
  if (ID >= 0) pass->SetCompleteTask(ID, -1);
}

}  // namespace progression
