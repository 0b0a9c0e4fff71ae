/*
 * Looks for a visible target and shares it with the tree, or clears the shared one.
 */
#include "src/bots/tasks/GetBotTarget.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void GetBotTarget::Load(engine::bt::TaskReader& reader) {
  reader.Field("target", target_);
}

TaskStatus GetBotTarget::OnUpdate() {
  if (bot_->TryGetVisibleTarget()) {
    // GetTarget is read only after TryGetVisibleTarget has succeeded.
    target_.SetValue(engine::Ref<engine::GameObject>(bot_->GetTarget()));
    return TaskStatus::Success;
  }
  // Without this, later tasks would go on using the mob of an earlier update.
  target_.SetValue({});
  return TaskStatus::Failure;
}

}  // namespace bots
