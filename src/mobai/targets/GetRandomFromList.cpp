/*
 * Draws from the shared random stream, one element per update.
 */
#include "src/mobai/targets/GetRandomFromList.h"

#include "engine/Random.h"
#include "engine/bt/TaskReader.h"

namespace mobai {

using engine::bt::TaskStatus;

void GetRandomFromList::Load(engine::bt::TaskReader& reader) {
  reader.Field("gameObectList", list_);
  reader.Field("storeResult", out_);
}

TaskStatus GetRandomFromList::OnUpdate() {
  const engine::bt::ObjectList& list = list_.Value();
  // The empty list is handled first, so no draw is made for it and no element is indexed.
  out_.SetValue(list.empty() ? nullptr : list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))]);
  return TaskStatus::Success;
}

}  // namespace mobai
