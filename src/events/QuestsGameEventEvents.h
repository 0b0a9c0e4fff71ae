#pragma once
#include <memory>
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
}

namespace events {

struct QuestsGameEventData;
class QuestsEventNotificationButton;

// The tracker counted progress a second ago: the quests event's progress is written.
struct OnGameEventQuestProgressChangeEvent final : core::GlobalEvent<> {};
// A quest reached its target.
struct OnCanClaimQuestsExistsEvent final : core::GlobalEvent<> {};
// A reward of the points track can be claimed.
struct OnQuestGameEventFreeRewardExistEvent final : core::GlobalEvent<> {};

// A quest row's buttons, with the quest number.
struct OnQuestEventQuestSlotClaimButtonClickEvent final : core::GlobalEvent<int> {};
struct OnQuestEventQuestSlotStartButtonClickEvent final : core::GlobalEvent<int> {};
// A reward slot was clicked; the slot is only where the grant's animation starts, and is read
// during the publication only.
struct OnQuestEventRewardClickEvent final : core::GlobalEvent<const engine::Transform*> {};
// A day of quests began while the window showed its countdown.
struct OnQuestsEventTimerEndEvent final : core::GlobalEvent<> {};

// The event's card in the events list was clicked.
struct OnQuestsGameEventSelectButtonClickEvent final : core::GlobalEvent<std::shared_ptr<QuestsGameEventData>> {};
// The events button's badge was clicked, or started (with itself) and asks what is claimable.
struct OnQuestsEventNotificationButtonClickEvent final : core::GlobalEvent<> {};
struct OnQuestsEventNotificationButtonAppearAvent final : core::GlobalEvent<QuestsEventNotificationButton*> {};

// Open the window with the current event; the badge hides.
struct OnQuestGameEventCurrentQuestCheckedEvent final : core::GlobalEvent<std::shared_ptr<QuestsGameEventData>> {};
// The current event changed: the window refreshes.
struct OnQuestsGameEventUpdateEvent final : core::GlobalEvent<std::shared_ptr<QuestsGameEventData>> {};

// A quest was claimed: its points fly as coins of this picture from its row.
struct EventQuestProgressSaved {
  int questNumber = 0;
  int points = 0;
  std::string coinImage;
};
struct OnEventQuestProgressSavedEvent final : core::GlobalEvent<EventQuestProgressSaved> {};

}  // namespace events
