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

class WrathOfNatureSkillDescription;

// The ultimate that makes a zone at a point and strikes what stands in it once. The caster's client
// makes the zone and pays; every client strikes with the zone, each hurting what it owns.
class WrathOfNatureSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;
  // On the caster's client. Use and Cast stay empty: the point comes from the caller.
  void CastToPoint(engine::Vector3 point);

  void RunVoidZone(std::int32_t heroViewId, std::int32_t zoneViewId);

 private:
  const WrathOfNatureSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
