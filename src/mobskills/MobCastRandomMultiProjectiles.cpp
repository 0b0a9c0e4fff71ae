/*
 * Fires one fan in a single step, with the aim sent to all clients and the speed differences drawn
 * from a shared seed. CastProjectiles packs the point's x and z and the yaw; the receiver unpacks
 * them and walks the fan shot by shot. The seed affects speed alone, as no angle is drawn from it.
 */
#include "src/mobskills/MobCastRandomMultiProjectiles.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

namespace {
// One name for the registration and the unpacking calls, so that they cannot drift apart.
constexpr const char* kRandomFanCall = "CastMobRandomMultiProjectilesRPC";
// The height for all shots; the y of the point given to CastProjectiles is not sent.
constexpr float kRandomFanHeight = 1.5f;
}  // namespace

void MobCastRandomMultiProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc(kRandomFanCall, &MobCastRandomMultiProjectiles::CastMobRandomMultiProjectilesRPC, engine::Sender::Master());
}

void MobCastRandomMultiProjectiles::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastRandomMultiProjectiles::CastProjectiles(engine::Vector3 point) {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  if (!controller || !view) return;
  const int damage = MobSkillCast::WithBossPlayers(*controller, values_.damage);
  // Shot i takes offset i in this block, so count ids are enough for the fan.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, values_.count);
  view->RPC<&MobCastRandomMultiProjectiles::CastMobRandomMultiProjectilesRPC>(
      realtime::RpcTarget::All, damage, startID, std::int32_t{MobSkillCast::Pack(point.x)},
      std::int32_t{MobSkillCast::Pack(point.z)}, MobSkillCast::DrawShortSeed(),
      std::int32_t{MobSkillCast::PackYaw(transform())});
}

void MobCastRandomMultiProjectiles::CastMobRandomMultiProjectilesRPC(std::int32_t damage, std::int32_t startID,
                                                                     std::int32_t x, std::int32_t z,
                                                                     std::int32_t randomSeed, std::int32_t yRot) {
  if (MobSkillCast::IsPauseDelay()) return;
  mobs::MobController* controller = mobController_.get();
  if (!controller) return;
  const engine::Vector3 point(MobSkillCast::UnpackReceived(x, kRandomFanCall), kRandomFanHeight, MobSkillCast::UnpackReceived(z, kRandomFanCall));
  // The sent yaw is used instead of the local rotation, which may differ between clients.
  const float yaw = MobSkillCast::UnpackReceived(yRot, kRandomFanCall);
  const std::string& shot = MobSkillCast::ProjectileOf(*controller, values_);
  engine::Rng rng(static_cast<std::uint32_t>(randomSeed));
  for (int i = 0; i < values_.count; ++i) {
    // Drawn once per shot, in order, so shot i gets the same offset on all clients that hold the
    // same range.
    const float velocityOffset = MobSkillCast::Draw(rng, values_.velosityOffsetMin, values_.velosityOffsetMax);
    const float angle = yaw + MobSkillCast::FanAngle(i, values_.count, values_.spreadAngle);
    if (!MobSkillCast::Shoot(*controller, shot, point, MobSkillCast::YawRotation(angle), MobSkillCast::IdAt(startID, i),
                             damage, values_.lifetimeOffset, velocityOffset)) {
      return;
    }
  }
}

}  // namespace mobskills
