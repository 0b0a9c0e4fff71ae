#pragma once
#include <memory>
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
}

namespace eventmodes {
struct HeroicChallengeGameEventData;
}

namespace events {

struct GameEventChallengeData;

// The events manager has loaded the events (also when the configuration was empty).
struct OnGameEventManagerReadyEvent final : core::GlobalEvent<> {};
// The player chose a points event: it becomes the current event and its pass screen opens.
struct OnGameEventSelectButtonClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// The info button of an event's entry: its rules open.
struct OnHeroicChallengeInfoButtonClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// A pass tier was claimed: true on the paid track, false on the free one.
struct OnHeroicPassDataUpdateEvent final : core::GlobalEvent<bool> {};

// A pass slot's claim: the tier and where its reward flies from (read during the publication only).
struct HeroicPassRewardGet {
  int index = 0;
  const engine::Transform* from = nullptr;
};
struct OnHeroicPassFreeRewardGetEvent final : core::GlobalEvent<HeroicPassRewardGet> {};
struct OnHeroicPassAdditionalRewardGetEvent final : core::GlobalEvent<HeroicPassRewardGet> {};

// A quest start asks for the events list, as if the events button were pressed.
struct OnGameEventPanelOpenClickEvent final : core::GlobalEvent<> {};

// The event pass screen's rules button: the event's rules open.
struct OnHeroicChallengeRulesButtonClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// The pass screen's play button: the event's start panel opens.
struct OnHeroicPassPlayClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// A ticket was spent on the server: the event's run starts.
struct OnStartPlayEventSuccesEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// A start panel asks for golden or common tickets: the tickets panel opens.
struct OnBuyGameEventGoldenTicketClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
struct OnBuyGameEventCommonTicketClickEvent final : core::GlobalEvent<std::shared_ptr<GameEventChallengeData>> {};
// Inside a party, the own event tickets changed: the members are told.
struct GameEventTickets {
  int energy = 0;
  int boughtEnergy = 0;
};
struct OnGameEventTicketsUpdateEvent final : core::GlobalEvent<GameEventTickets> {};
// The tickets panel has hidden.
struct OnGameEventsTicketInfoPanelCloseEvent final : core::GlobalEvent<> {};
// Bought golden tickets have flown in: the start panels read the count again.
struct OnGoldTicketsBoughtEvent final : core::GlobalEvent<> {};
// The event shop is asked for, and tells when it opens.
struct OnHeroicChallengeShopButtonClickEvent final : core::GlobalEvent<> {};
struct GameEventShopOpenEvent final : core::GlobalEvent<> {};
// The pass screen's buy button, and the pass bought.
struct OnHeroicPassBuyButtonClickEvent final : core::GlobalEvent<> {};
struct OnHeroicPassActivateEvent final : core::GlobalEvent<> {};
// A pass slot's paid reward was pressed without the pass.
struct OnHeroicPassAdditionalRewardClickEvent final : core::GlobalEvent<> {};
struct OnHeroicChallengeLeaderboardButtonClickEvent final : core::GlobalEvent<> {};
// The results panel asks for an ended event's leaderboard: a record with its name, number and packs.
struct OnGameEventShowResultsButtonClickEvent final
    : core::GlobalEvent<std::shared_ptr<eventmodes::HeroicChallengeGameEventData>> {};

// Parties of an event.
struct OnTryCloseGameEventWindowInGroupEvent final : core::GlobalEvent<> {};
struct OnGameEventGroupLeaveAcceptEvent final : core::GlobalEvent<> {};
struct OnGameEventInviteFriendsButtonClickEvent final : core::GlobalEvent<> {};
struct GameEventFriendInvite {
  std::string friendAccountId;
  bool friendOnline = false;
  int eventNumber = 0;
};
struct OnGameEventFriendInviteClickEvent final : core::GlobalEvent<GameEventFriendInvite> {};

}  // namespace events
