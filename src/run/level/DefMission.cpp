/*
 * Subscribes to the defended object's death when the mission starts and reports failure on it; a
 * listener id of 0 means not subscribed, which keeps a second start from subscribing twice.
 */
#include "src/run/level/DefMission.h"

#include "src/player/health/Health.h"

namespace run {

void DefMission::set_defObjectHealth(player::Health* health) { defObjectHealth_ = health; }

void DefMission::OnStarted() {
  player::Health* health = defObjectHealth_.get();
  if (!health || dieListener_ != 0) return;
  dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Failed(); });
}

void DefMission::OnDestroy() {
  if (player::Health* health = defObjectHealth_.get(); health && dieListener_ != 0) health->onDie.Unsubscribe(dieListener_);
  dieListener_ = 0;
  Mission::OnDestroy();
}

}  // namespace run
