#include "src/ui/offers/SpecialOfferSlot.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/offers/OfferTimerText.h"
#include "src/offers/SpecialOffersEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/PurchaseEvents.h"
#include "src/shop/StorePurchase.h"
#include "src/ui/offers/OfferRewardsAnimation.h"

namespace ui {
namespace {
using engine::Localization;
using offers::SpecialOfferRewardType;

template <class Event, class... Args>
void PublishSlotEvent(Args&&... args) {
  core::GlobalEventManager::Get().GetEvent<Event>().Publish(std::forward<Args>(args)...);
}

engine::Image* CellImage(engine::GameObject& cell, const char* path) {
  engine::Transform* at = engine::Layouts::Find(&cell, path);
  return at ? at->gameObject().GetComponent<engine::Image>() : nullptr;
}

engine::Text* CellText(engine::GameObject& cell, const char* path) {
  engine::Transform* at = engine::Layouts::Find(&cell, path);
  return at ? at->gameObject().GetComponent<engine::Text>() : nullptr;
}

// The picture, the quality background and the translated name term of a reward.
struct CellLook {
  std::string icon;
  std::string background = "RewardSlotBg";
  std::string nameTerm;
};

CellLook LookOf(const offers::SpecialOfferReward& reward) {
  switch (reward.rewardType) {
    case SpecialOfferRewardType::chest: {
      const core::Chest* chest = core::Chest::Get(reward.chest);
      if (!chest) return {"ChestIcon", "RewardSlotBg", reward.chest};
      return {chest->icon, "RewardSlotBg", chest->chestNameLocalization};
    }
    case SpecialOfferRewardType::gold:
      return {"GoldPile", "RewardSlotBg", "tkGold"};
    case SpecialOfferRewardType::crystals:
      return {"CrystalsPile", "RewardSlotBg", "tkCrystals"};
    case SpecialOfferRewardType::gold_ticket:
      return {"GoldTicket", "RewardSlotBg", "tkGoldTickets"};
    case SpecialOfferRewardType::item: {
      const core::Item* item = core::ItemsMap::Get().GetByName(reward.item);
      if (!item) return {"ItemSlotBack", "RewardSlotBg", reward.item};
      return {item->icon, item->GetBackGround(), item->name};
    }
    case SpecialOfferRewardType::hero: {
      const heroes::HeroesController* roster = heroes::HeroesController::Get();
      const player::HeroConfig* hero = roster ? roster->GetHeroConfig(reward.heroName) : nullptr;
      if (!hero) return {"HeroIcon", "RewardSlotBg", reward.heroName};
      return {hero->icon, hero->qualityBg, hero->heroName};
    }
  }
  return {};
}

// Items and heroes count in a smaller "x" than the rest.
std::string CountText(const offers::SpecialOfferReward& reward) {
  const bool small = reward.rewardType == SpecialOfferRewardType::item || reward.rewardType == SpecialOfferRewardType::hero;
  return std::string(small ? "<size=30>x</size>" : "<size=40>x</size>") + std::to_string(reward.count);
}
}  // namespace

SpecialOfferSlot::SpecialOfferSlot() = default;
SpecialOfferSlot::~SpecialOfferSlot() = default;

void SpecialOfferSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("oneReward", &SpecialOfferSlot::oneReward_);
  t.Widget("multiReward", &SpecialOfferSlot::multiReward_);
  t.Widget("multiReward/rowOne", &SpecialOfferSlot::rowOne_);
  t.Widget("multiReward/rowTwo", &SpecialOfferSlot::rowTwo_);
  t.Widget("timer", &SpecialOfferSlot::timerText_);
  t.Widget("oldPrice", &SpecialOfferSlot::oldPriceText_);
  t.Widget("buyButton/price", &SpecialOfferSlot::priceText_);
  t.Widget("buyButton", &SpecialOfferSlot::buyButton_);
  t.Click("buyButton", &SpecialOfferSlot::OnBuyClick);
}

bool SpecialOfferSlot::isOneReward() const { return oneReward_->activeSelf(); }

void SpecialOfferSlot::ApplyConfigToSlot(const offers::SpecialOfferConfig& config) {
  config_ = config;
  if (config_.rewards.size() == 1) SetOneReward();
  else SetMultiReward();
  UpdateTimerText();
  char oldPrice[32];
  std::snprintf(oldPrice, sizeof oldPrice, "%.2f", static_cast<double>(config_.oldPrice));
  oldPriceText_->set_text(oldPrice);
  priceText_->set_text(shop::PriceText(config_.GetPrice()));
}

void SpecialOfferSlot::SetOneReward() {
  oneReward_->SetActive(true);
  multiReward_->SetActive(false);
  cells_ = {oneReward_};
  FillCell(*oneReward_, config_.rewards.front(), true);
}

void SpecialOfferSlot::SetMultiReward() {
  oneReward_->SetActive(false);
  multiReward_->SetActive(true);
  cells_.clear();
  for (std::size_t i = 0; i < config_.rewards.size(); ++i) {
    engine::GameObject* cell = engine::Layouts::Instantiate("SpecialOfferRewardCell", i % 2 == 0 ? rowOne_.get() : rowTwo_.get());
    if (!cell) continue;
    cells_.push_back(cell);
    const SpecialOfferRewardType kind = config_.rewards[i].rewardType;
    FillCell(*cell, config_.rewards[i], kind == SpecialOfferRewardType::item || kind == SpecialOfferRewardType::hero);
  }
}

void SpecialOfferSlot::FillCell(engine::GameObject& cell, const offers::SpecialOfferReward& reward, bool withName) const {
  const CellLook look = LookOf(reward);
  if (engine::Image* bg = CellImage(cell, "bg")) bg->set_sprite(look.background);
  if (engine::Image* icon = CellImage(cell, "icon")) icon->set_sprite(look.icon);
  if (engine::Text* name = CellText(cell, "name")) name->set_text(withName ? Localization::Translate(look.nameTerm) : "");
  if (engine::Text* count = CellText(cell, "count")) count->set_text(CountText(reward));
}

// Written when laid out and at a language change; it does not tick.
void SpecialOfferSlot::UpdateTimerText() {
  const engine::TimeSpan left = core::TimeManager::Get1AM() - core::TimeManager::GetLocalTime();
  const bool russian = Localization::CurrentLanguage() == "Russian";
  timerText_->set_text(Localization::Translate("tkEndsIn") + (russian ? "\n<color=#F8FB1AFF>" : " <color=#F8FB1AFF>") +
                       offers::OfferTimerText::HoursAndMinutes(left, " ") + "</color>");
}

void SpecialOfferSlot::OnLanguageChange() {
  UpdateTimerText();
  for (std::size_t i = 0; i < cells_.size() && i < config_.rewards.size(); ++i) {
    if (!cells_[i]) continue;
    const SpecialOfferRewardType kind = config_.rewards[i].rewardType;
    const bool named = cells_.size() == 1 || kind == SpecialOfferRewardType::item || kind == SpecialOfferRewardType::hero;
    FillCell(*cells_[i], config_.rewards[i], named);
  }
}

void SpecialOfferSlot::OnBuyClick() {
  if (buying_) return;
  buying_ = true;
  // A finished transaction is dropped only here, never inside its own callbacks.
  transaction_ = std::make_unique<shop::SpecialOfferTransaction>(
      config_, [this] { OnTransactionFail(); },
      [this](const std::vector<shop::SpecialRewardData>& rewards) { OnTransactionSuccsess(rewards); });
  transaction_->StartTransaction();
}

void SpecialOfferSlot::OnTransactionFail() {
  buying_ = false;
  shop::StorePurchase::ResyncAfterFailure();
}

void SpecialOfferSlot::OnTransactionSuccsess(const std::vector<shop::SpecialRewardData>& rewards) {
  buyButton_->set_interactable(false);
  StartCoroutine(PlayRewards(rewards));
  PublishSlotEvent<offers::OnSpecialOfferTransactionSuccessEvent>(config_.offerName);
  PublishSlotEvent<items::OnItemsListChangeEvent>();
}

// No chest opening, got-item or hero parts presentation exists here: chests are announced and the
// hero views refreshed at their turn, and the wallets' rewards fly 1.5 s apart.
engine::Routine SpecialOfferSlot::PlayRewards(std::vector<shop::SpecialRewardData> rewards) {
  std::vector<shop::RewardData> flown;
  std::vector<engine::Ref<engine::Transform>> views;
  for (const shop::SpecialRewardData& reward : rewards) {
    switch (reward.rewardType) {
      case SpecialOfferRewardType::chest:
        PublishSlotEvent<shop::OnChestsRewardsEvent>(reward.chests);
        break;
      case SpecialOfferRewardType::hero:
        PublishSlotEvent<heroes::OnHeroesDataUpdateEvent>();
        break;
      case SpecialOfferRewardType::gold:
      case SpecialOfferRewardType::crystals: {
        shop::RewardData entry;
        entry.rewardType = reward.rewardType == SpecialOfferRewardType::gold ? core::RewardType::gold : core::RewardType::crystals;
        entry.amount = reward.amount;
        flown.push_back(entry);
        const std::size_t cell = static_cast<std::size_t>(reward.rewardIndex);
        views.push_back(cell < cells_.size() && cells_[cell] ? &cells_[cell]->transform() : &transform());
        break;
      }
      default:
        break;
    }
  }
  co_await OfferRewardsAnimation::Play(std::move(flown), std::move(views), &transform());
  PublishSlotEvent<OnSpecialOfferRewardsAnimationEndEvent>(this);
  PublishSlotEvent<shop::OnInAppPurchaseAnimationEndEvent>();
}

}  // namespace ui
