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
struct OnHeroPowerUpEventArgs {
  player::HeroData* heroData = nullptr;
  int startLevel = 0;  // 0-based
  int levelsGained = 0;
  int health = 0;
  int healthGained = 0;
  int damage = 0;
  int damageGained = 0;
};
// A power fill raised the hero by one or more power levels.
struct OnHeroPowerUpEvent final : core::GlobalEvent<OnHeroPowerUpEventArgs*> {};
// The end-of-run power-up page was moved on from (its button, or by itself).
struct OnHeroPowerUpPanelProceedClickEvent final : core::GlobalEvent<> {};
// The end-of-run hero progress is through.
struct OnHeroProgressPanelProceedClickEvent final : core::GlobalEvent<> {};
// A finger or the mouse went down (true) or up (false) on the hero window's turning area.
struct CanRotateHeroModelEvent final : core::GlobalEvent<bool> {};
// The heroes screen shows another skin (payload: its model's template name).
struct OnHeroSkinChangeEvent final : core::GlobalEvent<std::string> {};
// The heroes screen shows another hero's model (its template name).
struct OnHeroModelChangeEvent final : core::GlobalEvent<std::string> {};
// A skin offer or skin information window opened over the stand with that skin's model, and closed.
struct OnHeroSkinOfferWindowOpenEvent final : core::GlobalEvent<std::string> {};
struct OnHeroSkinOfferWindowCloseEvent final : core::GlobalEvent<> {};
// A quest slot's hero was clicked; the record is the roster's.
struct OnHeroQuestSlotClickEvent final : core::GlobalEvent<player::HeroData*> {};

}  // namespace heroes
