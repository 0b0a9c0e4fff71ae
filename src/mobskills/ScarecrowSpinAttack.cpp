/*
 * The master reserves a run of projectile ids and sends the first one with a one-byte seed. Each
 * receiving client then plays the volleys itself, drawing speeds and stepping ids in the same
 * order, so a projectile has the same id and drawn speed everywhere without a call of its own.
 */
#include "src/mobskills/ScarecrowSpinAttack.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobskills {

void ScarecrowSpinAttack::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastScarecrowSpinAttack", &ScarecrowSpinAttack::CastScarecrowSpinAttack, engine::Sender::Owner());
}

engine::Vector3 ScarecrowSpinAttack::CastPointPosition(const engine::Vector3& offset) const {
  return transform().position() + transform().rotation() * offset;
}

engine::Quaternion ScarecrowSpinAttack::CastPointRotation(const engine::Vector3& offset) const {
  // With x before z the angle is measured from forward: offset (1, 0, 0) gives 90 degrees and (0,
  // 0, 1) gives 0. Height has no effect.
  const float outward = std::atan2(offset.x, offset.z) * engine::Mathf::Rad2Deg;
  return transform().rotation() * MobSkillCast::YawRotation(outward);
}

void ScarecrowSpinAttack::CastSpinAttack() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  // One id per shot: a Count of 3 with 4 cast points reserves 12.
  const int ids = Count(values_.count) * static_cast<int>(values_.castPoints.size());
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, ids);
  network->RPC<&ScarecrowSpinAttack::CastScarecrowSpinAttack>(realtime::RpcTarget::All, startID,
                                                              MobSkillCast::DrawByteSeed());
}

void ScarecrowSpinAttack::CastScarecrowSpinAttack(std::int32_t startID, std::uint8_t seed) {
  if (MobSkillCast::IsPauseDelay()) return;
  StartCoroutine(Spin(startID, seed));
}

engine::Routine ScarecrowSpinAttack::Spin(std::int32_t startID, std::uint8_t seed) {
  // Each shot takes exactly one draw, by volley and then by cast point; an added or skipped draw
  // would shift every later speed.
  engine::Rng rng(seed);
  std::int32_t id = startID;
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) {
    animator->RoundStrikeAnimRPC();
  }
  co_await engine::WaitForSeconds{values_.startCastDelay};
  // Read once after the opening delay, so all volleys deal the same damage.
  const int damage = OwnDamage();
  for (int volley = 0; volley < Count(values_.count); ++volley) {
    // Fetched again for each volley, because the caster may have gone during the wait.
    mobs::MobController* controller = caster();
    if (!controller) co_return;
    for (const engine::Vector3& offset : values_.castPoints) {
      const float speed = MobSkillCast::Draw(rng, values_.minVelosityOffset, values_.maxVelosityOffset);
      if (!MobSkillCast::Shoot(*controller, Template(), CastPointPosition(offset), CastPointRotation(offset), id, damage,
                               values_.lifetimeOffset, speed)) {
        // One failed shot ends the whole attack on this client, not just the volley.
        co_return;
      }
      id = MobSkillCast::IdAt(id, 1);
    }
    co_await engine::WaitForSeconds{values_.castDelay};
  }
}

}  // namespace mobskills
