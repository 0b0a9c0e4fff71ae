#include "src/heroes/talents/TalentsPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/account/AccountLevel.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/shop/Gold.h"

namespace heroes {

void TalentsPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("price", &TalentsPanel::price_);
  t.Widget("price/priceText", &TalentsPanel::priceText_);
  t.Widget("notEnoughLevelText", &TalentsPanel::notEnoughLevelText_);
  t.Click("buyButton", &TalentsPanel::BuyTalent);
}

TalentsPanel* TalentsPanel::Get() { return engine::Singleton<TalentsPanel>::Get(); }

void TalentsPanel::Awake() {
  // A stored index past the table counts as its last price.
  curCostIndex_ = std::clamp(engine::DeviceSettings::GetInt(kCostIndexKey), 0, static_cast<int>(kCostTable.size()) - 1);
  UpdateUI();
}

int TalentsPanel::price() const { return kCostTable[static_cast<std::size_t>(curCostIndex_)]; }

bool TalentsPanel::CanBuyTalent() const {
  const TalantController* store = TalantController::Get();
  if (!store || curentTalent_) return false;
  return shop::Gold::GetCurrentGold() >= price() && backend::AccountLevel::GetCurLevel() + 1 >= store->GetAppliedTalentsCount();
}

// Draws among the talents with a level left to learn, so a draw never passes a talent's last level
// nor hands out a scheme or tome before a run opens it.
void TalentsPanel::BuyTalent() {
  if (!CanBuyTalent()) return;
  std::vector<const core::TalantDefinition*> open;
  for (const core::TalantDefinition& talant : TalantController::Get()->talantMap().talants) {
    if (KindOfTalant(talant.name) == TalantKind::talent && TalantController::GetTalantValue(talant.name) < talant.maxCount) {
      open.push_back(&talant);
    }
  }
  if (open.empty()) return;
  curentTalent_ = open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
  core::GlobalEventManager::Get().GetEvent<core::TalentChooseEvent>().Publish(curentTalent_);
  const int paid = price();
  if (shop::Gold* gold = shop::Gold::Get()) {
    gold->ReduceGold(paid);
  } else {
    shop::Gold::SetCurrentGold(shop::Gold::GetCurrentGold() - paid);
  }
  curCostIndex_ = std::min(curCostIndex_ + 1, static_cast<int>(kCostTable.size()) - 1);
  engine::DeviceSettings::SetInt(kCostIndexKey, curCostIndex_);
  UpdateUI();
}

void TalentsPanel::ApplyTalent() {
  if (!curentTalent_) return;
  const core::TalantDefinition& talant = *curentTalent_;
  curentTalent_ = nullptr;
  TalantController::SetTalantValue(talant.name, TalantController::GetTalantValue(talant.name) + 1);
  if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant.perk)) perk->TalantApply();
  if (TalantController* store = TalantController::Get()) store->UpdateTalants();
  UpdateUI();
}

void TalentsPanel::UpdateUI() {
  if (priceText_) priceText_->set_text(std::to_string(price()));
  const TalantController* store = TalantController::Get();
  const bool lowLevel = store && backend::AccountLevel::GetCurLevel() + 1 < store->GetAppliedTalentsCount();
  if (notEnoughLevelText_) notEnoughLevelText_->SetActive(lowLevel);
  if (price_) price_->SetActive(!lowLevel);
}

}  // namespace heroes
