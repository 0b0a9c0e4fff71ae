#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "src/skills/core/HeroSkill.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class LightningStrikeSkillDescription;

// An ultimate that strikes every mob strictly inside its radius around a chosen point. The caster's
// client picks the mobs; the master alone deals the damage and the effect. Its slot's Use and Cast
// do nothing: the point comes from CastToPoint.
class LightningStrikeSkill final : public HeroSkill {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetDescription(const SkillDescription* description) override;

  // On the caster's client.
  void CastToPoint(engine::Vector3 point);
  // Acts on the master client only.
  void MainStrikeRPC(std::int32_t heroViewId, const std::vector<std::int32_t>& targets, std::int32_t damage);

 private:
  std::vector<std::int32_t> Targets(engine::Vector3 point) const;

  const LightningStrikeSkillDescription* myDescription_ = nullptr;
};

}  // namespace skills
