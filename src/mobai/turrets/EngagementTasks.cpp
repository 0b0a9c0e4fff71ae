/*
 * Finds heroes in front of a mounted weapon, draws one of them, tests a single aim and turns the
 * mob towards a point. The tasks pass results on through bound shared variables, and both cone
 * checks go through EngagementCone, so they agree about the edge. The scan outlives the task that
 * starts it, running on its own until the mob's death stops it, whereas the turn holds its task in
 * the running state until it is done.
 */
#include "src/mobai/turrets/EngagementTasks.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "src/mobai/turrets/EngagementCone.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetTargetInAngleOfEngagement::Load(engine::bt::TaskReader& reader) {
  reader.Field("visionAngle", visionAngle_);
  reader.Field("targets", targets_);
}

void GetTargetInAngleOfEngagement::OnAwake() {
  isRun_ = false;
  heroes_.clear();
  for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
    // The health component is kept rather than the hero, since the scan needs it to tell the
    // living from the dead; heroes without one are left out.
    if (auto* health = hero ? hero->GetComponent<player::PlayerHealth>() : nullptr) heroes_.emplace_back(health);
  }
  health_ = gameObject().GetComponent<player::Health>();
  if (player::Health* own = health_.get()) {
    // The handler calls back into this task, so StopScan takes the subscription away again once it
    // has served.
    dieListener_ = own->onDie.Subscribe([this](player::Health*, engine::Vector3) { StopScan(); });
  }
}

void GetTargetInAngleOfEngagement::StopScan() {
  if (player::Health* own = health_.get(); own && dieListener_ != 0) own->onDie.Unsubscribe(dieListener_);
  // Zero means no listener, so a second call does not unsubscribe again.
  dieListener_ = 0;
  isRun_ = false;
}

void GetTargetInAngleOfEngagement::OnStart() {
  // When the tree comes back to this task the earlier scan is still going, and a second one would
  // write the same list alongside it.
  if (isRun_) return;
  isRun_ = true;
  StartCoroutine(Scan());
}

// Clearing isRun_ ends the loop when it next resumes; the target list then keeps what was last
// written.
engine::Routine GetTargetInAngleOfEngagement::Scan() {
  while (isRun_) {
    inside_.clear();
    for (const engine::Ref<player::PlayerHealth>& hero : heroes_) {
      const player::PlayerHealth* health = hero.get();
      if (!health || health->isDead()) continue;
      if (EngagementCone::Contains(transform(), health->transform().position(), visionAngle_.Value())) {
        inside_.emplace_back(&health->gameObject());
      }
    }
    // Written only when it changed, so that a steady aim costs no copy.
    if (inside_ != targets_.Value()) targets_.SetValue(inside_);
    co_await engine::NextFrame{};
  }
}

void GetTargetFromList::Load(engine::bt::TaskReader& reader) {
  reader.Field("targets", targets_);
  reader.Field("target", target_);
}

void GetTargetFromList::OnAwake() {
  const auto* view = gameObject().GetComponent<realtime::NetworkView>();
  // The network view id is the seed, so mobs with different ids get their own sequences; a mob
  // without a view uses 1.
  rng_ = engine::Rng(view ? static_cast<std::uint32_t>(view->viewID()) : 1u);
}

void GetTargetFromList::OnStart() {
  const engine::bt::ObjectList& list = targets_.Value();
  // The empty list is handled first because a draw needs at least one index to choose from.
  target_.SetValue(list.empty() ? nullptr : list[static_cast<std::size_t>(rng_.Range(0, static_cast<int>(list.size())))]);
}

// The stored target is what counts, so drawing an entry that has become null also fails.
TaskStatus GetTargetFromList::OnUpdate() { return target_.Value() ? TaskStatus::Success : TaskStatus::Failure; }

void IsTargetInAngleOfEngagement::Load(engine::bt::TaskReader& reader) {
  reader.Field("visionAngle", visionAngle_);
  reader.Field("target", target_);
  reader.Field("point", point_);
}

TaskStatus IsTargetInAngleOfEngagement::OnUpdate() {
  const engine::GameObject* target = target_.Value().get();
  const engine::Vector3 aim = target ? target->transform().position() : point_.Value();
  return EngagementCone::Contains(transform(), aim, visionAngle_.Value()) ? TaskStatus::Success : TaskStatus::Failure;
}

void RotateToPoint::Load(engine::bt::TaskReader& reader) {
  reader.Field("point", point_);
  reader.Field("rotationSpeed", rotationSpeed_);
}

void RotateToPoint::OnStart() {
  isComplete_ = false;
  StartCoroutine(Turn());
}

TaskStatus RotateToPoint::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Running; }

engine::Routine RotateToPoint::Turn() {
  engine::Vector3 toPoint = point_.Value() - transform().position();
  toPoint.y = 0;
  // A point straight above or below gives no direction to face; no speed, no turn.
  if (glm::dot(toPoint, toPoint) > 1e-12f && rotationSpeed_.Value() > 0) {
    // The heading is fixed once, so a point that moves during the turn is not followed.
    const engine::Quaternion look = engine::Quat::LookRotation(toPoint);
    float remaining = engine::Quat::Angle(transform().rotation(), look);
    // At 90 degrees a second and 0.02 second frames a step is 1.8 degrees: from 10 degrees off,
    // five steps leave 1 degree, which is less than a step, and the turn ends there.
    while (remaining > rotationSpeed_.Value() * engine::Time::deltaTime()) {
      transform().set_rotation(engine::Quat::RotateTowards(transform().rotation(), look, rotationSpeed_.Value() * engine::Time::deltaTime()));
      remaining = engine::Quat::Angle(transform().rotation(), look);
      co_await engine::NextFrame{};
    }
  }
  isComplete_ = true;
}

}  // namespace mobai
