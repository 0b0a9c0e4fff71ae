/*
 * Fires a fan of projectiles from a mob on every client. CastProjectiles works out the damage,
 * reserves the projectile ids and broadcasts both with the packed aim point and yaw;
 * CastMobMultiProjectilesRPC unpacks them and launches the fan from the local copy of the mob.
 * Damage and ids travel in the call, so the clients agree on them.
 */
#include "src/mobskills/MobCastMultiProjectiles.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

namespace {
constexpr const char* kCall = "CastMobMultiProjectilesRPC";
constexpr float kFanHeight = 1.5f;
}  // namespace

void MobCastMultiProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc(kCall, &MobCastMultiProjectiles::CastMobMultiProjectilesRPC, engine::Sender::Master());
}

void MobCastMultiProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastMultiProjectiles::CastProjectiles(engine::Vector3 point) {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  // Skill power is applied first, so the adjustment for players on the boss works on the already
  // raised value.
  const int damage = MobSkillCast::WithBossPlayers(*controller, MobSkillCast::WithSkillPower(*controller, values_.damage));
  // Reserved before the call: the master plays its own cast inside it.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, values_.count);
  // The yaw is sent too, because a client's copy of the mob may be turned slightly differently at
  // that moment.
  view->RPC<&MobCastMultiProjectiles::CastMobMultiProjectilesRPC>(
      realtime::RpcTarget::All, damage, startID, std::int32_t{MobSkillCast::Pack(point.x)},
      std::int32_t{MobSkillCast::Pack(point.z)}, std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastMultiProjectiles::CastMobMultiProjectilesRPC(std::int32_t damage, std::int32_t startID, std::int32_t x,
                                                         std::int32_t z, std::int32_t yRot) {
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  // The aim point's own height is not sent; each client uses kFanHeight instead.
  const engine::Vector3 point(MobSkillCast::UnpackReceived(x, kCall), kFanHeight, MobSkillCast::UnpackReceived(z, kCall));
  MobSkillCast::LaunchFan(*controller, MobSkillCast::ProjectileOf(*controller, values_), point,
                          MobSkillCast::UnpackReceived(yRot, kCall), values_.count, values_.spreadAngle, startID, damage);
}

}  // namespace mobskills
