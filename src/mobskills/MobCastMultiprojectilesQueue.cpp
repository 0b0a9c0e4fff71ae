/*
 * Turns one cast into a single call to all clients, each of which then plays the waves in its own
 * coroutine. CastProjectiles settles damage, ids, point and yaw once, so the waves share them even
 * if the caster moves meanwhile. The callback waits in onEnd_ until Finish takes it; a client that
 * was given none runs the same code and calls nothing.
 */
#include "src/mobskills/MobCastMultiprojectilesQueue.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobCastMultiprojectilesQueue::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMobMultiProjectilesQueueRPC", &MobCastMultiprojectilesQueue::CastMobMultiProjectilesQueueRPC,
        engine::Sender::Master());
}

void MobCastMultiprojectilesQueue::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastMultiprojectilesQueue::CastProjectiles(std::function<void()> onEnd) {
  // Kept before the check below, because Finish takes the callback from the field.
  onEnd_ = std::move(onEnd);
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) {
    Finish();
    return;
  }
  const int powered = MobSkillCast::WithSkillPower(*controller, values_.damage);
  const int damage = MobSkillCast::WithBossPlayers(*controller, MobSkillCast::ModeAdjustedDamage(*controller, powered));
  const engine::Vector3 point = transform().TransformPoint(values_.castPoint);
  // One id for each shot of each wave: 3 repeats of 5 shots reserve 15. Testing both factors keeps
  // two negative values from making a positive product.
  const int ids = values_.repeats > 0 && values_.count > 0 ? values_.repeats * values_.count : 0;
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, ids);
  view->RPC<&MobCastMultiprojectilesQueue::CastMobMultiProjectilesQueueRPC>(
      realtime::RpcTarget::All, damage, startID, std::int32_t{MobSkillCast::Pack(point.x)},
      std::int32_t{MobSkillCast::Pack(point.z)}, std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastMultiprojectilesQueue::CastMobMultiProjectilesQueueRPC(std::int32_t damage, std::int32_t startID,
                                                                   std::int32_t x, std::int32_t z, std::int32_t yRot) {
  // A master that resumed too late to play its own cast still lets its task move on.
  if (MobSkillCast::IsPauseDelay()) {
    Finish();
    return;
  }
  constexpr const char* kCall = "CastMobMultiProjectilesQueueRPC";
  const engine::Vector3 point(MobSkillCast::UnpackReceived(x, kCall), 1.5f, MobSkillCast::UnpackReceived(z, kCall));
  StartCoroutine(Casting(damage, startID, point, MobSkillCast::UnpackReceived(yRot, kCall)));
}

engine::Routine MobCastMultiprojectilesQueue::Casting(int damage, std::int32_t startID, engine::Vector3 point,
                                                      float yaw) {
  MobSkillCast::PlayAttack(gameObject());
  co_await engine::WaitForSeconds{kWindUp};
  const int count = values_.count > 0 ? values_.count : 0;
  // With no repeats the loop is skipped and Finish follows the wind-up directly.
  for (int wave = 0; wave < values_.repeats; ++wave) {
    mobs::MobController* controller = mobController_.get();
    if (!controller) co_return;
    // Each wave starts count ids after the one before: with 5 shots the waves begin at offsets 0,
    // 5 and 10, so no two share an id.
    MobSkillCast::LaunchFan(*controller, MobSkillCast::ProjectileOf(*controller, values_), point,
                            yaw, count, values_.spreadAngle,
                            MobSkillCast::IdAt(startID, wave * count), damage);
    co_await engine::WaitForSeconds{values_.delay};
  }
  Finish();
}

// The field is emptied before the callback runs, so a second Finish does nothing and a cast begun
// inside the callback keeps its own onEnd.
void MobCastMultiprojectilesQueue::Finish() {
  // Only the master was given one.
  if (std::function<void()> onEnd = std::exchange(onEnd_, nullptr)) onEnd();
}

}  // namespace mobskills
