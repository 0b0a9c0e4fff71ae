/*
 * Sends a ray's end point as three packed axes and runs a pooled ray on each client, at once or
 * after castDelay. CastRay clamps and packs, CastRayRPC chooses between waiting and casting, and
 * both ways end in Cast, which unpacks, works out the damage and starts the ray. The end is fixed
 * when sent, but the start and the damage are read only when Cast runs.
 */
#include "src/mobskills/MobCastRay.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/mobskills/SpiderBotRayController.h"

namespace mobskills {

namespace {
// Held to the packable range first: an x of 700 is sent as 655.34.
std::int32_t PackAxis(float value) { return MobSkillCast::Pack(std::clamp(value, MobCastRay::kMinPacked, MobCastRay::kMaxPacked)); }

// A value sent from elsewhere is held to what a packed axis can be.
float UnpackAxis(std::int32_t packed) {
  // Clamped before the cast to 16 bits: 40000 becomes 32767, while a bare cast would wrap it to
  // -25536 and put the end on the other side.
  const std::int32_t held = std::clamp<std::int32_t>(packed, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max());
  return MobSkillCast::Unpack(static_cast<std::int16_t>(held));
}
}  // namespace

void MobCastRay::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastRayRPC", &MobCastRay::CastRayRPC, engine::Sender::Master());
}

void MobCastRay::Awake() { mobController_ = GetComponent<mobs::MobController>(); }

void MobCastRay::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // Reads mobController_, so Awake must come first; a later SetValues would replace this result.
  values_.damage = MobSkillCast::BossMeleeDamage(mobController_.get(), values_.damage);
}

engine::Vector3 MobCastRay::CastPoint() const { return transform().TransformPoint(values_.castPoint); }

void MobCastRay::CastRay(engine::Vector3 endPoint, engine::Quaternion) {
  auto* view = GetComponent<realtime::NetworkView>();
  if (!view) return;
  view->RPC<&MobCastRay::CastRayRPC>(realtime::RpcTarget::All, PackAxis(endPoint.x), PackAxis(endPoint.y), PackAxis(endPoint.z));
}

void MobCastRay::CastRayRPC(std::int32_t x, std::int32_t y, std::int32_t z) {
  if (values_.castDelay != 0) {
    StartCoroutine(WaitAndCast(x, y, z));
    return;
  }
  Cast(x, y, z);
}

engine::Routine MobCastRay::WaitAndCast(std::int32_t x, std::int32_t y, std::int32_t z) {
  co_await engine::WaitForSeconds{values_.castDelay};
  Cast(x, y, z);
}

void MobCastRay::Cast(std::int32_t x, std::int32_t y, std::int32_t z) {
  const engine::Vector3 end(UnpackAxis(x), UnpackAxis(y), UnpackAxis(z));
  const mobs::MobController* caster = mobController_.get();
  const int damage = caster ? MobSkillCast::ModeAdjustedDamage(*caster, values_.damage) : values_.damage;
  // Read after any delay, so the ray starts where the mob's cast point is by then.
  const engine::Vector3 start = CastPoint();
  engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, start, engine::Quaternion(1, 0, 0, 0));
  auto* ray = go ? go->GetComponent<SpiderBotRayController>() : nullptr;
  if (!ray) {
    engine::Log::Error("mob " + gameObject().name() + ": ray template \"" + values_.prefab + "\" makes no ray");
    // A pooled object without the ray component is given back here, since no ray will run on it.
    if (go) core::PoolsManager::Despawn(go);
    return;
  }
  if (values_.castOnlyBlast) {
    ray->RunOnlyBlast(start, end, &gameObject(), damage);
  } else {
    ray->Run(start, end, &gameObject(), damage);
  }
}

}  // namespace mobskills
