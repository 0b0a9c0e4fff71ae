/*
 * Compares the tree's shared action, read afresh on each update, with a fixed name loaded once;
 * the match is exact, including case.
 */
#include "src/mobai/conditions/CheckAction.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

void CheckAction::Load(engine::bt::TaskReader& reader) {
  reader.Field("action", action_);
  reader.Field("checkingAction", checkingAction_);
}

engine::bt::TaskStatus CheckAction::OnUpdate() {
  return action_.Value() == checkingAction_ ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

}  // namespace mobai
