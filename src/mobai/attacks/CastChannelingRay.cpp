/*
 * OnStart casts the rays once, and OnUpdate then spins the mob until castTime has passed. casting_
 * records that rays are out, so OnUpdate fails without them and OnEnd closes just what was opened.
 */
#include "src/mobai/attacks/CastChannelingRay.h"

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/bt/TaskReader.h"
#include "src/mobskills/ChannelRayController.h"

namespace mobai {

void CastChannelingRay::Load(engine::bt::TaskReader& reader) {
  reader.Field("count", count_);
  reader.Field("castTime", castTime_);
  reader.Field("rotateSpeed", rotateSpeed_);
}

void CastChannelingRay::OnAwake() { skill_ = gameObject().GetComponent<mobskills::ChannelRayController>(); }

void CastChannelingRay::OnStart() {
  elapsed_ = 0;
  casting_ = false;
  mobskills::ChannelRayController* skill = skill_.get();
  // The count check also keeps the division below away from zero; with 4 rays the gap is 90
  // degrees.
  if (!skill || count_ < 1) return;
  skill->CastRays(count_, 360.0f / static_cast<float>(count_));
  casting_ = true;
}

engine::bt::TaskStatus CastChannelingRay::OnUpdate() {
  if (!casting_) return engine::bt::TaskStatus::Failure;
  const float step = engine::Time::deltaTime();
  // The turn is multiplied on the left, so it goes about the world's vertical even if the mob is
  // tilted. At 30 degrees a second for 5 s it comes to about 150 degrees.
  transform().set_rotation(engine::Quat::Euler(0.0f, rotateSpeed_ * step, 0.0f) * transform().rotation());
  elapsed_ += step;
  return elapsed_ >= castTime_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Running;
}

void CastChannelingRay::OnEnd() {
  if (!casting_) return;
  casting_ = false;
  if (mobskills::ChannelRayController* skill = skill_.get()) skill->EndCast();
}

}  // namespace mobai
