#include "src/progression/endofrun/StatisticController.h"

#include "engine/GameObject.h"

namespace progression {

void StatisticController::AddPlayersStatistic() {
  for (engine::GameObject* hero : engine::GameObject::FindGameObjectsWithTag("Player")) {
    if (const auto* statistic = hero->GetComponent<player::PlayerStatistic>()) statList_.push_back(statistic->counters());
  }
}

}  // namespace progression
