/*
 * Watches the deaths of tournament mobs and publishes the end of the fight once none are left to
 * kill. AddMobs stores each health with its subscription, and OnMobDie drops that entry and lowers
 * mobCount_, a number that AddMobs itself doesn't change.
 */
#include "src/modes/TournamentController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/player/health/Health.h"

namespace modes {

void TournamentController::AddMobs(engine::GameObject& mob) {
  auto* health = mob.GetComponent<player::Health>();
  if (!health) return;
  // A second subscription for the same mob would count its death twice.
  if (std::any_of(mobs_.begin(), mobs_.end(), [health](const Watched& held) { return held.health.get() == health; })) return;
  Watched watched;
  watched.health = health;
  watched.die = health->onDie.Subscribe([this](player::Health* died, engine::Vector3) { OnMobDie(died); });
  mobs_.push_back(watched);
}

void TournamentController::OnMobDie(player::Health* health) {
  const auto found = std::find_if(mobs_.begin(), mobs_.end(), [health](const Watched& held) { return held.health.get() == health; });
  if (found != mobs_.end()) {
    if (health) health->onDie.Unsubscribe(found->die);
    mobs_.erase(found);
  }
  mobCount_ = std::max(0, mobCount_ - 1);
  // From a count of 2, the first death leaves 1 and returns; the second leaves 0 and publishes.
  if (mobCount_ > 0) return;
  dungeon::FightStatusEventArgs args{};
  core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
}

void TournamentController::OnDestroy() {
  for (const Watched& held : mobs_) {
    // The handlers capture this controller, so none may stay subscribed after it is destroyed.
    if (player::Health* health = held.health.get()) health->onDie.Unsubscribe(held.die);
  }
  mobs_.clear();
}

}  // namespace modes
