#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class MultiCastProjectileSkillDescription;

// A burst of network-created projectiles fired one by one towards the pointer; each hit gives the
// hero mana back. The burst runs on the run director, so that the hero's movement comes back even
// when the skill is removed meanwhile. It pays no mana.
class MultiCastProjectileSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void Cast() override;
  void SetDescription(const SkillDescription* description) override;

  // The rotation is not read: the projectile was made turned.
  void MultiCastProjectile(std::int32_t viewId, engine::Vector3 startPosition, engine::Quaternion rotation, double time,
                           std::int32_t damage, bool critical);

  // Projectiles fired in the running burst.
  std::int32_t castCount() const { return castCount_; }

 private:
  static engine::Routine Burst(engine::Ref<MultiCastProjectileSkill> skill, engine::Ref<engine::GameObject> hero,
                               const MultiCastProjectileSkillDescription* description);
  void FireOne(engine::GameObject& hero, std::int32_t damage);

  const MultiCastProjectileSkillDescription* myDescription_ = nullptr;
  std::int32_t castCount_ = 0;
};

}  // namespace skills
