#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Rng;
class Transform;
}
namespace mobs {
class MobController;
struct MobSkillValues;
}
namespace skills {
class FlyingBomb;
class Projectile;
}

namespace mobskills {

// What every mob skill cast shares: the master settles damage, ids, packed directions and seeds
// and sends one remote call; each client's handler plays the same pooled attack objects with them.
class MobSkillCast {
 public:
  // A main shot that bursts into others is drawn this much larger than they are.
  static constexpr float kMainFxScale = 1.2f;

  // A float as a signed 16-bit count of 0.02 units: × 50 truncated (saturating at the 32-bit
  // limits; infinity and NaN give 0), then the low 16 bits, so 700 arrives as -610.72.
  static std::int16_t Pack(float value);
  static float Unpack(std::int16_t packed);
  // A packed value as a call brought it: one beyond 16 bits is clamped to them (logged under the
  // call's name), never wrapped to the far side.
  static float UnpackReceived(std::int32_t received, const char* call);
  // The caster's yaw in degrees, in [0, 360).
  static float Yaw(const engine::Transform& caster);
  static std::int16_t PackYaw(const engine::Transform& caster);
  static engine::Quaternion YawRotation(float degrees);

  // The cast's first id; the caster's counter moves to first + count, that id left unused.
  // 32-bit wrapping arithmetic.
  static std::int32_t ReserveIds(mobs::MobController& caster, int count);
  // The cast's k-th id, wrapping.
  static std::int32_t IdAt(std::int32_t startID, int k);

  // What a boss's skill hits for: its configuration's base damage, found by the object's name;
  // a mob's authored damage stays.
  static int BossBaseDamage(const mobs::MobController* caster, int damage);
  // The same for the skills that hit with the boss's melee damage.
  static int BossMeleeDamage(const mobs::MobController* caster, int damage);
  // Trials' and expeditions' mob or boss damage in those modes, else damage.
  static int ModeAdjustedDamage(const mobs::MobController& caster, int damage);
  // A boss fought by p heroes (p ≥ 1): damage + trunc(coef × damage × (p − 1)).
  static int WithBossPlayers(const mobs::MobController& caster, int damage);
  static int WithSkillPower(const mobs::MobController& caster, int damage);

  // Seeds the master sends: a short in [0, 32766] and a byte in [0, 254].
  static std::int32_t DrawShortSeed();
  static std::uint8_t DrawByteSeed();
  // A float every client draws alike from its generator over [min, max).
  static float Draw(engine::Rng& rng, float min, float max);
  // An integer every client draws alike over [min, max]: the float draw rounded, halves to even.
  static int DrawInt(engine::Rng& rng, int min, int max);

  // A landing on the mesh: the nearest mesh point within 1 unit, else the closest edge, else itself.
  static engine::Vector3 SnapToMesh(engine::Vector3 candidate);
  // Packed landing points, drawn by the master in the square of half side reach around center at
  // the given height and snapped to the navigation mesh, for a cast's call.
  struct PackedPoints {
    std::vector<std::int32_t> x;
    std::vector<std::int32_t> z;
  };
  static PackedPoints ScatterAround(engine::Vector3 center, float reach, int count, float height);
  // The points of a cast's call at the given height, each value clamped to 16 bits as
  // UnpackReceived does; lists of unequal length are logged under the call's name and the extra
  // ones dropped.
  static std::vector<engine::Vector3> UnpackPoints(const std::vector<std::int32_t>& x, const std::vector<std::int32_t>& z,
                                                   float height, const std::string& call);

  // A handler heard within the pause delay after a resume plays nothing.
  static bool IsPauseDelay();
  static void PlayAttack(engine::GameObject& caster);

  // One pooled projectile of the caster, numbered id, ready for its optional fields and Run;
  // nullptr (logged) when the template makes no projectile.
  static skills::Projectile* Launch(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at,
                                    engine::Quaternion rotation, std::int32_t id, int damage);
  // One pooled bomb of the template, thrown from above the caster, ready for its throw and Run;
  // nullptr (logged) when the template makes no bomb.
  static skills::FlyingBomb* LaunchBomb(engine::GameObject& caster, const std::string& templateName);
  // Launch with the shot's lifetime and speed offsets, then Run; false when nothing was launched.
  static bool Shoot(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at,
                    engine::Quaternion rotation, std::int32_t id, int damage, float lifetimeOffset = 0,
                    float velocityOffset = 0);
  // Projectile i's turn from the fan's yaw: -spreadAngle / 2 + i × spreadAngle / (count - 1);
  // a fan of one leaves at -spreadAngle / 2.
  static float FanAngle(int i, int count, float spreadAngle);
  // A fan of count projectiles spread over spreadAngle degrees around yaw, all from at and at once,
  // numbered from firstID on.
  static void LaunchFan(mobs::MobController& caster, const std::string& templateName, engine::Vector3 at, float yaw,
                        int count, float spreadAngle, std::int32_t firstID, int damage, float lifetimeOffset = 0,
                        float velocityOffset = 0);
  // A fan of count shots bursting from a projectile where it is, about its yaw, numbered from
  // firstID on; their wall check starts there too. The id after the last; firstID when none left.
  static std::int32_t Burst(mobs::MobController& caster, const std::string& templateName, const skills::Projectile& from,
                            int count, float spreadAngle, std::int32_t firstID, int damage, float lifetimeOffset,
                            float velocityOffset);
  // The template the skill names, else the caster's own projectile.
  static const std::string& ProjectileOf(const mobs::MobController& caster, const mobs::MobSkillValues& values);
  // Launches one of the caster's own projectiles weaving on the skill's sine curve with this phase,
  // its lifetime offset added; withDirection tells bots its launch direction.
  static void LaunchWeaving(mobs::MobController& caster, engine::Vector3 at, engine::Quaternion rotation, std::int32_t id,
                            int damage, const mobs::MobSkillValues& values, float phase, bool withDirection);
};

}  // namespace mobskills
