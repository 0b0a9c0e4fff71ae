#include "src/progression/quests/QuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/QuestController.h"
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
  t.Widget("progressBg", &QuestSlot::progressBg_);
  t.Widget("completeBg", &QuestSlot::completeBg_);
  t.Widget("emptyBg", &QuestSlot::emptyBg_);
  t.Widget("face", &QuestSlot::face_);
  t.Widget("face/icon", &QuestSlot::icon_);
  t.Widget("face/heroIcon", &QuestSlot::heroIcon_);
  t.Widget("face/description", &QuestSlot::description_);
  t.Widget("face/reward/value", &QuestSlot::reward_);
  t.Widget("progressBg/progressBack/progressBar", &QuestSlot::progressBar_);
  t.Widget("progressBg/progressBack/progressText", &QuestSlot::progressText_);
  t.Widget("completeBg/getRewardButton/label", &QuestSlot::getRewardText_);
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
    progressText_->set_text(std::to_string(quest.progress) + "/" + std::to_string(quest.maxProgress));
    SetIcon(quest);
    progressBar_->set_fillAmount(quest.maxProgress > 0 ? static_cast<float>(quest.progress) / quest.maxProgress : 0.0f);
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
  getRewardText_->set_text(engine::Localization::Translate("tkGetReward") + ":");
}

void QuestSlot::ShowState(State state) {
  progressBg_->SetActive(state == State::progress);
  completeBg_->SetActive(state == State::complete);
  emptyBg_->SetActive(state == State::empty);
  face_->SetActive(state != State::empty);
}

void QuestSlot::SetIcon(const QuestData& quest) {
  const bool hero = GetQuestGroup(quest.questType) == QuestGroup::hero;
  icon_->set_sprite(questConfig_->icon);
  icon_->gameObject().SetActive(!hero);
  heroIcon_->gameObject().SetActive(hero);
  if (hero) heroIcon_->set_sprite(QuestHeroIcon(quest.heroName));
}

void QuestSlot::OnGetRewardClick() {
  // Paid only for a claim the quests accepted, so a second tap pays nothing.
  if (!QuestController::CollectQuestReward(num_)) return;
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + Reward(quest_));
  ShowState(State::empty);
  if (quest_.isSpecial) core::GlobalEventManager::Get().GetEvent<OnSpetialQuestRewardCollectEvent>().Publish(num_);
}

}  // namespace progression
