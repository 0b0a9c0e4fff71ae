#include "src/mobai/state/TryResurect.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/mobai/ModelEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerAnimator.h"

namespace mobai {

using engine::bt::TaskStatus;

void TryResurect::Load(engine::bt::TaskReader& reader) {
  reader.Field("resurectTime", resurectTime_);
  reader.Field("resurectHp", resurectHp_);
  reader.Field("resurectBarHpPercent", resurectBarHpPercent_);
  reader.Field("model", model_);
}

void TryResurect::OnStart() {
  health_ = gameObject().GetComponent<player::MobHealth>();
  events_ = ModelEvents(model_, gameObject());
  gotUp_ = false;
  if (player::PlayerAnimator* animator = player::PlayerAnimator::GetPlayerAnimator(&gameObject())) animator->NetDeathAnim();
  Unsubscribe();
  if (player::AnimationEventsController* events = events_.get()) {
    subscription_ = events->onGetUpFromBack().Subscribe([this] { OnGotUp(); });
  }
  if (player::MobHealth* health = health_.get()) {
    health->TryResurect(resurectTime_.Value(), resurectHp_.Value(), resurectBarHpPercent_.Value());
  }
}

TaskStatus TryResurect::OnUpdate() {
  // Finished off while down, or without a model to tell the clip's end, it would lie here for ever.
  const player::MobHealth* health = health_.get();
  if (!events_ || !health || health->isDead()) return TaskStatus::Success;
  return gotUp_ ? TaskStatus::Success : TaskStatus::Running;
}

void TryResurect::OnEnd() { Unsubscribe(); }

// The health's rise lowers the animator's flag on every client; the task only waits for the clip.
void TryResurect::OnGotUp() {
  Unsubscribe();
  gotUp_ = true;
}

void TryResurect::Unsubscribe() {
  if (player::AnimationEventsController* events = events_.get(); events && subscription_) events->onGetUpFromBack().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace mobai
