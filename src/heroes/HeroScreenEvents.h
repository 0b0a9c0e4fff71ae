#pragma once
#include <string>

#include "src/core/events/GlobalEvent.h"

namespace perks {
class HeroStartPerk;
}
namespace player {
struct HeroConfig;
struct HeroData;
}  // namespace player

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

// The heroes screen opened and closed; the menu's screen stack hides and shows what it covers.
struct OnHeroPanelOpenEvent final : core::GlobalEvent<> {};
struct OnHeroPanelCloseEvent final : core::GlobalEvent<> {};
// The heroes screen's advertisement button, for power to that owned hero.
struct OnHeroExperienceAdsButtonClickEvent final : core::GlobalEvent<player::HeroData*> {};

// One of a hero's two signature perks; the hero may be the roster's placeholder of a locked hero.
struct HeroPerkChoice {
  player::HeroData* heroData = nullptr;
  const perks::HeroStartPerk* perk = nullptr;
};
// A perk entry of the heroes screen was clicked: the perk upgrade window opens.
struct OnHeroPerkSlotClickEvent final : core::GlobalEvent<HeroPerkChoice> {};
// A perk entry of the hero card (or of a hero offer) was clicked: the perk information opens.
struct OnHeroInfoPerkSlotClickEvent final : core::GlobalEvent<HeroPerkChoice> {};
// A hero reward's information button: the hero card opens on that hero.
struct OnHeroInfoClickEvent final : core::GlobalEvent<const player::HeroConfig*> {};

// A pass reward's skin: its hero, the skin, the pass tier it comes after and the pass screen
// ("battlePassHeroSkinPanel" or "heroicPassHeroSkinPanel") that asked.
struct HeroSkinInfoRequest {
  const player::HeroConfig* hero = nullptr;
  std::string skinName;
  int tier = 0;
  std::string windowName;
};
struct OnHeroSkinInfoClickEvent final : core::GlobalEvent<HeroSkinInfoRequest> {};

// A hero's skin, by name.
struct HeroSkinRef {
  const player::HeroConfig* hero = nullptr;
  std::string skinName;
};
// The unlock presentation opened for a new hero or a new skin, and closed; its pose scene follows.
struct OnHeroUnlockPanelOpenEvent final : core::GlobalEvent<player::HeroData*> {};
struct OnHeroSkinUnlockPanelOpenEvent final : core::GlobalEvent<HeroSkinRef> {};
struct OnHeroUnlockPanelCloseEvent final : core::GlobalEvent<> {};

}  // namespace heroes
