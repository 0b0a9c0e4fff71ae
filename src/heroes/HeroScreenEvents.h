#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace player {
struct HeroData;
}

namespace heroes {

// Holders are made by the publisher for one publication; handlers read them during their call only.
struct OnHeroChooseEventArgs {
  player::HeroData* heroData = nullptr;
  std::string skinName;
};
// The player confirmed a hero and skin for the next runs.
struct OnHeroChooseEvent final : core::GlobalEvent<OnHeroChooseEventArgs*> {};
// The talents window bought a talent for this much gold, having tested the balance.
struct TalentBuyEvent final : core::GlobalEvent<int> {};
// The character window's change-hero tab was opened.
struct OnChangeHeroButtonClickEvent final : core::GlobalEvent<> {};
// A hero was picked in the change-hero tab; the record is the roster's.
struct OnHeroSelectEvent final : core::GlobalEvent<player::HeroData*> {};
// A finger or the mouse went down (true) or up (false) on the hero window's turning area.
struct CanRotateHeroModelEvent final : core::GlobalEvent<bool> {};

}  // namespace heroes
