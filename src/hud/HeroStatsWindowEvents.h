#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct CharWindowChangeStateEvent final : GlobalEvent<bool> {};
struct SpellBookCloseEvent final : GlobalEvent<> {};

struct SpellBookOpenedEventArgs {};
struct SpellBookOpenedEvent final : GlobalEvent<SpellBookOpenedEventArgs*> {};

}  // namespace core
