/*
 * Fires several bursts of projectiles, one for each yaw given. CastProjectiles packs the yaws,
 * reserves one run of projectile ids for the whole cast and sends both with the damage and a seed;
 * the receiver unpacks them and starts Casting, which waits out the wind-up and then launches the
 * bursts. The shared ids and seed let clients number and scatter the projectiles alike.
 */
#include "src/mobskills/MobSkillMultiProjectilesCircleRandom.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "engine/Rng.h"
#include "realtime/NetworkView.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

void MobSkillMultiProjectilesCircleRandom::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMultiProjectilesCircleRandomRPC",
        &MobSkillMultiProjectilesCircleRandom::CastMultiProjectilesCircleRandomRPC, engine::Sender::Owner());
}

void MobSkillMultiProjectilesCircleRandom::CastProjectiles(const std::vector<float>& eulerYs) {
  mobs::MobController* controller = caster();
  realtime::NetworkView* network = view();
  if (!controller || !network) return;
  if (eulerYs.size() > kMaxBursts) {
    engine::Log::Error("mob " + gameObject().name() + ": " + std::to_string(eulerYs.size()) + " bursts asked, at most " +
                       std::to_string(kMaxBursts) + " cast");
  }
  std::vector<std::int32_t> yRots;
  // The list is cut before sending because receivers drop an oversized cast whole: of 40 yaws the
  // first 36 go out.
  for (std::size_t k = 0; k < eulerYs.size() && k < kMaxBursts; ++k) yRots.push_back(MobSkillCast::Pack(eulerYs[k]));
  const int damage = SentDamage();
  // Ids are reserved for all bursts together: 3 bursts of 8 take 24, and in Casting they begin at
  // offsets 0, 8 and 16.
  const std::int32_t startID = MobSkillCast::ReserveIds(*controller, static_cast<int>(yRots.size()) * Count(values_.count));
  network->RPC<&MobSkillMultiProjectilesCircleRandom::CastMultiProjectilesCircleRandomRPC>(
      realtime::RpcTarget::All, damage, startID, yRots, MobSkillCast::DrawByteSeed());
}

void MobSkillMultiProjectilesCircleRandom::CastMultiProjectilesCircleRandomRPC(std::int32_t damage, std::int32_t startID,
                                                                               const std::vector<std::int32_t>& yRots,
                                                                               std::uint8_t seed) {
  if (MobSkillCast::IsPauseDelay()) return;
  if (yRots.size() > kMaxBursts) {
    engine::Log::Error("mob " + gameObject().name() + ": a cast of " + std::to_string(yRots.size()) +
                       " bursts dropped");
    return;
  }
  std::vector<float> yaws;
  for (std::int32_t yRot : yRots) yaws.push_back(MobSkillCast::Unpack(static_cast<std::int16_t>(yRot)));
  // Casting owns its yaws, since it goes on after the wind-up, when this call and its arguments
  // are over.
  StartCoroutine(Casting(damage, startID, std::move(yaws), seed));
}

engine::Routine MobSkillMultiProjectilesCircleRandom::Casting(int damage, std::int32_t startID, std::vector<float> yaws,
                                                               std::uint8_t seed) {
  // One generator serves all the bursts, so their order decides what each one draws.
  engine::Rng rng(seed);
  MobSkillCast::PlayAttack(gameObject());
  co_await engine::WaitForSeconds{kWindUp};
  // Read after the wind-up, so the bursts leave from where the mob's launch point is by then, and
  // all from the same spot.
  const engine::Vector3 at = LaunchPoint();
  const int perBurst = Count(values_.count);
  for (std::size_t k = 0; k < yaws.size(); ++k) {
    Burst(rng, at, yaws[k], MobSkillCast::IdAt(startID, static_cast<int>(k) * perBurst), damage);
  }
}

}  // namespace mobskills
