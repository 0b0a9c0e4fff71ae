#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct TalantDefinition;

// The talent a player bought, and the talent chosen in the talents window (nothing chooses one yet).
struct TalantHasBoughtEvent final : GlobalEvent<const TalantDefinition*> {};
struct TalantItemSelectEvent final : GlobalEvent<const TalantDefinition*> {};
// The store's "tokensCount" changed: the talent schemes spent some.
struct TokensChangeEvent final : GlobalEvent<> {};

}  // namespace core
