#include "src/progression/quests/QuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/QuestController.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestDescription.h"
#include "src/progression/quests/QuestGroup.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/shop/Tokens.h"

namespace progression {
namespace {

int Reward(const QuestData& quest) {
  const auto& ab = backend::ABTestManager::state();
  return quest.isSpecial ? ab.specialQuestReward : ab.questReward;
}

}  // namespace

void QuestSlot::BindWidgets(engine::WidgetTable& t) {
  BindCard(t);
  t.Click("completeBg/getRewardButton", &QuestSlot::OnGetRewardClick);
}

void QuestSlot::UpdateQuest(const QuestData& quest, const QuestsConfig& config) {
  quest_ = quest;
  questConfig_ = quest.isEmpty ? nullptr : config.Find(quest.questType);
  if (!quest.isEmpty && !questConfig_) {
    engine::Log::Error("Quest slot: no definition of the quest type " + std::to_string(static_cast<int>(quest.questType)));
  }
  if (!questConfig_) {
    ShowState(State::empty);
    return;
  }
  UpdateLanguage();
  reward_->set_text(std::to_string(Reward(quest)));
  if (!quest.isComplete) {
    ShowState(State::progress);
    ShowProgress(quest.progress, quest.maxProgress);
    SetIcon(quest);
    return;
  }
  if (quest.isCollected) {
    ShowState(State::empty);
    return;
  }
  SetIcon(quest);
  ShowState(State::complete);
}

void QuestSlot::UpdateLanguage() {
  if (!questConfig_) return;
  description_->set_text(QuestDescription(quest_, *questConfig_));
  ShowClaimLabel();
}

void QuestSlot::SetIcon(const QuestData& quest) {
  ShowIcon(questConfig_->icon, GetQuestGroup(quest.questType) == QuestGroup::hero, quest.heroName);
}

void QuestSlot::OnGetRewardClick() {
  // Paid only for a claim the quests accepted, so a second tap pays nothing.
  if (!QuestController::CollectQuestReward(num_)) return;
  const int tokens = Reward(quest_);
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + tokens);
  // The pass turns them into tiers once they have flown into its bar.
  if (BattlePassPanelTop* top = BattlePassPanelTop::Get()) top->PlayNewTokensAnimation(tokens, transform().position());
  ShowState(State::empty);
  if (quest_.isSpecial) core::GlobalEventManager::Get().GetEvent<OnSpetialQuestRewardCollectEvent>().Publish(num_);
}

}  // namespace progression
