/*
 * Decides whether the mob has strayed too far from an anchor point. OnAwake squares the range,
 * OnStart finds the controller, and OnUpdate chooses the anchor and compares. Boss cases succeed
 * before any distance is measured.
 */
#include "src/mobai/conditions/IsInPursuitRange.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobSpawnerArea.h"
#include "src/mobskills/BossSpawner.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeType.h"

namespace mobai {

using engine::bt::TaskStatus;

void IsInPursuitRange::Load(engine::bt::TaskReader& reader) {
  reader.Field("range", range_);
  reader.Field("isNoTargets", isNoTargets_);
}

void IsInPursuitRange::OnAwake() { rangeSquared_ = range_.Value() * range_.Value(); }

void IsInPursuitRange::OnStart() {
  if (!controller_) controller_ = mobs::MobController::GetMobController(&gameObject());
}

TaskStatus IsInPursuitRange::OnUpdate() {
  if (isNoTargets_.Value()) return TaskStatus::Failure;
  const mobs::MobController* controller = controller_.get();
  const engine::Vector3 mob = transform().position();
  const engine::Vector3 start = controller ? controller->GetStartPosition() : mob;
  const int areaId = controller ? controller->GetMobAreaViewID() : 0;
  engine::Vector3 anchor = start;
  // A missing controller gives id 0 and comes here too; the anchor is then the mob's own position,
  // so the distance is 0.
  if (areaId < 1) {
    if (controller && controller->type() == mobs::MobType::elite && controller->IsOnBoss()) return TaskStatus::Success;
  } else {
    if (mobskills::BossSpawner::GetBossSpawnerByID(areaId)) return TaskStatus::Success;
    // If no area has this id, the anchor stays at the start position.
    if (const mobs::MobSpawnerArea* area = mobs::MobSpawnerArea::GetSpawnerArea(areaId)) anchor = area->transform().position();
  }
  float limit = rangeSquared_;
  if (run::GameModeController::gameMode() == run::GameModeType::survival) {
    // Scaled before squaring: range 20 becomes 20000, while scaling the square would lengthen the
    // range only about 32 times.
    const float far = range_.Value() * kSurvivalRangeScale;
    limit = far * far;
  }
  return glm::distance2(mob, anchor) >= limit ? TaskStatus::Failure : TaskStatus::Success;
}

}  // namespace mobai
