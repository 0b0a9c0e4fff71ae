#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct ChoseHeroWindowActivityEvent final : GlobalEvent<bool> {};

struct OpenCardsEventArgs {};
struct OpenCardsEvent final : GlobalEvent<OpenCardsEventArgs*> {};

}  // namespace core
