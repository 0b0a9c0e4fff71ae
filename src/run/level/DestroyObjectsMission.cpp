/*
 * Watches the listed objects for death and strikes each off the list as it dies, so the list's
 * length is what remains to be destroyed. OnStarted hooks the listeners, OnObjectDie removes one
 * entry per call, and the removal that empties the list finishes the mission.
 */
#include "src/run/level/DestroyObjectsMission.h"

#include <algorithm>

#include "src/player/health/Health.h"

namespace run {

void DestroyObjectsMission::set_objectsMustBeDestroy(const std::vector<player::Health*>& objects) {
  // Forgets the old listener ids too, so the list is to be set before the mission starts.
  objectsMustBeDestroy_.clear();
  for (player::Health* health : objects) objectsMustBeDestroy_.push_back({health, 0});
}

void DestroyObjectsMission::OnStarted() {
  // An empty list would otherwise wait for a death that can never come.
  if (objectsMustBeDestroy_.empty()) {
    // Run has already marked the mission as started; otherwise Finish would do nothing.
    Finish();
    return;
  }
  for (Target& target : objectsMustBeDestroy_) {
    player::Health* health = target.health.get();
    if (!health || target.dieListener != 0) continue;
    target.dieListener = health->onDie.Subscribe([this](player::Health* dead, engine::Vector3) { OnObjectDie(dead); });
  }
}

void DestroyObjectsMission::OnObjectDie(player::Health* health) {
  auto it = std::find_if(objectsMustBeDestroy_.begin(), objectsMustBeDestroy_.end(),
                         [health](const Target& target) { return target.health.get() == health; });
  if (it == objectsMustBeDestroy_.end()) return;
  // Comes before the erase, which destroys the entry holding the listener's id.
  health->onDie.Unsubscribe(it->dieListener);
  objectsMustBeDestroy_.erase(it);
  if (objectsMustBeDestroy_.empty()) Finish();
}

void DestroyObjectsMission::OnDestroy() {
  for (Target& target : objectsMustBeDestroy_) {
    if (player::Health* health = target.health.get(); health && target.dieListener != 0) health->onDie.Unsubscribe(target.dieListener);
    target.dieListener = 0;
  }
  Mission::OnDestroy();
}

}  // namespace run
