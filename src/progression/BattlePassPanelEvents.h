#pragma once
#include "src/core/events/GlobalEvent.h"

namespace progression {

// The battle pass panel was opened.
struct OnOpenBattlePassPanelClickEvent final : core::GlobalEvent<> {};
// Asks for the battle pass purchase panel.
struct OnOpenBattlePassBuyPanelClickEvent final : core::GlobalEvent<> {};

}  // namespace progression
