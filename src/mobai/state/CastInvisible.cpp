/*
 * Runs the mob's invisibility as a coroutine on the game manager, while the task only launches it
 * and reports. Invisibility() waits for an earlier run to end, hides the mob, watches time and
 * distance each frame, then shows the mob again and swaps the effects. isRun_ marks the hidden
 * span and keeps two runs from overlapping; isComplete_ tells OnUpdate that the hiding has begun.
 */
#include "src/mobai/state/CastInvisible.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/bt/BehaviourTree.h"
#include "engine/bt/TaskReader.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/mobai/TaskClock.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/run/GameManager.h"

namespace mobai {

using engine::bt::TaskStatus;

namespace {
// The realtime client destroys by network view, so a null object or one without a view is passed
// over.
void DestroyNet(engine::GameObject* fx) {
  if (auto* view = fx ? fx->GetComponent<realtime::NetworkView>() : nullptr) realtime::RealtimeClient::Get().Destroy(*view);
}
}  // namespace

void CastInvisible::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("minDistance", minDistance_);
  reader.Field("invisDuration", invisDuration_);
  reader.Field("startFx", startFx_);
  reader.Field("lastTimeUsedSkill", lastTimeUsedSkill_);
}

void CastInvisible::OnStart() {
  isComplete_ = false;
  controller_ = gameObject().GetComponent<mobs::MobController>();
  // The director hosts it: a tree that moves on to another branch does not cut it short.
  if (auto* director = engine::Singleton<run::GameManager>::Get()) {
    director->StartCoroutine(Invisibility(engine::Ref<engine::bt::BehaviourTree>(&tree())));
  }
}

TaskStatus CastInvisible::OnUpdate() { return isComplete_ ? TaskStatus::Success : TaskStatus::Failure; }

engine::GameObject* CastInvisible::SpawnFx() const {
  if (startFx_.Value().empty()) return nullptr;
  return realtime::RealtimeClient::Get().Instantiate(startFx_.Value(), transform().position(), transform().rotation());
}

float CastInvisible::SquaredDistanceToTarget() const {
  const engine::GameObject* target = target_.Value().get();
  // Without a target only the duration ends it.
  if (!target) return std::numeric_limits<float>::infinity();
  const engine::Vector3 d = target->transform().position() - transform().position();
  // Left squared to spare the root; the loop squares minDistance to match, so a minDistance of 3
  // ends the run at 9 or less.
  return glm::dot(d, d);
}

// The coroutine can outlast the task, so after each wait it tests its own copy of tree before it
// touches a member.
engine::Routine CastInvisible::Invisibility(engine::Ref<engine::bt::BehaviourTree> tree) {
  while (tree && isRun_) co_await engine::NextFrame{};
  if (!tree) co_return;
  mobs::MobController* controller = controller_.get();
  // Leaving here keeps isComplete_ false, so the update reports Failure.
  if (!controller) co_return;
  controller->SetInvisState();
  if (engine::GameObject* fx = SpawnFx()) {
    fx->transform().SetParent(&transform(), true);
    curStartFx_ = fx;
  }
  float distance = SquaredDistanceToTarget();
  isComplete_ = true;
  const float start = TaskClock::Now();
  // The tree's variable gets the moment the mob hides, not the moment it shows again.
  lastTimeUsedSkill_.SetValue(start);
  // Nothing suspends between the wait for isRun_ and this line, so of several queued runs the
  // first to wake takes the turn and the others go on waiting.
  isRun_ = true;
  // A mob that dies meanwhile shows again at once, so its pooled copy starts visible.
  const auto alive = [this] {
    const auto* health = gameObject().GetComponent<player::MobHealth>();
    return !health || !health->isDead();
  };
  while (tree && alive() && TaskClock::Now() - start < invisDuration_.Value() &&
         distance > minDistance_.Value() * minDistance_.Value()) {
    // When the target is lost midway the last distance stays in use, and it had not ended the
    // loop.
    if (target_.Value()) distance = SquaredDistanceToTarget();
    co_await engine::NextFrame{};
  }
  if (!tree) co_return;
  if (mobs::MobController* mob = controller_.get()) mob->SetDefaultState();
  curEndFx_ = SpawnFx();
  if (engine::GameObject* fx = curStartFx_.get()) {
    fx->transform().SetParent(nullptr, true);
    DestroyNet(fx);
  }
  curStartFx_ = nullptr;
  if (curEndFx_) StartCoroutine(DestroyLater(curEndFx_));
  isRun_ = false;
}

engine::Routine CastInvisible::DestroyLater(engine::Ref<engine::GameObject> fx) {
  co_await engine::WaitForSeconds{kEndFxSeconds};
  DestroyNet(fx.get());
}

}  // namespace mobai
