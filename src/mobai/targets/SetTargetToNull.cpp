/*
 * Writes null into the bound variable on each update, so tasks that read it afterwards find no
 * target.
 */
#include "src/mobai/targets/SetTargetToNull.h"

#include "engine/bt/TaskReader.h"

namespace mobai {

void SetTargetToNull::Load(engine::bt::TaskReader& reader) { reader.Field("target", target_); }

engine::bt::TaskStatus SetTargetToNull::OnUpdate() {
  target_.SetValue(nullptr);
  return engine::bt::TaskStatus::Success;
}

}  // namespace mobai
