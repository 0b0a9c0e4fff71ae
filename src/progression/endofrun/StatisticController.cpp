/*
 * Takes the heroes' run counters at the end of a run and pays out guild experience.
 * AddPlayersStatistic copies the counters, so statList and ownStatistic do not depend on the
 * heroes staying alive.
 */
#include "src/progression/endofrun/StatisticController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/HUDManagerEvents.h"
#include "src/run/GameManager.h"

namespace progression {

StatisticController* StatisticController::Get() { return engine::Singleton<StatisticController>::Get(); }

int StatisticController::GuildExpOf(const player::PlayerStatisticCounters& counters, bool isWin) {
  // A win with 5 rooms and 2 levels cleared earns 60 + 50 + 80 = 190; the same run lost earns 130.
  return (isWin ? kWinExp : 0) + kRoomExp * counters.roomsCleared + kLevelExp * counters.levelsCleared;
}

void StatisticController::Awake() { subs_.Add<core::DungeonEndEvent>(this, &StatisticController::OnDungeonEnd); }

void StatisticController::OnDestroy() { subs_.Clear(); }

// Each call appends to the list and adds to the stored experience again, so a run must make it
// once.
void StatisticController::AddPlayersStatistic(bool isWin) {
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) {
    if (const auto* statistic = hero->GetComponent<player::PlayerStatistic>()) statList_.push_back(statistic->counters());
  }
  const engine::GameObject* local = run::GameManager::Get().GetCurrentPlayer();
  const auto* own = local ? local->GetComponent<player::PlayerStatistic>() : nullptr;
  // The list is already filled here, so the other heroes' rows survive a missing local hero.
  if (!own) {
    engine::Log::Error("No local hero's counters at the run's end; no guild experience");
    return;
  }
  own_ = own->counters();
  const int total = backend::NetworkPrefs::GetInt(kGuildExpKey, 0) + GuildExpOf(own->counters(), isWin);
  backend::NetworkPrefs::SetInt(kGuildExpKey, total);
}

}  // namespace progression
