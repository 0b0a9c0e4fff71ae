/*
 * Serves one element per update, with the position kept in a shared variable: a list of three is
 * served at indexes 0, 1 and 2, and at 3 nothing is written.
 */
#include "src/mobai/targets/GetNextTargetFromList.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetNextTargetFromList::Load(engine::bt::TaskReader& reader) {
  reader.Field("playersTargets", list_);
  reader.Field("curIndex", curIndex_);
  reader.Field("target", target_);
}

TaskStatus GetNextTargetFromList::OnUpdate() {
  const engine::bt::ObjectList& list = list_.Value();
  const std::int32_t index = curIndex_.Value();
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
    target_.SetValue(list[static_cast<std::size_t>(index)]);
    curIndex_.SetValue(index + 1);
  }
  return TaskStatus::Success;
}

}  // namespace mobai
