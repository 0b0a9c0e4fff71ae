#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/bt/TaskRegistry.h"

namespace engine::bt {

// The runtime's own task classes (composites, decorators and leaves) with their names.
std::vector<std::pair<std::string, TaskRegistry::Factory>> BuiltinTasks();

}  // namespace engine::bt
