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

class VoidZoneSkillDescription;

// Lays a lingering zone at a chosen point; the zone, not the skill, gives what it gives.
class VoidZoneSkill final : public Skill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void OnAwake() override;
  void SetDescription(const SkillDescription* description) override;

  void CastToPoint(engine::Vector3 point);
  void SetVoidZone(std::int32_t zoneViewId);

 private:
  const VoidZoneSkillDescription* myDescription_ = nullptr;
  engine::Ref<realtime::NetworkView> heroView_;
};

}  // namespace skills
