#pragma once
#include <cstdint>

#include "engine/Transform.h"
#include "src/mobskills/MobSkillCast.h"

namespace mobskills {

// Where a caster faces for a cast that lasts: the yaw the master sent, turned on by as much as the
// caster has turned on this client since the call came. Clients that see the caster turned apart
// still fire along the same directions, and a caster that turns during the cast is followed.
class CastFacing {
 public:
  CastFacing(const engine::Transform& caster, std::int32_t yRot, const char* call)
      : sent_(MobSkillCast::UnpackReceived(yRot, call)), atCall_(MobSkillCast::Yaw(caster)) {}

  float Yaw(const engine::Transform& caster) const { return sent_ + (MobSkillCast::Yaw(caster) - atCall_); }

 private:
  float sent_;
  float atCall_;
};

}  // namespace mobskills
