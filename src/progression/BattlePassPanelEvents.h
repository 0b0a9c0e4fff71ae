#pragma once
#include "src/core/events/GlobalEvent.h"

namespace progression {

// The battle pass panel was opened.
struct OnOpenBattlePassPanelClickEvent final : core::GlobalEvent<> {};
// Asks for the battle pass purchase panel.
struct OnOpenBattlePassBuyPanelClickEvent final : core::GlobalEvent<> {};
// The battle pass window was hidden.
struct OnCloseBattlePassPanelClickEvent final : core::GlobalEvent<> {};
// The window's tabs: show the quests body, or the reward track.
struct OnBattlePassQuestsTabClickEvent final : core::GlobalEvent<> {};
struct OnBattlePassRewardsTabClickEvent final : core::GlobalEvent<> {};
// The new-season window is done, shown or skipped.
struct OnBattlePassNewSeasonShowedEvent final : core::GlobalEvent<> {};

}  // namespace progression
