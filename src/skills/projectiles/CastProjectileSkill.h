#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/skills/core/Skill.h"

namespace engine {
class MethodTable;
}

namespace realtime {
class NetworkView;
}

namespace items {
class SkillLevel;
}

namespace player {
class PlayerController;
class PlayerParams;
class PlayerPerks;
class ProjectileEffects;
}

namespace skills {

class CastProjectileSkillDescription;
class SkillAmplifier;
class SkillController;

// The hero's main projectile attack. The deciding client works the shot out once and sends one
// "CastProjectile" (or "CastHomingProjectile"); every client then spawns the same pooled projectiles
// with the same ids.
class CastProjectileSkill final : public Skill {
 public:
  // Modifier flags.
  static constexpr std::uint8_t kCrit = 1;
  static constexpr std::uint8_t kCrit300 = 2;
  static constexpr std::uint8_t kRicochet = 4;
  static constexpr std::uint8_t kThrough = 8;
  static constexpr std::uint8_t kAoe = 16;
  static constexpr std::uint8_t kBoomerang = 32;
  static constexpr std::uint8_t kAoeImproved = 64;
  // Pattern flags.
  static constexpr std::uint8_t kTriple = 1;
  static constexpr std::uint8_t kAddProjectile = 2;
  static constexpr std::uint8_t kMulticast = 4;
  static constexpr std::uint8_t kSideArrows = 8;
  static constexpr std::uint8_t kThreeParallel = 16;
  static constexpr std::uint8_t kImprovedMulticast = 32;

  static void BindMethods(engine::MethodTable& t);
  // Every id one shot of the description with these pattern flags spawns, repeats included.
  static std::int32_t ShotIdCount(const CastProjectileSkillDescription& description, std::uint8_t projectiles);

  void OnAwake() override;
  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // Shots packed: yaw, first id, damage, speed offset, lifetime, modifier and pattern flags, damage
  // coefficient; the packed floats are 1/50 units.
  void CastProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage, std::int32_t projSpeedOffset,
                      std::int32_t projLifeTime, std::uint8_t modificatorFlags, std::uint8_t projectiles,
                      std::int32_t damageCoefShort);
  // The same aimed at the mob of that view id.
  void CastHomingProjectile(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage, std::int32_t targetiewId,
                            std::int32_t projSpeedOffset, std::int32_t projLifeTime, std::uint8_t modificatorFlags,
                            std::uint8_t projectiles, std::int32_t damageCoefShort);

  // Flushes the client's queued hits within 0.1 s; hits meanwhile join the batch.
  void WaitAndSendHitData();
  // Rolls 0 to 99; a hundredth of it below the hero's crit chance crits.
  bool CheckCritStrike() const;
  const CastProjectileSkillDescription* myDescription() const { return myDescription_; }
  // The target the last cast aimed at, while it is still in the scene.
  engine::GameObject* GetTarget();

 private:
  struct Shot {
    engine::Vector3 position;
    engine::Quaternion rotation;
    std::int32_t nonCritDamage;
    std::int32_t targetViewId;
    float projSpeedOffset;
    float projLifeTime;
    std::uint8_t modificatorFlags;
    std::uint8_t projectiles;
    float damageCoef;
  };

  std::uint8_t ModifierFlags() const;
  // Added to a crit, times the shot's damage coefficient: the owner's "addCritDamage" for a player's
  // hero, the crit damage stat for a bot hero.
  float CritDamageValue() const;
  std::uint8_t PatternFlags() const;
  void Receive(std::int32_t rot, std::int32_t id, std::int32_t nonCritDamage, std::int32_t targetViewId,
               std::int32_t projSpeedOffset, std::int32_t projLifeTime, std::uint8_t modificatorFlags,
               std::uint8_t projectiles, std::int32_t damageCoefShort);
  void SpawnProjectiles(const Shot& shot, std::int32_t id);
  // The centre pattern: one projectile, the added pair, or three abreast; the id past it.
  std::int32_t SpawnCentre(const Shot& shot, engine::Quaternion rotation, std::int32_t id);
  void SpawnProjectile(const Shot& shot, engine::Vector3 position, engine::Quaternion rotation, std::int32_t id, bool isMain);
  engine::Routine Multicast(Shot shot, std::int32_t id, int count);
  // The deciding client hangs the lightning amplifier's component on a launched shot.
  void SetLightningProperty(engine::GameObject& shot);
  engine::Routine SendHitDataLater();

  const CastProjectileSkillDescription* myDescription_ = nullptr;
  engine::Ref<player::PlayerController> playerController_;
  engine::Ref<realtime::NetworkView> heroView_;
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<SkillController> skillController_;
  engine::Ref<SkillAmplifier> skillAmplifier_;
  engine::Ref<items::SkillLevel> skillLevel_;
  engine::Ref<player::ProjectileEffects> projectileEffects_;
  engine::Ref<engine::GameObject> target_;
  bool sendHitDataPending_ = false;
};

}  // namespace skills
