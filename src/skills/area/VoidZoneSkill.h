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

class VoidZoneSkillDescription;

// Lays a lingering zone at a chosen point; the zone, not the skill, gives what it gives.
class VoidZoneSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;

  void CastToPoint(engine::Vector3 point);
  void SetVoidZone(std::int32_t zoneViewId);

 private:
  const VoidZoneSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
