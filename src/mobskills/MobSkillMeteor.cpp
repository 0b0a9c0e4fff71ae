/*
 * Drops meteors on ground points chosen by the sender. CastMeteor packs the points into two lists
 * of coordinates and sends them with the damage to all clients; CastMobSkillMeteor plays the
 * attack, unpacks the points and, for each pair, places a zone marker and starts a meteor.
 */
#include "src/mobskills/MobSkillMeteor.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MethodTable.h"
#include "realtime/NetworkView.h"
#include "src/core/pools/PoolsManager.h"
#include "src/mobskills/MobMeteor.h"
#include "src/mobskills/MobSkillCast.h"
#include "src/player/health/MobHealth.h"
#include "src/skills/attackobjects/HeroesInReach.h"

namespace mobskills {

void MobSkillMeteor::BindMethods(engine::MethodTable& t) {
  t.Rpc("CastMobSkillMeteor", &MobSkillMeteor::CastMobSkillMeteor, engine::Sender::Owner());
}

void MobSkillMeteor::CastMeteor(const std::vector<engine::Vector3>& points) {
  realtime::NetworkView* network = view();
  if (!network) return;
  std::vector<std::int32_t> x;
  std::vector<std::int32_t> z;
  const auto* health = GetComponent<player::MobHealth>();
  // For other mobs both lists stay empty: the call still goes out, so the attack and its sound
  // play, but no meteor falls.
  if (health && health->isBoss()) {
    for (const engine::Vector3& point : points) {
      x.push_back(MobSkillCast::Pack(point.x));
      z.push_back(MobSkillCast::Pack(point.z));
    }
  }
  network->RPC<&MobSkillMeteor::CastMobSkillMeteor>(realtime::RpcTarget::All, std::int32_t{SentDamage()}, x, z);
}

void MobSkillMeteor::CastMobSkillMeteor(std::int32_t damage, const std::vector<std::int32_t>& xCoords,
                                        const std::vector<std::int32_t>& zCoords) {
  if (MobSkillCast::IsPauseDelay()) return;
  MobSkillCast::PlayAttack(gameObject());
  skills::HeroesInReach::PlayNearHero("demonMeteorShoot", transform().position());
  if (xCoords.size() != zCoords.size()) {
    engine::Log::Error("CastMobSkillMeteor with " + std::to_string(xCoords.size()) + " x and " +
                       std::to_string(zCoords.size()) + " z coordinates; the extra ones are dropped");
  }
  // The speed is set so that the fall takes meteorDropTime: with a time of 2 a meteor covers half
  // of kFallHeight per second. A time of 0 or less gives speed 0 instead of a division by zero.
  const float speed = values_.meteorDropTime > 0 ? MobMeteor::kFallHeight / values_.meteorDropTime : 0.0f;
  // Stopping at the shorter list keeps both indexes in range when the lengths differ.
  for (std::size_t k = 0; k < std::min(xCoords.size(), zCoords.size()); ++k) {
    const engine::Vector3 at(MobSkillCast::Unpack(static_cast<std::int16_t>(xCoords[k])), kGroundHeight,
                             MobSkillCast::Unpack(static_cast<std::int16_t>(zCoords[k])));
    engine::GameObject* zone = core::PoolsManager::Inst(values_.zoneFxPrefab, at, engine::Quaternion(1, 0, 0, 0));
    engine::GameObject* go = core::PoolsManager::Inst(values_.meteorPrefab, at, engine::Quaternion(1, 0, 0, 0));
    auto* meteor = go ? go->GetComponent<MobMeteor>() : nullptr;
    if (!meteor) {
      engine::Log::Error("MobSkillMeteor: \"" + values_.meteorPrefab + "\" makes no meteor");
      if (go) core::PoolsManager::DespawnOrDestroy(*go);
      if (zone) core::PoolsManager::DespawnOrDestroy(*zone);
      // The remaining points use the same prefab, so the cast stops here after giving back what
      // this point took.
      return;
    }
    // The zone may be null here, as its absence does not stop the meteor.
    meteor->RunMeteor(at, speed, values_.damageRadius, damage, &gameObject(), zone);
  }
}

}  // namespace mobskills
