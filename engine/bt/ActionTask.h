#pragma once
#include "engine/bt/Task.h"

namespace engine::bt {

// A leaf that performs a step and reports its result.
class ActionTask : public Task {};

}  // namespace engine::bt
