#include "src/ui/offers/FirstPurchaseBonusReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/items/Reward.h"

namespace ui {

void FirstPurchaseBonusReward::BindWidgets(engine::WidgetTable& t) {
  t.Widget("gold", &FirstPurchaseBonusReward::gold_);
  t.Widget("crystals", &FirstPurchaseBonusReward::crystals_);
  t.Widget("ingots", &FirstPurchaseBonusReward::ingots_);
  t.Widget("chests", &FirstPurchaseBonusReward::chests_);
  t.Widget("rewardText", &FirstPurchaseBonusReward::rewardText_);
}

void FirstPurchaseBonusReward::SetReward(const items::Reward& reward) {
  gold_->SetActive(reward.rewardType == core::RewardType::gold);
  crystals_->SetActive(reward.rewardType == core::RewardType::crystals);
  ingots_->SetActive(reward.rewardType == core::RewardType::ingots);
  chests_->SetActive(reward.rewardType == core::RewardType::chest);
  rewardText_->set_text("<size=38>X</size>" + std::to_string(reward.count));
}

}  // namespace ui
