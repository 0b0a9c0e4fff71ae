/*
 * Hands the mob's start position to the behaviour tree through a shared variable.
 */
#include "src/mobai/points/GetStartPoint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetStartPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
}

void GetStartPoint::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus GetStartPoint::OnUpdate() {
  const mobs::MobController* controller = controller_.get();
  // Without a controller there is no recorded start, so the mob's present position stands in and
  // the tree still gets a usable point.
  point_.SetValue(controller ? controller->GetStartPosition() : transform().position());
  return TaskStatus::Success;
}

}  // namespace mobai
