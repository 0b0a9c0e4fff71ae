/*
 * Opens a confirmation window from one of two bus events, fills it, and keeps the tapped pack or
 * daily offer until the player buys or closes. A pack is paid for and granted here, while a daily
 * offer is only published again for its own handler to process. Hide is the common end of both
 * paths: it drops the pending purchase and plays the closing animation. Widgets are checked before
 * use, so a layout lacking one of them still shows the rest.
 */
#include "src/items/buy/ItemBuyPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemProgressList.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroesController.h"
#include "src/items/ItemsController.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/items/info/ItemLevelOneStats.h"
#include "src/items/info/StatRowsView.h"
#include "src/offers/DailyOffersEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace items {

using engine::Localization;

// The paths are node names below the panel's object and must match the layout; moving or renaming
// a node there means changing its path here.
void ItemBuyPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ItemBuyPanel::windowAnimation_);
  t.Widget("Window/Frame/itemContent", &ItemBuyPanel::itemContent_);
  t.Widget("Window/Frame/itemContent/bg", &ItemBuyPanel::bg_);
  t.Widget("Window/Frame/itemContent/icon", &ItemBuyPanel::icon_);
  t.Widget("Window/Frame/itemContent/progressBar", &ItemBuyPanel::progressBar_);
  t.Widget("Window/Frame/itemContent/progressText", &ItemBuyPanel::progressText_);
  t.Widget("Window/Frame/itemContent/levelText", &ItemBuyPanel::levelText_);
  t.Widget("Window/Frame/itemContent/quantityText", &ItemBuyPanel::quantityText_);
  t.Widget("Window/Frame/itemContent/statsContent", &ItemBuyPanel::statsContent_);
  t.Widget("Window/Frame/itemName", &ItemBuyPanel::itemName_);
  t.Widget("Window/Frame/heroContent", &ItemBuyPanel::heroContent_);
  t.Widget("Window/Frame/heroContent/heroBg", &ItemBuyPanel::heroBg_);
  t.Widget("Window/Frame/heroContent/heroIcon", &ItemBuyPanel::heroIcon_);
  t.Widget("Window/Frame/heroContent/heroCopiesCountText", &ItemBuyPanel::heroCopiesCountText_);
  t.Widget("Window/Frame/buyButton/pricePanel", &ItemBuyPanel::pricePanel_);
  t.Widget("Window/Frame/buyButton/pricePanel/priceText", &ItemBuyPanel::priceText_);
  t.Widget("Window/Frame/buyButton/pricePanel/crystal", &ItemBuyPanel::crystal_);
  t.Widget("Window/Frame/buyButton/pricePanel/coin", &ItemBuyPanel::coin_);
  t.Widget("Window/Frame/buyButton/free", &ItemBuyPanel::free_);
  t.Click("Window/Frame/buyButton", &ItemBuyPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &ItemBuyPanel::OnCloseclick);
}

void ItemBuyPanel::Awake() {
  // Hides the window without an animation, while the panel itself goes on listening for the two
  // events that open it.
  if (windowAnimation_) windowAnimation_->HideInstantly();
  subs_.Add<OnBuyItemClickEvent>(this, &ItemBuyPanel::OnBuyItemClick);
  subs_.Add<offers::OnBuyOfferItemClickEvent>(this, &ItemBuyPanel::OnBuyOfferItemClick);
}

bool ItemBuyPanel::isShown() const {
  // Visibility is taken from the canvas group on the animated window, so no separate flag has to
  // be kept in step. A missing window or group reads as not shown.
  const engine::CanvasGroup* group = windowAnimation_ ? windowAnimation_->GetComponent<engine::CanvasGroup>() : nullptr;
  return group && group->shown();
}

void ItemBuyPanel::ShowItem(const core::Item& item, int count) {
  // The background depends on the item's quality data, so an item without it leaves the current
  // sprite in place.
  if (bg_ && item.itemsQualityData) bg_->set_sprite(item.GetBackGround());
  if (icon_) icon_->set_sprite(item.icon);
  // The copies counted towards level 2: the facade counts one owned copy for every item.
  const int owned = 1;
  // Entry 0 of the progress list holds the copies needed for level 2; an absent or empty list
  // gives 0.
  const int needed = item.progress && item.progress->Count() > 0 ? item.progress->Item(0).itemsCount : 0;
  // With 4 copies needed the bar fills to 0.25 and the text reads 1/4. The check on needed avoids
  // a division by zero and leaves the bar empty.
  if (progressBar_) progressBar_->set_fillAmount(needed > 0 ? static_cast<float>(owned) / static_cast<float>(needed) : 0);
  if (progressText_) progressText_->set_text(std::to_string(owned) + "/" + std::to_string(needed));
  if (itemName_) itemName_->set_text(Localization::Translate(item.name));
  if (quantityText_) quantityText_->set_text(Localization::Translate("tkQuantity") + " " + std::to_string(count));
  if (levelText_) levelText_->set_text("1 <size=20>" + Localization::Translate("tkLvl") + "</size>");
  SetStats(item);
}

void ItemBuyPanel::SetStats(const core::Item& item) { ShowStatRows(statsContent_.get(), ItemLevelOneStats(item, true)); }

void ItemBuyPanel::OnBuyItemClick(const OfferItemsPack& pack) {
  // A pack without an item is dropped before anything is stored, which lets OnBuyClick dereference
  // the item without a check.
  if (!pack.item) return;
  itemsPack_ = pack;
  ShowItem(*pack.item, pack.count);
  if (priceText_) priceText_->set_text(std::to_string(pack.cost));
  Show();
}

void ItemBuyPanel::OnBuyOfferItemClick(const offers::OfferInfo& offer) {
  offerInfo_ = offer;
  // An offer without an item is a hero offer, identified by heroName. The two content blocks are
  // switched as a pair, so one is shown and the other hidden.
  const bool hero = offer.item == nullptr;
  if (itemContent_) itemContent_->SetActive(!hero);
  if (heroContent_) heroContent_->SetActive(hero);
  if (hero) {
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    // Covers both a missing roster and a hero name with no config; the two pictures are then not
    // updated, but the copies count still is.
    if (const player::HeroConfig* config = roster ? roster->GetHeroConfig(offer.heroName) : nullptr) {
      if (heroBg_) heroBg_->set_sprite(config->qualityBg);
      if (heroIcon_) heroIcon_->set_sprite(config->icon);
    }
    if (heroCopiesCountText_) heroCopiesCountText_->set_text("<size=20>x</size>" + std::to_string(offer.count));
  } else {
    ShowItem(*offer.item, offer.count);
  }
  if (priceText_) priceText_->set_text(std::to_string(offer.cost));
  const bool priced = offer.isCrystals || offer.isGold;
  // The price panel and the free label exclude each other. If an offer has both currency flags
  // set, the crystal icon wins and the coin stays hidden; with neither flag the offer is shown as
  // free.
  if (pricePanel_) pricePanel_->SetActive(priced);
  if (crystal_) crystal_->SetActive(offer.isCrystals);
  if (coin_) coin_->SetActive(!offer.isCrystals && offer.isGold);
  if (free_) free_->SetActive(!priced);
  Show();
}

void ItemBuyPanel::OnBuyClick() {
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (itemsPack_) {
    // A local copy keeps the pack valid through the whole purchase, even if something called on
    // the way closes the panel and resets itemsPack_.
    const OfferItemsPack pack = *itemsPack_;
    // The balance is checked before anything is taken, so a pack that is too expensive changes
    // neither crystals nor items and only raises the failure event.
    if (shop::Crystals::CanBuy(pack.cost)) {
      shop::Crystals::ReduceCrystals(pack.cost);
      shop::Crystals::UpdateCrystals();
      // A pack grants as many copies as it names.
      if (ItemsController* store = ItemsController::Get()) store->AddCountOfItemAndSave(*pack.item, pack.count);
      bus.GetEvent<OnIfritOfferBuyEvent>().Publish(pack);
    } else {
      bus.GetEvent<shop::OnPurchaseForCrystalsFailEvent>().Publish();
    }
  } else if (offerInfo_) {
    // Nothing is charged or granted here for a daily offer; the subscriber receives the whole
    // offer.
    bus.GetEvent<offers::OnDailyOfferSlotClickEvent>().Publish(*offerInfo_);
  }
  // Runs after a failed payment as well, so another attempt has to start with a new tap on the
  // pack.
  Hide();
}

void ItemBuyPanel::Show() {
  if (windowAnimation_) windowAnimation_->PlayShowAnimation();
}

void ItemBuyPanel::Hide() {
  // Clearing both ensures that a closed panel leaves no purchase behind for a later buy click.
  offerInfo_.reset();
  itemsPack_.reset();
  if (windowAnimation_) windowAnimation_->PlayHideAnimation();
}

}  // namespace items
