/*
 * Packs the queued hits into one array of arrays and raises it as a single event, so many hits
 * cost one message.
 */
#include "src/skills/projectiles/ProjectileHitQueue.h"

#include "engine/Singleton.h"
#include "engine/Value.h"
#include "realtime/RealtimeClient.h"
#include "src/skills/projectiles/Projectile.h"

namespace skills {

ProjectileHitQueue& ProjectileHitQueue::Get() { return engine::Singleton<ProjectileHitQueue>::Get(); }

bool ProjectileHitQueue::EventsAllowed() {
  const realtime::RealtimeClient& client = realtime::RealtimeClient::Get();
  return !client.offlineMode() && client.playerCount() >= 2;
}

void ProjectileHitQueue::SendHitData() {
  // Leaves before the clear below, so hits queued while events are not allowed stay for a later
  // call.
  if (entries_.empty() || !EventsAllowed()) return;
  engine::ValueArray list;
  list.reserve(entries_.size());
  for (const Entry& e : entries_) {
    // Fields are told apart by position alone, so their order is part of the event's format.
    list.push_back(engine::ValueArray{e.targetViewId, e.projectileId, e.targetPosition, e.ownerViewId, e.seed});
  }
  entries_.clear();
  realtime::RealtimeClient::Get().RaiseEvent(Projectile::kHitEvent, engine::Value(std::move(list)), true);
}

}  // namespace skills
