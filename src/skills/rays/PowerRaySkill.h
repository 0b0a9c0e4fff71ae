#pragma once
#include <cstdint>

#include "engine/Ref.h"
#include "src/skills/core/Skill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class PowerRaySkillDescription;
class RayController;

// The channelled ultimate: a damage ray from the chest that burns castDuration, slowing the hero and
// keeping the ultimate busy until the ray reports its end.
class PowerRaySkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void SetDescription(const SkillDescription* description) override;
  void OnDestroy() override;
  // On the caster's client; does nothing while the ultimate is busy or short of resourceCost.
  void Cast() override;
  void CastRay(std::int32_t rayViewId, std::int32_t rayDamage, float tickTime, float damageCoef, std::int32_t addDamage,
               float castDuration);

  bool isBurning() const { return indexSpeedMult_ >= 0; }

 private:
  void OnRayFinish(RayController* ray);
  void EndBurn();

  const PowerRaySkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
  int indexSpeedMult_ = -1;
  int indexRotateMult_ = -1;
};

}  // namespace skills
