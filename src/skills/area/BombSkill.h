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

class BombSkillDescription;

// Lays a networked bomb at a chosen point; the bomb times itself and blasts (see Bomb). Its slot's
// Use and Cast do nothing: the point comes from CastToPoint.
class BombSkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void SetDescription(const SkillDescription* description) override;

  // On the caster's client: the bomb at the point, facing as the hero does.
  void CastToPoint(engine::Vector3 point);
  void StartBomb(std::int32_t bombViewId, std::int32_t damage);

 private:
  const BombSkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
