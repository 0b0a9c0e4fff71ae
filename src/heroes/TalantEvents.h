#pragma once
#include "src/core/events/GlobalEvent.h"

namespace heroes {
class TalentSlot;
}

namespace core {

struct TalantDefinition;

// The talent of which a player learned a level with a talent point.
struct TalantHasBoughtEvent final : GlobalEvent<const TalantDefinition*> {};
// The talent cell the player clicked in the talents window.
struct TalantItemSelectEvent final : GlobalEvent<const TalantDefinition*> {};
// The talent the random talent shop drew, announced just before its level is applied.
struct TalentChooseEvent final : GlobalEvent<const TalantDefinition*> {};
// The random talent shop applied a drawn level.
struct ApplyTalentEvent final : GlobalEvent<const TalantDefinition*> {};
// A slot of the random talent shop was clicked.
struct OnTalentClick final : GlobalEvent<heroes::TalentSlot*> {};
// The store's "tokensCount" changed: the talent schemes spent some.
struct TokensChangeEvent final : GlobalEvent<> {};

}  // namespace core
