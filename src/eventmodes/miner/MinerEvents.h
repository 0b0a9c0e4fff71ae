#pragma once
#include "src/core/events/GlobalEvent.h"

namespace eventmodes::miner {

class MinerGameEventPanel;
class MinerEventButton;
class MineMenuNotification;
class StartEventPanel;

// The miner screens announce themselves when they start; the controller keeps them weakly and
// fills them. The payloads are read during the publication only.
struct OnGameEventPanelAppear final : core::GlobalEvent<MinerGameEventPanel*> {};
struct OnMinerEventButtonCreateEvent final : core::GlobalEvent<MinerEventButton*> {};
struct OnMainMenuNotificationAppearedEvent final : core::GlobalEvent<MineMenuNotification*> {};
struct OnStartEventPanelAppearedEvent final : core::GlobalEvent<StartEventPanel*> {};
// The card or the main-menu shortcut was pressed: the panel opens, the events list closes.
struct OnMinerEventButtonClick final : core::GlobalEvent<> {};
// A quest row's start button, with the row number.
struct OnStartQuestClickEvent final : core::GlobalEvent<int> {};

}  // namespace eventmodes::miner
