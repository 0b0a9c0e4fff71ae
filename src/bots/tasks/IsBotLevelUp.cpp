/*
 * Turns the tree's shared isLevelUp flag into success or failure.
 */
#include "src/bots/tasks/IsBotLevelUp.h"

#include "engine/bt/TaskReader.h"

namespace bots {

using engine::bt::TaskStatus;

void IsBotLevelUp::Load(engine::bt::TaskReader& reader) {
  reader.Field("isLevelUp", isLevelUp_);
}

TaskStatus IsBotLevelUp::OnUpdate() {
  // The flag is only read, so it stays true until something else clears it.
  return Result(isLevelUp_.Value());
}

}  // namespace bots
