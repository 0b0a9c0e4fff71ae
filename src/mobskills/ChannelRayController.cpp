/*
 * Sends a mob's ray casts to all clients and runs each client's copies. CastRays leads to
 * StartCastRPC, whose coroutine builds the rays and starts them after the wind-up; Update then
 * redraws the running ones each frame until EndCastRPC stops the coroutine and returns them to the
 * pool. rays_ is filled by Cast and emptied by RemoveRays, so a new cast must end the old one
 * first.
 */
#include "src/mobskills/ChannelRayController.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "realtime/NetworkView.h"
#include "src/core/data/BossConfig.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/BossSpawner.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/GameModeController.h"
#include "src/skills/attackobjects/ChannelRay.h"

namespace mobskills {

void ChannelRayController::BindMethods(engine::MethodTable& t) {
  t.Rpc("StartCastRPC", &ChannelRayController::StartCastRPC, engine::Sender::Owner());
  // A master that handed its role on mid-cast still ends the rays its task started.
  t.Rpc("EndCastRPC", &ChannelRayController::EndCastRPC, engine::Sender::Anyone());
  t.Method("OnDespawned", &ChannelRayController::OnDespawned);
}

void ChannelRayController::OnPhotonInstantiate(const realtime::MessageInfo&) {
  // The configuration is found by the object's name; without one, the damage from SetValues
  // stands.
  if (const core::BossConfig* config = BossSpawner::GetBossConfig(gameObject().name())) {
    values_.damage = config->GetRayTickDamage();
  }
  if (run::GameModeController::gameMode() == run::GameModeType::expedition) {
    // Must follow the configuration lookup, whose damage is the input here. It applies to mobs
    // without a configuration too.
    values_.damage = player::PlayerParams::GetBossDefaulDamage(values_.damage) / 4;
  }
}

void ChannelRayController::CastRays(int count, float angle) {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    // Only count and angle travel; damage, tick time and template come from each client's own
    // values_.
    view->RPC<&ChannelRayController::StartCastRPC>(realtime::RpcTarget::All, std::int32_t{count}, angle);
  }
}

void ChannelRayController::EndCast() {
  if (auto* view = GetComponent<realtime::NetworkView>()) view->RPC<&ChannelRayController::EndCastRPC>(realtime::RpcTarget::All);
}

void ChannelRayController::StartCastRPC(std::int32_t count, float angle) {
  // Without this the new rays would join the old ones in rays_, and cast_ would lose the coroutine
  // still running.
  if (isRun_) EndCastRPC();
  isRun_ = true;
  cast_ = StartCoroutine(Cast(count, angle));
}

engine::Routine ChannelRayController::Cast(int count, float angle) {
  const engine::Vector3 firePoint = transform().TransformPoint(values_.castPoint);
  engine::Quaternion rotation = transform().rotation();
  for (int i = 0; i < count; ++i) {
    engine::GameObject* go = core::PoolsManager::Inst(values_.prefab, firePoint, rotation);
    auto* ray = go ? go->GetComponent<skills::ChannelRay>() : nullptr;
    if (!ray) {
      engine::Log::Error("mob " + gameObject().name() + ": ray template \"" + values_.prefab + "\" makes no ray");
      if (go) core::PoolsManager::Despawn(go);
      // Rays built before the failure stay in rays_ and still fire after the wind-up.
      break;
    }
    // Parented so that the rays turn with the mob.
    go->transform().SetParent(&transform());
    rays_.emplace_back(ray);
    // Adding 360 before the remainder makes a negative yaw positive: -90 becomes 270, and with an
    // angle of 30 the next ray faces 300.
    rotation = MobSkillCast::YawRotation(std::fmod(engine::Quat::EulerAngles(rotation).y + 360.0f, 360.0f) + angle);
  }
  co_await engine::WaitForSeconds{kWindUp};
  for (const engine::Ref<skills::ChannelRay>& ray : rays_) {
    // A ray can disappear during the wind-up.
    if (!ray) continue;
    ray->SetRayParams(values_.damage, values_.damageTickTime, &gameObject());
    ray->StartRay();
  }
}

void ChannelRayController::Update() {
  if (!isRun_) return;
  // Worked out anew each frame because the mob may move while it channels.
  const engine::Vector3 firePoint = transform().TransformPoint(values_.castPoint);
  constexpr std::uint32_t kWalls = (1u << engine::PhysicsLayers::Default) | (1u << engine::PhysicsLayers::Walls);
  for (const engine::Ref<skills::ChannelRay>& ray : rays_) {
    engine::LineRenderer* line = ray ? ray->GetLineRenderer() : nullptr;
    // Rays still winding up are not drawn from here.
    if (!line || !ray->isRun()) continue;
    if (line->positionCount() != 2) line->set_positionCount(2);
    line->SetPosition(0, firePoint);
    const engine::Vector3 forward = ray->transform().forward();
    engine::RaycastHit hit;
    // Unstopped, it reaches as far as it can.
    const bool stopped = engine::Physics::Raycast(firePoint, forward, hit, kReach, kWalls);
    line->SetPosition(1, stopped ? hit.point : firePoint + forward * kReach);
  }
}

void ChannelRayController::EndCastRPC() {
  isRun_ = false;
  // Stopped before the rays go: a cast left in its wind-up would wake later and start the rays of
  // the next cast early. With nothing running, the whole call does nothing.
  if (cast_) StopCoroutine(cast_);
  cast_ = {};
  RemoveRays();
}

void ChannelRayController::RemoveRays() {
  for (const engine::Ref<skills::ChannelRay>& ray : rays_) {
    if (!ray) continue;
    ray->StopRay();
    core::PoolsManager::Despawn(&ray->gameObject());
  }
  // Emptied so that a second call cannot despawn the same rays again.
  rays_.clear();
}

void ChannelRayController::OnDespawned() {
  isRun_ = false;
  RemoveRays();
}

}  // namespace mobskills
