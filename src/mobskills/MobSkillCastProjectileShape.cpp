/*
 * Sends one randomly chosen shape to every client, where the receiver spawns it from the pool and
 * starts it. CastProjectiles only draws an index and sends it with the damage; CastProjectileShape
 * does the rest from the skill values each client holds itself. The attack is played later, by a
 * routine that waits out the shape's appear delay.
 */
#include "src/mobskills/MobSkillCastProjectileShape.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Random.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/skills/projectiles/ProjectileShape.h"

namespace mobskills {

void MobSkillCastProjectileShape::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectileShape", &MobSkillCastProjectileShape::CastProjectileShape, engine::Sender::Owner());
}

void MobSkillCastProjectileShape::CastProjectiles() {
  realtime::NetworkView* network = view();
  const int shapes = static_cast<int>(values_.projectiles.size());
  if (!network || shapes == 0) return;
  // The index travels as one byte, so the bound stops at 256: with 300 shapes listed, only the
  // first 256 can be drawn.
  const auto index = static_cast<std::uint8_t>(engine::Random::Range(0, shapes < 256 ? shapes : 256));
  network->RPC<&MobSkillCastProjectileShape::CastProjectileShape>(realtime::RpcTarget::All, index,
                                                                  std::int32_t{SentDamage()});
}

void MobSkillCastProjectileShape::CastProjectileShape(std::uint8_t projectileNumber, std::int32_t damage) {
  if (MobSkillCast::IsPauseDelay()) return;
  if (projectileNumber >= values_.projectiles.size()) {
    engine::Log::Error("mob " + gameObject().name() + ": no shape " + std::to_string(projectileNumber) + " to cast");
    return;
  }
  const engine::Vector3 at = transform().TransformPoint(values_.castPoint);
  engine::GameObject* formation = core::PoolsManager::Inst(values_.projectiles[projectileNumber], at, transform().rotation());
  auto* shape = formation ? formation->GetComponent<skills::ProjectileShape>() : nullptr;
  // Both a failed spawn and an object without the component end up here; only the second has
  // something to give back to the pool.
  if (!shape) {
    engine::Log::Error("mob " + gameObject().name() + ": " + values_.projectiles[projectileNumber] + " is no projectile shape");
    if (formation) core::PoolsManager::DespawnOrDestroy(*formation);
    return;
  }
  skills::ProjectileShape::Flight flight;
  flight.lifetTime = values_.lifetime;
  flight.velocity = values_.velosity;
  flight.rotateSpeed = values_.rotationSpeed;
  flight.apperDelay = values_.appearDelay;
  flight.radius = values_.radius;
  flight.expansionSpeed = values_.expansionSpeed;
  // Flight, damager and damage are all set before Run, so the shape never starts with values left
  // from an earlier use.
  shape->SetFlight(flight);
  shape->SetDamager(&gameObject());
  shape->SetDamage(damage);
  shape->Run();
  StartCoroutine(AttackAfterAppearance());
}

engine::Routine MobSkillCastProjectileShape::AttackAfterAppearance() {
  // This is the same delay the shape got as apperDelay, which keeps the attack in step with the
  // shape's appearance.
  co_await engine::WaitForSeconds{values_.appearDelay};
  MobSkillCast::PlayAttack(gameObject());
}

}  // namespace mobskills
