#pragma once
#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "src/mobskills/MobProjectileSkill.h"

namespace skills {
class Projectile;
}

namespace mobskills {

// What the scatter skills share: main shots that burst into a fan of count splinters spreadAngle
// wide where their flight time runs out (one that hits first bursts into nothing). Splinters take
// their ids and damage from this component's latest cast on each client.
class MobScatterShots : public MobProjectileSkill {
 protected:
  // A cast's numbering and damage on this client.
  void StartCast(std::int32_t startID, int damage);
  // The next-numbered main shot of the template from at, turned to yaw; false when none was launched.
  bool LaunchMain(const std::string& templateName, engine::Vector3 at, float yaw, float lifetimeOffset,
                  float velocityOffset);
  // One id per main shot and one per splinter of each.
  int IdsFor(int mains) const;

 private:
  void Burst(const skills::Projectile& main);

  std::int32_t projectileID_ = 0;
  int fullDamage_ = 0;
};

}  // namespace mobskills
