/*
 * Copies the name read at load time into a variable shared with the tree, replacing its former
 * value at every update.
 */
#include "src/mobai/state/SetAction.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

void SetAction::Load(engine::bt::TaskReader& reader) {
  reader.Field("actionName", actionName_);
  reader.Field("actionNameToSet", actionNameToSet_);
}

engine::bt::TaskStatus SetAction::OnUpdate() {
  actionName_.SetValue(actionNameToSet_);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
