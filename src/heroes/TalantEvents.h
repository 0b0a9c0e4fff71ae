#pragma once
#include "src/core/events/GlobalEvent.h"

namespace core {

struct TalantDefinition;

// The talent of which a player learned a level, and the talent chosen in the talents window
// (nothing chooses one yet).
struct TalantHasBoughtEvent final : GlobalEvent<const TalantDefinition*> {};
struct TalantItemSelectEvent final : GlobalEvent<const TalantDefinition*> {};
// The talent the random talent shop drew, before its level is applied.
struct TalentChooseEvent final : GlobalEvent<const TalantDefinition*> {};
// The store's "tokensCount" changed: the talent schemes spent some.
struct TokensChangeEvent final : GlobalEvent<> {};

}  // namespace core
