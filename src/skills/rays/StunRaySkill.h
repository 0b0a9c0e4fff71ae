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

class StunRaySkillDescription;

// A stunning strike at a chosen point. Its slot's Use and Cast do nothing: the point comes from
// CastToPoint, which nothing in the game calls yet.
class StunRaySkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void SetDescription(const SkillDescription* description) override;
  // On the caster's client.
  void CastToPoint(engine::Vector3 point);
  void CastStunRay(std::int32_t rayViewId, std::int32_t damage, std::int32_t heroViewId);

 private:
  const StunRaySkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
