/*
 * Passes an abort on to each direct child, in order, whatever its status.
 */
#include "engine/bt/ParentTask.h"

namespace engine::bt {

void ParentTask::AbortChildren() {
  for (const auto& c : children_) c->Abort();
}

}  // namespace engine::bt
