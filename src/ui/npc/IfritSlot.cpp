/*
 * Draws one ifrit offer and handles the click on it. A crystal pack is only announced on the event
 * bus for others to sell, while an advertisement pack goes through OnBuyClick, OnAdsReady and
 * OnShowFinish, which pays out the gold. The advertisement callbacks hold a Ref to the slot and do
 * nothing if it is gone when they arrive.
 */
#include "src/ui/npc/IfritSlot.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/GameAnalytics.h"
#include "src/backend/services/ShowResult.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemEnums.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/buy/ItemBuyEvents.h"
#include "src/shop/GoldEvents.h"
#include "src/ui/npc/NpcPanelPass.h"

namespace ui {

namespace {
constexpr const char* kIfritGoldSprite = "Gold";
const engine::Color kIfritCommonBg{0.45f, 0.5f, 0.55f};
const engine::Color kIfritRareBg{0.2f, 0.45f, 0.85f};
const engine::Color kIfritEpicBg{0.6f, 0.3f, 0.85f};
}  // namespace

void IfritSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("InfoImg", &IfritSlot::infoImg_);
  t.Widget("Image", &IfritSlot::image_);
  t.Widget("", &IfritSlot::bg_);
  t.Widget("Count", &IfritSlot::countText_);
  t.Widget("PricePanel/Price", &IfritSlot::priceText_);
  t.Widget("PricePanel", &IfritSlot::pricePanel_);
  t.Widget("AdsPanel", &IfritSlot::adsPanel_);
  t.Click("BuyButton", &IfritSlot::OnBuyClick);
}

void IfritSlot::UpdateUI() {
  // Without a pack or its item the widgets keep what they showed before.
  if (!itemsPack_ || !itemsPack_->item) return;
  const items::OfferItemsPack& pack = *itemsPack_;
  const bool ads = pack.isADSReward;
  if (engine::GameObject* info = infoImg_.get()) info->SetActive(!ads);
  if (engine::GameObject* panel = adsPanel_.get()) panel->SetActive(ads);
  if (engine::GameObject* panel = pricePanel_.get()) panel->SetActive(!ads);
  if (engine::Image* bg = bg_.get()) {
    // An advertisement pack still carries the item it was drawn with, so its quality is ignored
    // here and the common background is used.
    const core::ItemQuality quality = ads ? core::ItemQuality::common : pack.item->itemQuality;
    // Any quality other than common and rare falls to the epic colour.
    bg->set_color(quality == core::ItemQuality::common ? kIfritCommonBg
                  : quality == core::ItemQuality::rare ? kIfritRareBg
                                                       : kIfritEpicBg);
  }
  if (engine::Image* image = image_.get()) image->set_sprite(ads ? kIfritGoldSprite : pack.item->icon);
  if (engine::Text* count = countText_.get()) count->set_text(countPrefixText + std::to_string(ads ? pack.goldAds : pack.count));
  if (engine::Text* price = priceText_.get()) price->set_text(std::to_string(pack.cost));
}

void IfritSlot::OnBuyClick() {
  if (!itemsPack_) return;
  if (!itemsPack_->isADSReward) {
    core::GlobalEventManager::Get().GetEvent<items::OnBuyItemClickEvent>().Publish(*itemsPack_);
    return;
  }
  backend::ADSController* ads = NpcAds();
  if (!ads) return;
  // The slot stays visible during this check; only a positive answer leads on to OnAdsReady.
  ads->CheckAD([self = engine::Ref<IfritSlot>(this)] {
    if (IfritSlot* slot = self.get()) slot->OnAdsReady();
  }, nullptr);
}

void IfritSlot::OnAdsReady() {
  backend::ADSController* ads = NpcAds();
  if (!ads) return;
  // Hidden before the advertisement starts, so the offer cannot be clicked again while it runs.
  // OnShowFinish brings the slot back if it was not watched to success; after a reward it stays
  // hidden.
  gameObject().SetActive(false);
  ads->ShowAds([self = engine::Ref<IfritSlot>(this)](backend::ShowResult result) {
    if (IfritSlot* slot = self.get()) slot->OnShowFinish(result == backend::ShowResult::Success);
  });
}

void IfritSlot::OnShowFinish(bool watched) {
  if (!watched || !itemsPack_) {
    gameObject().SetActive(true);
    return;
  }
  // A copy, because a handler of the events below may give this slot another pack while they are
  // being published.
  const items::OfferItemsPack pack = *itemsPack_;
  shop::GoldRewardArgs gold;
  gold.amount = pack.goldAds;
  // The gold flies from the picture, or from the slot itself when there is no picture.
  gold.from = image_ ? &image_->transform() : &transform();
  gold.spread = kGoldSpread;
  auto& bus = core::GlobalEventManager::Get();
  bus.GetEvent<shop::OnGoldRewardEventGet>().Publish(gold);
  bus.GetEvent<items::OnIfritOfferBuyEvent>().Publish(pack);
  backend::GameAnalytics::SendEvent("IfritADSWatching", "ifrit_ads_watching", true);
}

}  // namespace ui
