/*
 * Fills a list of reward views, creating them from a layout as needed, and gives the points their
 * rewards fly from. The caller owns the Views list and passes the same one to ShowRewards and
 * later to Points.
 */
#include "src/ui/offers/FirstPurchaseBonusReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Layouts.h"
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

void FirstPurchaseBonusReward::ShowRewards(engine::Transform* content, const std::vector<items::Reward>& rewards,
                                           Views& views) {
  // Views from an earlier call are reused, so with 2 views and 3 rewards only one more is made.
  while (views.size() < rewards.size()) {
    engine::GameObject* made = engine::Layouts::Instantiate("FirstPurchaseBonusReward", content);
    FirstPurchaseBonusReward* view = made ? made->GetComponent<FirstPurchaseBonusReward>() : nullptr;
    // Without this exit a layout that cannot be made would keep the loop running forever, as the
    // list would not grow.
    if (!view) break;
    views.emplace_back(view);
  }
  for (std::size_t i = 0; i < views.size() && i < rewards.size(); ++i) {
    if (views[i]) views[i]->SetReward(rewards[i]);
  }
}

std::vector<engine::Ref<engine::Transform>> FirstPurchaseBonusReward::Points(const Views& views) {
  // A view that is gone leaves a null point in its place, so point i still belongs to reward i.
  std::vector<engine::Ref<engine::Transform>> points;
  for (const engine::Ref<FirstPurchaseBonusReward>& view : views)
    points.emplace_back(view ? &view->transform() : nullptr);
  return points;
}

void FirstPurchaseBonusReward::SetReward(const items::Reward& reward) {
  // The comparisons are made for every picture on each call, so a reused view drops the picture of
  // its former reward.
  gold_->SetActive(reward.rewardType == core::RewardType::gold);
  crystals_->SetActive(reward.rewardType == core::RewardType::crystals);
  ingots_->SetActive(reward.rewardType == core::RewardType::ingots);
  chests_->SetActive(reward.rewardType == core::RewardType::chest);
  rewardText_->set_text("<size=38>X</size>" + std::to_string(reward.count));
}

}  // namespace ui
