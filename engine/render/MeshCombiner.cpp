/*
 * Zeroes the combine time, then calls the listener, if set, before returning.
 */
#include "engine/render/MeshCombiner.h"

namespace engine {

void MeshCombiner::CombineAll() {
  combineTime_ = 0;
  if (onReady_) onReady_();
}

}  // namespace engine
