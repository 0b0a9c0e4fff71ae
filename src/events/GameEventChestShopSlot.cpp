/*
 * Fills the shop tile for the event's chest and keeps its countdown and guarantee counter current.
 * The tile starts inactive; the purchase-available or go-to-shop signal stores the record and
 * activates it, and OnEnable then draws it. Name, price and art are drawn through UpdateView,
 * while time signals touch just the countdown and opened chests just the counter. A buy press
 * passes the chest on to the shop, which handles the purchase.
 */
#include "src/events/GameEventChestShopSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventChestTimeText.h"
#include "src/heroes/HeroesController.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/ChestRewardGenerator.h"
#include "src/shop/ChestShopEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace events {
namespace {

// Whether a chest's guaranteed hero still gives the player something: the hero itself, or one of
// the heroes it may stand in for.
bool HeroGuaranteeCounts(const std::string& heroName) {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // Without a roster nothing can be checked, so the guarantee does not count and the tile hides
  // its description.
  if (!roster) return false;
  const player::HeroConfig* config = roster->GetHeroConfig(heroName);
  // A hero the player has not opened settles it at once; an unknown or already open one falls
  // through to the lists below.
  if (config && !roster->IsHeroOpen(*config)) return true;
  for (player::HeroQuality quality : {player::HeroQuality::rare, player::HeroQuality::epic, player::HeroQuality::legendary}) {
    if (!roster->GetFreeHeroes(quality).empty()) return true;
  }
  return false;
}

}  // namespace

void GameEventChestShopSlot::BindWidgets(engine::WidgetTable& t) {
  using S = GameEventChestShopSlot;
  t.Widget("background", &S::backgroundImage_);
  t.Widget("title", &S::titleLabel_);
  t.Widget("chestIcon", &S::chestIcon_);
  t.Widget("endsIn", &S::endsInLabel_);
  t.Widget("description", &S::descriptionLabel_);
  t.Widget("buyButton/price", &S::priceLabel_);
  t.Click("buyButton", &S::OnBuyButtonClicked);
}

void GameEventChestShopSlot::Awake() {
  subs_.Add<OnGameEventChestPurchaseAvailableEvent>(this, &GameEventChestShopSlot::OnPrepareView);
  subs_.Add<OnGameEventChestGotoShopEvent>(this, &GameEventChestShopSlot::OnPrepareView);
  subs_.Add<OnGameEventChestTimeChangedEvent>(this, &GameEventChestShopSlot::OnEventChestTimeChanged);
  subs_.Add<shop::ChestOpenedEvent>(this, &GameEventChestShopSlot::OnEventChestOpened);
  // The subscriptions come first because the tile has to hear OnPrepareView's signals while
  // inactive: that handler is what activates it.
  gameObject().SetActive(false);
}

void GameEventChestShopSlot::OnDestroy() { subs_.Clear(); }

void GameEventChestShopSlot::OnEnable() {
  // The object can be enabled before an event has arrived, and Refresh reads the record without a
  // check of its own.
  if (gameEventData_) Refresh();
}

void GameEventChestShopSlot::OnPrepareView(const EventRef& data) {
  // A record without a chest is turned away here, which is what lets UpdateView use chestConfig
  // directly.
  if (!data || !data->chestConfig) return;
  gameEventData_ = data;
  // An object that is already active gets no new OnEnable, so it is refreshed by hand.
  if (gameObject().activeSelf()) {
    Refresh();
  } else {
    gameObject().SetActive(true);  // refreshes on enable
  }
}

void GameEventChestShopSlot::Refresh() {
  // A non-empty cachedTexture_ marks the fixed parts as drawn, and later refreshes update just the
  // time. An empty shopSlotBg never sets the mark, so the parts are then drawn at each refresh.
  if (cachedTexture_.empty()) UpdateView(gameEventData_->shopSlotBg);
  UpdateTimeView();
}

void GameEventChestShopSlot::Hide() { gameObject().SetActive(false); }

void GameEventChestShopSlot::UpdateView(const std::string& texture) {
  const core::Chest& chest = *gameEventData_->chestConfig;
  titleLabel_->set_text(engine::Localization::Translate(chest.chestNameLocalization));
  priceLabel_->set_text(std::to_string(chest.cristallsCount));
  chestIcon_->set_sprite(chest.icon);
  cachedTexture_ = texture;
  UpdateCounterView();
  if (!texture.empty()) backgroundImage_->set_sprite(texture);
}

void GameEventChestShopSlot::UpdateCounterView() {
  if (!gameEventData_ || !gameEventData_->chestConfig) return;
  const core::Chest& chest = *gameEventData_->chestConfig;
  std::string text = engine::Localization::Translate(gameEventData_->shopSlotDescription);
  // The translation holds a backslash followed by the letter n as two characters; they become one
  // real line break.
  engine::Localization::ReplaceAll(text, "\\n", "\n");
  int opensLeft = 0;
  // With no hero named the count runs to the guaranteed item. A named hero uses the hero count
  // while it still gives the player something, otherwise the description is hidden.
  if (chest.guarantedHeroNameOnCountedChestOpen.empty()) {
    opensLeft = shop::ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedItem(chest);
  } else if (HeroGuaranteeCounts(chest.guarantedHeroNameOnCountedChestOpen)) {
    opensLeft = shop::ChestRewardGenerator::GetChestOpenCountLeftToGetGuarantedHero(chest);
  } else {
    descriptionLabel_->gameObject().SetActive(false);
    return;
  }
  // An earlier pass may have hidden the label, so it is switched on again.
  descriptionLabel_->gameObject().SetActive(true);
  descriptionLabel_->set_text(FormatTranslation(text, opensLeft));
}

// The signal does not say which chest was opened, so the count is simply read again.
void GameEventChestShopSlot::OnEventChestOpened() { UpdateCounterView(); }

void GameEventChestShopSlot::OnEventChestTimeChanged(const EventRef& data) {
  if (data && data->GetTimeLeft() > engine::TimeSpan::Zero) {
    UpdateTimeView();
  } else {
    Hide();
  }
}

void GameEventChestShopSlot::UpdateTimeView() {
  if (!gameEventData_) return;
  endsInLabel_->set_text(GameEventChestTimeText(gameEventData_->GetTimeLeft(), ENDS_IN_DAYS_LOCALIZATION_KEY,
                                                ENDS_IN_HOURS_LOCALIZATION_KEY));
}

void GameEventChestShopSlot::OnBuyButtonClicked() {
  if (!gameEventData_ || !gameEventData_->chestConfig) return;
  core::GlobalEventManager::Get().GetEvent<shop::OnBuyChestButtonClick>().Publish(gameEventData_->chestConfig);
}

}  // namespace events
