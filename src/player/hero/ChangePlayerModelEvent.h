/*
 * A global event that carries the name of the model requested.
 */
#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace core {

struct ChangePlayerModelEvent final : GlobalEvent<std::string> {};

}  // namespace core
