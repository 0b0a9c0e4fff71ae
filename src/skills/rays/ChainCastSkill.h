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

namespace skills {

class ChainCastSkillDescription;

// A chain ray from the chest toward the cursor, to the description's reach, as a networked
// MultiRayController.
class ChainCastSkill final : public Skill {
 public:
  static constexpr float kAimRayLength = 1000.0f;
  static constexpr int kAimLayer = 28;

  static void BindMethods(engine::MethodTable& t);
  // Where the ray ends: reach along the hero-to-aim direction (height included) from the chest;
  // the chest itself when the aim is on the hero.
  static engine::Vector3 RayEnd(engine::Vector3 chest, engine::Vector3 heroPosition, engine::Vector3 aim, float reach);

  void OnAwake() override;
  void SetDescription(const SkillDescription* description) override;
  // On the caster's client: aims where the pointer meets the floor, else at the world origin.
  void Cast() override;
  void CastToPoint(engine::Vector3 point);
  void CastSpell(std::int32_t rayViewId, engine::Vector3 endPoint);

 private:
  const ChainCastSkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
