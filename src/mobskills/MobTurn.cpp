/*
 * Turns a caster towards a point over several frames, working out the goal afresh each frame
 * because the caster may move meanwhile.
 */
#include "src/mobskills/MobTurn.h"

#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace mobskills {

namespace {
engine::Quaternion Facing(const engine::Transform& caster, engine::Vector3 point) {
  engine::Vector3 to = point - caster.position();
  to.y = 0;
  // A point straight above, below or at the caster gives no level direction, so the present
  // rotation is kept and the turn ends at once.
  return glm::dot(to, to) > 0 ? engine::Quat::LookRotation(to) : caster.rotation();
}
}  // namespace

engine::Routine MobTurn::TurnTo(engine::Transform& caster, engine::Vector3 point) {
  engine::Quaternion goal = Facing(caster, point);
  while (engine::Quat::Angle(caster.rotation(), goal) > kFacingTolerance) {
    goal = Facing(caster, point);
    caster.set_rotation(engine::Quat::Lerp(caster.rotation(), goal, engine::Time::deltaTime() * kTurnRate));
    co_await engine::NextFrame{};
  }
  caster.set_rotation(goal);
}

}  // namespace mobskills
