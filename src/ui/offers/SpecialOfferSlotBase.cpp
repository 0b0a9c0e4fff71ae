/*
 * Turns an offer's config into widgets. ApplyConfigToSlot copies the config and fills either the
 * one big view or small cells made in two rows, then writes the timer and prices. LookOf picks the
 * picture and name for a reward, and FillCell writes them to whichever parts the cell has. The
 * cells stay index-aligned with config_.rewards, which lets OnLanguageChange refill them and
 * FlightStart find a reward's view.
 */
#include "src/ui/offers/SpecialOfferSlotBase.h"

#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/time/TimeManager.h"
#include "src/heroes/HeroesController.h"
#include "src/offers/OfferTimerText.h"
#include "src/player/roster/HeroConfig.h"
#include "src/shop/StorePurchase.h"

namespace ui {
namespace {
using engine::Localization;
using offers::SpecialOfferRewardType;

// Null when the path or the component is absent, so FillCell can serve layouts that lack some of
// the parts.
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
      // A chest the data does not know still gets a generic icon, with its raw key used as the
      // name term. Items and heroes below fall back the same way.
      if (!chest) return {"ChestIcon", "RewardSlotBg", reward.chest};
      return {chest->icon, "RewardSlotBg", chest->chestNameLocalization};
    }
    case SpecialOfferRewardType::gold:
      return {"GoldPile", "RewardSlotBg", "tkGold"};
    case SpecialOfferRewardType::crystals:
      return {"CrystalsPile", "RewardSlotBg", "tkCrystals"};
    case SpecialOfferRewardType::gold_ticket:
      return {"EventTicketGolden", "RewardSlotBg", "tkGoldTickets"};
    case SpecialOfferRewardType::item: {
      const core::Item* item = core::ItemsMap::Get().GetByName(reward.item);
      if (!item) return {"ItemSlotBack", "RewardSlotBg", reward.item};
      return {item->icon, item->GetBackGround(), item->name};
    }
    case SpecialOfferRewardType::hero: {
      const heroes::HeroesController* roster = heroes::HeroesController::Get();
      // The roster may not exist yet; that case ends in the same fallback as an unknown hero.
      const player::HeroConfig* hero = roster ? roster->GetHeroConfig(reward.heroName) : nullptr;
      if (!hero) return {"HeroIcon", "RewardSlotBg", reward.heroName};
      return {hero->icon, hero->qualityBg, hero->heroName};
    }
  }
  // Reached by a kind without a case above: no icon and no name, on the default background.
  return {};
}

// Items and heroes count in a smaller "x" than the rest.
std::string CountText(const offers::SpecialOfferReward& reward) {
  const bool small = reward.rewardType == SpecialOfferRewardType::item || reward.rewardType == SpecialOfferRewardType::hero;
  // A count of 5 reads "x5" for any kind; only the size of the "x" differs.
  return std::string(small ? "<size=30>x</size>" : "<size=40>x</size>") + std::to_string(reward.count);
}

// A reward view: the one big view names every kind, a small one only items and heroes.
void FillCell(engine::GameObject& cell, const offers::SpecialOfferReward& reward, bool big) {
  const CellLook look = LookOf(reward);
  const bool named = big || reward.rewardType == SpecialOfferRewardType::item || reward.rewardType == SpecialOfferRewardType::hero;
  if (engine::Image* bg = CellImage(cell, "bg")) bg->set_sprite(look.background);
  if (engine::Image* icon = CellImage(cell, "icon")) icon->set_sprite(look.icon);
  // An unnamed cell gets an empty text, which clears whatever its layout held.
  if (engine::Text* name = CellText(cell, "name")) name->set_text(named ? Localization::Translate(look.nameTerm) : "");
  if (engine::Text* count = CellText(cell, "count")) count->set_text(CountText(reward));
}
}  // namespace

void SpecialOfferSlotBase::BindLayout(engine::WidgetTable& t) {
  t.Widget("oneReward", &SpecialOfferSlotBase::oneReward_);
  t.Widget("multiReward", &SpecialOfferSlotBase::multiReward_);
  t.Widget("multiReward/rowOne", &SpecialOfferSlotBase::rowOne_);
  t.Widget("multiReward/rowTwo", &SpecialOfferSlotBase::rowTwo_);
  t.Widget("timer", &SpecialOfferSlotBase::timerText_);
  t.Widget("oldPrice", &SpecialOfferSlotBase::oldPriceText_);
  t.Widget("buyButton/price", &SpecialOfferSlotBase::priceText_);
  t.Widget("buyButton", &SpecialOfferSlotBase::buyButton_);
  // Bound through the base member, but the call is virtual, so the derived slot's OnBuyClick runs.
  t.Click("buyButton", &SpecialOfferSlotBase::OnBuyClick);
}

// Judged by the active view, not the number of rewards, so it tells the layout only after
// ApplyConfigToSlot has run.
bool SpecialOfferSlotBase::isOneReward() const { return oneReward_->activeSelf(); }

void SpecialOfferSlotBase::ApplyConfigToSlot(const offers::SpecialOfferConfig& config) {
  config_ = config;
  // An empty reward list also takes the second path and ends up with no cells.
  if (config_.rewards.size() == 1) SetOneReward();
  else SetMultiReward();
  UpdateTimerText();
  char oldPrice[32];
  // Two decimals without a currency sign: 5 becomes "5.00". The current price goes through
  // shop::PriceText instead.
  std::snprintf(oldPrice, sizeof oldPrice, "%.2f", static_cast<double>(config_.oldPrice));
  oldPriceText_->set_text(oldPrice);
  priceText_->set_text(shop::PriceText(config_.GetPrice()));
}

void SpecialOfferSlotBase::SetOneReward() {
  oneReward_->SetActive(true);
  multiReward_->SetActive(false);
  cells_ = {oneReward_};
  FillCell(*oneReward_, config_.rewards.front(), true);
}

void SpecialOfferSlotBase::SetMultiReward() {
  oneReward_->SetActive(false);
  multiReward_->SetActive(true);
  cells_.clear();
  for (std::size_t i = 0; i < config_.rewards.size(); ++i) {
    // Even indices go to the first row: of five rewards, 0, 2 and 4 land in row one, 1 and 3 in
    // row two.
    engine::GameObject* cell = engine::Layouts::Instantiate("SpecialOfferRewardCell", i % 2 == 0 ? rowOne_.get() : rowTwo_.get());
    // Pushed even when null, so that cell i still stands for reward i; readers of cells_ must test
    // the entry.
    cells_.push_back(cell);
    if (cell) FillCell(*cell, config_.rewards[i], false);
  }
}

engine::Transform& SpecialOfferSlotBase::FlightStart(SpecialOfferRewardType kind) {
  if (cells_.size() > 1) {
    for (std::size_t i = 0; i < cells_.size() && i < config_.rewards.size(); ++i) {
      // The first match wins: if two rewards share the kind, both start from the earlier one's
      // cell.
      if (config_.rewards[i].rewardType == kind && cells_[i]) return cells_[i]->transform();
    }
  }
  return transform();
}

// Written when laid out and at a language change; it does not tick.
void SpecialOfferSlotBase::UpdateTimerText() {
  // At 22:30, with Get1AM giving 01:00 of the next day, 2 hours 30 minutes are left.
  const engine::TimeSpan left = core::TimeManager::Get1AM() - core::TimeManager::GetLocalTime();
  const bool russian = Localization::CurrentLanguage() == "Russian";
  // Russian puts the time on a line of its own; the other languages keep it after a space.
  timerText_->set_text(Localization::Translate("tkEndsIn") + (russian ? "\n<color=#F8FB1AFF>" : " <color=#F8FB1AFF>") +
                       offers::OfferTimerText::HoursAndMinutes(left, " ") + "</color>");
}

void SpecialOfferSlotBase::OnLanguageChange() {
  UpdateTimerText();
  for (std::size_t i = 0; i < cells_.size() && i < config_.rewards.size(); ++i) {
    // One cell means the big view, since the several-rewards layout holds either none or at least
    // two.
    if (cells_[i]) FillCell(*cells_[i], config_.rewards[i], cells_.size() == 1);
  }
}

}  // namespace ui
