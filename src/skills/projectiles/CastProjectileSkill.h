#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/skills/core/Skill.h"

namespace engine {
class MethodTable;
}

namespace realtime {
class NetworkView;
}

namespace player {
class PlayerController;
class PlayerParams;
class PlayerPerks;
}

namespace skills {

class CastProjectileSkillDescription;
class SkillAmplifier;
class SkillController;
struct ProjectileTemplate;

// The hero's main projectile attack. The deciding client works the shot out once and sends one
// "CastProjectile"; every client then spawns the same pooled projectiles with the same ids.
class CastProjectileSkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Shots packed: yaw, first id, damage, speed offset, lifetime, modifier and pattern flags, damage
  // coefficient; the packed floats are 1/50 units.
  void CastProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage, std::int32_t projSpeedOffset,
                      std::int32_t projLifeTime, std::uint8_t modificatorFlags, std::uint8_t projectiles,
                      std::int32_t damageCoefShort);

  // Flushes the client's queued hits within 0.1 s; hits meanwhile join the batch.
  void WaitAndSendHitData();
  // Rolls 0 to 99; a hundredth of it below the hero's crit chance crits.
  bool CheckCritStrike() const;
  const CastProjectileSkillDescription* myDescription() const { return myDescription_; }

 private:
  void SpawnProjectiles(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, std::int32_t nonCritDamage,
                        float projSpeedOffset, float projLifeTime, std::uint8_t modificatorFlags);
  void SpawnProjectile(engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, bool isMain,
                       std::int32_t nonCritDamage, float projSpeedOffset, float projLifeTime,
                       std::uint8_t modificatorFlags);
  engine::Routine SendHitDataLater();

  const CastProjectileSkillDescription* myDescription_ = nullptr;
  engine::Ref<player::PlayerController> playerController_;
  engine::Ref<realtime::NetworkView> heroView_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<SkillController> skillController_;
  engine::Ref<SkillAmplifier> skillAmplifier_;
  bool sendHitDataPending_ = false;
};

}  // namespace skills
