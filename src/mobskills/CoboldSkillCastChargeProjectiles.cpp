/*
 * Fires a boss's spray of projectiles in timed sweeps on each client. StartCast reserves a block
 * of ids and sends damage, first id and packed yaw in one call; each receiver then runs
 * StartAttack on its own, taking ids in launch order so that the same shot has the same id
 * everywhere. StopSpray ends the coroutine held in spray_, reached from the stop call or from the
 * boss's death.
 */
#include "src/mobskills/CoboldSkillCastChargeProjectiles.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Quat.h"
#include "engine/Transform.h"
#include "realtime/NetworkView.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/stats/PlayerParams.h"

namespace mobskills {

namespace {
// Shared by the binding and by UnpackReceived, which is given the name of the call the yaw came
// with.
constexpr const char* kCall = "CastCoboldChargeProjectilesRPC";
}  // namespace

void CoboldSkillCastChargeProjectiles::BindMethods(engine::MethodTable& t) {
  t.Rpc(kCall, &CoboldSkillCastChargeProjectiles::CastCoboldChargeProjectilesRPC, engine::Sender::Master());
  t.Rpc("StopCastCoboldSProjectilesRPC", &CoboldSkillCastChargeProjectiles::StopCastCoboldSProjectilesRPC,
        engine::Sender::Master());
}

void CoboldSkillCastChargeProjectiles::Awake() {
  mobController_ = GetComponent<mobs::MobController>();
  ownerHealth_ = GetComponent<player::Health>();
  if (player::Health* health = ownerHealth_.get()) {
    // Each client reacts to the death it sees itself, without waiting for the master's stop call.
    deathListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { StopSpray(); });
  }
}

void CoboldSkillCastChargeProjectiles::OnDestroy() {
  // The handler captures this, so it has to go before the component does.
  if (player::Health* health = ownerHealth_.get()) health->onDie.Unsubscribe(deathListener_);
}

void CoboldSkillCastChargeProjectiles::StartCast(int damage) {
  mobs::MobController* controller = mobController_.get();
  auto* view = GetComponent<realtime::NetworkView>();
  // Checked before ReserveIds, so no ids are spent on a cast that cannot be sent.
  if (!controller || !view) return;
  const std::int32_t firstID = MobSkillCast::ReserveIds(*controller, kReservedIds);
  view->RPC<&CoboldSkillCastChargeProjectiles::CastCoboldChargeProjectilesRPC>(
      realtime::RpcTarget::All, player::PlayerParams::GetBossDefaulDamage(damage), firstID,
      std::int32_t{MobSkillCast::PackYaw(transform())});
}

void CoboldSkillCastChargeProjectiles::StopCast() {
  if (auto* view = GetComponent<realtime::NetworkView>()) {
    view->RPC<&CoboldSkillCastChargeProjectiles::StopCastCoboldSProjectilesRPC>(realtime::RpcTarget::All);
  }
}

void CoboldSkillCastChargeProjectiles::CastCoboldChargeProjectilesRPC(std::int32_t damage, std::int32_t projectileID,
                                                                      std::int32_t yRot) {
  spray_ = StartCoroutine(StartAttack(damage, projectileID, yRot));
}

// Not held back by the pause delay: a client that came back just then would spray on alone.
void CoboldSkillCastChargeProjectiles::StopCastCoboldSProjectilesRPC() { StopSpray(); }

void CoboldSkillCastChargeProjectiles::StopSpray() {
  if (spray_) StopCoroutine(spray_);
  spray_ = {};
}

engine::Routine CoboldSkillCastChargeProjectiles::StartAttack(int damage, std::int32_t firstID, std::int32_t yRot) {
  // Unpacked once: the whole spray keeps this yaw even if the boss turns, while pitch and roll are
  // read again for each shot.
  const float yaw = MobSkillCast::UnpackReceived(yRot, kCall);
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->MoveAnim(0, 0);
  const float count = values_.projectileCount;
  // A spread of 90 with 3 projectiles steps by 30, so the first sweep fires at -45, -15 and 15;
  // the far edge at 45 is left out. A count of 0 avoids the division and fires nothing.
  const float step = count > 0 ? values_.spreadAngle / count : 0.0f;
  // Each sweep spends its pause at least, so a spray always ends.
  const float castDelay = std::max(values_.castDelay, 0.0f);
  float angleOffset = 0;
  int launched = 0;
  // Each sweep costs one castDelay plus the pause, whatever its number of shots. With castTime 1
  // and castDelay 0.2 the budget runs 1, 0.7, 0.4, 0.1, which makes four sweeps.
  for (float budget = values_.castTime; budget > 0; budget -= castDelay + kSweepPause) {
    float angle = angleOffset - values_.spreadAngle / 2;
    for (int i = 0; static_cast<float>(i) < count; ++i) {
      // Fetched again for each shot, as the controller may be gone after a wait.
      mobs::MobController* controller = mobController_.get();
      if (!controller) co_return;
      // Offsets 0 to 199 belong to this cast; going on would use ids outside the reserved block.
      if (launched == kReservedIds) {
        engine::Log::Error("the spray of " + gameObject().name() + " used its " + std::to_string(kReservedIds) +
                           " ids; the rest of it is cut");
        co_return;
      }
      const engine::Vector3 euler = engine::Quat::EulerAngles(transform().rotation());
      const engine::Quaternion rotation = engine::Quat::Euler(euler.x, yaw + angle, euler.z);
      MobSkillCast::Shoot(*controller, controller->projectile(), controller->firePoint(), rotation,
                          MobSkillCast::IdAt(firstID, launched), damage);
      ++launched;
      angle += step;
      co_await engine::WaitForSeconds{castDelay};
    }
    co_await engine::WaitForSeconds{kSweepPause};
    // Shifts the whole fan: after -45, -15 and 15, the next sweep fires at -16.2, 13.8 and 43.8.
    angleOffset += kSweepTurn;
  }
}

}  // namespace mobskills
