#pragma once
#include <memory>

#include "src/core/events/GlobalEvent.h"

namespace engine {
class Transform;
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

}  // namespace events
