#pragma once
#include <memory>
#include <utility>

#include "src/core/events/GlobalEvent.h"
#include "src/events/GameEvent.h"
#include "src/run/GameModeType.h"

namespace progression {

// The quest list was loaded or a special quest was placed; quest views refresh.
struct OnQuestsDataUpdateEvent final : core::GlobalEvent<> {};
// A daily, special or season quest was claimed.
struct OnQuestRewardCollectedEvent final : core::GlobalEvent<> {};
// Once per non-empty daily quest drawn.
struct OnNewQuestGenerateEvent final : core::GlobalEvent<> {};
// The progress pass granted its quests reward.
struct OnUnlockQuestsEvent final : core::GlobalEvent<> {};
// The season quests were loaded; true when a new pass season began.
struct OnSeasonQuestLoadEvent final : core::GlobalEvent<bool> {};
// A special quest was claimed; the payload is its number in the quest list.
struct OnSpetialQuestRewardCollectEvent final : core::GlobalEvent<int> {};
// The quests tab opened; its timers write their texts.
struct OnQuestPanelOpenEvent final : core::GlobalEvent<> {};
// A quest's go-to-map button: the quest's world (from 0) and the mode it is played in.
struct OnQuestSelectEvent final : core::GlobalEvent<std::pair<int, run::GameModeType>> {};
// An event quest's reward was claimed: the event whose ladder moved.
struct OnEventQuestGetRewardEvent final : core::GlobalEvent<std::shared_ptr<events::GameEvent>> {};
// An event quest slot showed its ladder anew.
struct OnSurvivalModeQuestUpdateEvent final : core::GlobalEvent<> {};

}  // namespace progression
