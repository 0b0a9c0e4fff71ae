/*
 * Gates a teleport on a hit taken after the cooldown. Event listeners set up in OnAwake raise and
 * lower isHit_, and OnUpdate combines that flag with the mob's health and the shared time of the
 * last teleport. The listeners capture this, so they are removed on death or, at the latest, in
 * the destructor.
 */
#include "src/mobai/mummy/CanMummyTeleport.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/TaskClock.h"
#include "src/mobskills/mummy/MummyTeleportEffect.h"
#include "src/player/health/MobHealth.h"

namespace mobai {

using engine::bt::TaskStatus;

CanMummyTeleport::~CanMummyTeleport() { Unsubscribe(); }

void CanMummyTeleport::Load(engine::bt::TaskReader& reader) {
  reader.Field("teleportCd", teleportCd_);
  reader.Field("lastTeleportTime", lastTeleportTime_);
}

void CanMummyTeleport::OnAwake() {
  isHit_ = false;
  health_ = gameObject().GetComponent<player::MobHealth>();
  effect_ = gameObject().GetComponent<mobskills::MummyTeleportEffect>();
  if (player::MobHealth* health = health_.get()) {
    damagedListener_ = health->onGetDamaged.Subscribe([this](int, engine::GameObject*, const std::any*) { isHit_ = true; });
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Unsubscribe(); });
  }
  if (mobskills::MummyTeleportEffect* effect = effect_.get()) {
    // The end of the teleport effects uses up the hit, so the next teleport needs a new one.
    endListener_ = effect->onEndEffectsDone.Subscribe([this] { isHit_ = false; });
  }
}

void CanMummyTeleport::Unsubscribe() {
  if (player::MobHealth* health = health_.get()) {
    if (damagedListener_) health->onGetDamaged.Unsubscribe(damagedListener_);
    if (deathListener_) health->onDie.Unsubscribe(deathListener_);
  }
  if (mobskills::MummyTeleportEffect* effect = effect_.get(); effect && endListener_) {
    effect->onEndEffectsDone.Unsubscribe(endListener_);
  }
  // Zeroed ids make the destructor's call after a death do nothing.
  damagedListener_ = deathListener_ = endListener_ = 0;
}

TaskStatus CanMummyTeleport::OnUpdate() {
  const player::MobHealth* health = health_.get();
  if (!health || health->isDead()) return TaskStatus::Failure;
  // With a last teleport at 10 and a cooldown of 5, an update at 12 fails and discards hits taken
  // so far; from 15 on, a new hit lets the task succeed.
  if (TaskClock::Now() < lastTeleportTime_.Value() + teleportCd_.Value()) {
    isHit_ = false;
    return TaskStatus::Failure;
  }
  if (!isHit_) return TaskStatus::Failure;
  engine::Log::Info("Can teleport");
  // Success leaves isHit_ set, so further updates also succeed until the effects end or a newer
  // lastTeleportTime restarts the cooldown.
  return TaskStatus::Success;
}

}  // namespace mobai
