/*
 * Keeps a one-shot flag that awakening or completing the tree re-arms.
 */
#include "src/mobai/conditions/IsMinesSet.h"

namespace mobai {

engine::bt::TaskStatus IsMinesSet::OnUpdate() {
  if (isSet_) return engine::bt::TaskStatus::Success;
  isSet_ = true;
  return engine::bt::TaskStatus::Failure;
}

}  // namespace mobai
