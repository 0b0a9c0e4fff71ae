#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ThrowAreaEffectSkillDescription;

// Throws a flask at a chosen point; the flask lays the area where it lands.
class ThrowAreaEffectSkill final : public HeroSkill {
 public:
  // How far past a moving target's led position the aim goes.
  static constexpr float kLeadReach = 1.5f;

  static void BindMethods(engine::MethodTable& t);
  // The aim that leads a target at target moving with velocity, for a flask leaving hand at speed.
  static engine::Vector3 LeadPoint(engine::Vector3 hand, engine::Vector3 target, engine::Vector3 velocity, float speed);

  void SetDescription(const SkillDescription* description) override;

  void CastToPoint(engine::Vector3 point);
  engine::Vector3 GetPreemptivePoint(const engine::GameObject& target);
  void ThrowProjectileRPC(engine::Vector3 destination, std::int32_t heroViewId, std::int32_t projectileViewId);

 private:
  // Where the hero's hand lets go of what it casts.
  engine::Vector3 HandPosition() const;
  // The authored speed of the description's flask, read once from its template.
  float FlaskSpeed();

  const ThrowAreaEffectSkillDescription* myDescription_ = nullptr;
  float flaskSpeed_ = -1;
};

}  // namespace skills
