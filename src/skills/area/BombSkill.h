#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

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
class BombSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;

  // On the caster's client: the bomb at the point, facing as the hero does.
  void CastToPoint(engine::Vector3 point);
  void StartBomb(std::int32_t bombViewId, std::int32_t damage);

 private:
  const BombSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
