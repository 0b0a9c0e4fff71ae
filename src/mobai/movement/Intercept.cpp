/*
 * Tracks a target by writing its position into a shared point each frame from a coroutine. OnStart
 * begins or keeps a follow, Stop ends it from whichever side notices first, and OnUpdate reports
 * following_.
 */
#include "src/mobai/movement/Intercept.h"

#include <glm/gtx/norm.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/bt/TaskReader.h"
#include "src/player/health/Health.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

Intercept::~Intercept() {
  // The death listener captures this, so it has to go before the task does.
  Stop();
}

void Intercept::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
  reader.Field("atackDistance", atackDistance_);
  reader.Field("interceptPoint", interceptPoint_);
}

void Intercept::Stop() {
  if (player::Health* health = health_.get(); health && dieListener_) health->onDie.Unsubscribe(dieListener_);
  dieListener_ = 0;
  following_ = false;
  // A suspended Follow still holds the old number, so it sees the mismatch when it resumes and
  // leaves without touching the state of a newer follow.
  ++run_;
}

void Intercept::OnStart() {
  engine::GameObject* target = target_.Value().get();
  // A new target retires the old follower first; the same target keeps it and its subscription.
  if (following_ && followed_.get() != target) Stop();
  if (following_) return;
  if (!target) {
    if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->MoveAnim(0, 0);
    return;
  }
  followed_ = target;
  following_ = true;
  health_ = player::Health::GetHealth(&gameObject());
  if (player::Health* health = health_.get()) {
    dieListener_ = health->onDie.Subscribe([this](player::Health*, engine::Vector3) { Stop(); });
  }
  StartCoroutine(Follow(run_));
}

TaskStatus Intercept::OnUpdate() {
  return following_ ? TaskStatus::Success : TaskStatus::Failure;
}

engine::Routine Intercept::Follow(std::uint64_t run) {
  while (run == run_) {
    const engine::GameObject* target = target_.Value().get();
    // With atackDistance 3 the reach is 2, and the squared distance is compared with 4, which
    // saves a square root.
    const float reach = atackDistance_.Value() - 1.0f;
    if (!target || target != followed_.get() ||
        glm::distance2(target->transform().position(), transform().position()) <= reach * reach) {
      Stop();
      co_return;
    }
    interceptPoint_.SetValue(target->transform().position());
    co_await engine::NextFrame{};
  }
}

}  // namespace mobai
