/*
 * Counts summoned mobs by keeping one entry for each tracked health. AddHealth hooks a mob's
 * death, and that death calls Forget, which drops the entry. The summoner's own death unhooks the
 * rest but leaves their entries, so the count freezes.
 */
#include "src/mobs/SpawnedMobsCountController.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "src/player/health/Health.h"

namespace mobs {

void SpawnedMobsCountController::Awake() {
  health_ = player::Health::GetHealth(&gameObject());
  if (player::Health* own = health_.get()) {
    ownDeath_ = own->onDie.Subscribe([this](player::Health*, engine::Vector3) { StopWatching(); });
  }
}

void SpawnedMobsCountController::OnDestroy() {
  if (player::Health* own = health_.get(); own && ownDeath_ != 0) own->onDie.Unsubscribe(ownDeath_);
  ownDeath_ = 0;
  StopWatching();
}

void SpawnedMobsCountController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Unhook before clearing: the entries hold the listener ids, and without them the old mobs could
  // no longer be unsubscribed from.
  StopWatching();
  healths_.clear();
}

void SpawnedMobsCountController::AddHealth(player::Health& summoned) {
  const auto known = std::find_if(healths_.begin(), healths_.end(),
                                  [&](const Tracked& tracked) { return tracked.health.get() == &summoned; });
  if (known != healths_.end()) return;
  // Captured only to be compared in Forget, where it is never dereferenced.
  const player::Health* key = &summoned;
  Tracked tracked;
  tracked.health = &summoned;
  tracked.death = summoned.onDie.Subscribe([this, key](player::Health*, engine::Vector3) { Forget(key); });
  healths_.push_back(std::move(tracked));
}

void SpawnedMobsCountController::Forget(const player::Health* summoned) {
  const auto it = std::find_if(healths_.begin(), healths_.end(),
                               [&](const Tracked& tracked) { return tracked.health.get() == summoned; });
  if (it == healths_.end()) return;
  if (player::Health* health = it->health.get(); health && it->death != 0) health->onDie.Unsubscribe(it->death);
  healths_.erase(it);
}

void SpawnedMobsCountController::StopWatching() {
  for (Tracked& tracked : healths_) {
    if (player::Health* health = tracked.health.get(); health && tracked.death != 0) health->onDie.Unsubscribe(tracked.death);
    // Marks the entry as unhooked, so a second call, such as OnDestroy after the summoner's death,
    // does nothing more. The entry itself stays, as GetCount reads the vector's size.
    tracked.death = 0;
  }
}

}  // namespace mobs
