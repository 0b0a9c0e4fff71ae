/*
 * Fires a burst whose random part is shared by sending a seed instead of the drawn results.
 * CastProjectiles settles the damage, reserves the ids and sends both with the packed yaw and the
 * seed. The receiver hands them to the Casting coroutine, which may wind up before it calls Burst.
 */
#include "src/mobskills/MobSkillProjectilesCircleRandom.h"

#include "engine/GameObject.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobSkillProjectilesCircleRandom::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastProjectilesCircleRandomRPC", &MobSkillProjectilesCircleRandom::CastProjectilesCircleRandomRPC,
        engine::Sender::Owner());
}

void MobSkillProjectilesCircleRandom::CastProjectiles() {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  // Settled once by the sender and carried in the call, so all receivers work with the same
  // number.
  const int damage = SentDamage();
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, Count(values_.count));
  network->RPC<&MobSkillProjectilesCircleRandom::CastProjectilesCircleRandomRPC>(
      realtime::RpcTarget::All, damage, startID, MobSkillCast::PackYaw(transform()), MobSkillCast::DrawByteSeed());
}

void MobSkillProjectilesCircleRandom::CastProjectilesCircleRandomRPC(std::int32_t damage, std::int32_t startID,
                                                                     std::int32_t yRot, std::uint8_t seed) {
  if (MobSkillCast::IsPauseDelay()) return;
  StartCoroutine(Casting(damage, startID, MobSkillCast::Unpack(static_cast<std::int16_t>(yRot)), seed));
}

engine::Routine MobSkillProjectilesCircleRandom::Casting(int damage, std::int32_t startID, float yaw,
                                                          std::uint8_t seed) {
  // Seeded from the call alone, so the draws start from the same state wherever it is received.
  engine::Rng rng(seed);
  if (values_.isNeedPlayCastAnimation) {
    MobSkillCast::PlayAttack(gameObject());
    co_await engine::WaitForSeconds{kWindUp};
  }
  // LaunchPoint is asked after the wind-up, while the yaw is still the one sent with the cast.
  Burst(rng, LaunchPoint(), yaw, startID, damage);
}

}  // namespace mobskills
