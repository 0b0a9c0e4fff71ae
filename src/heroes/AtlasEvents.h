#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct CardsEndLoadEventArgs {};
struct CardsEndLoadEvent final : GlobalEvent<CardsEndLoadEventArgs*> {};

}  // namespace core
