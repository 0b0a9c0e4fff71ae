/*
 * Shows one quest of the list and handles its two taps, claim and go to map. UpdateQuest copies
 * the quest into quest_ and keeps its definition in questConfig_; the language refresh and the map
 * tap work from this pair without asking the list again. A null questConfig_ means there is
 * nothing to show, and both return early on it. The claim goes to QuestController by slot number,
 * so num_ must belong to the quest last given to UpdateQuest. Going to a map is only published as
 * events; no screen is opened here.
 */
#include "src/progression/quests/QuestSlot.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/events/GameEventsWindowEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/modes/expedition/ExpeditionController.h"
#include "src/modes/trials/TrialsModeController.h"
#include "src/progression/WorldsData.h"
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

// Read from the A/B state at each call, once for the label and again for the payout.
int Reward(const QuestData& quest) {
  const auto& ab = backend::ABTestManager::state();
  return quest.isSpecial ? ab.specialQuestReward : ab.questReward;
}

// Hard-mode and map-completion quests have no map to go to, so their slots show no button.
bool LeadsToMap(QuestGroup group) { return group != QuestGroup::hard && group != QuestGroup::unknown; }

void SelectQuest(int world, run::GameModeType mode) {
  core::GlobalEventManager::Get().GetEvent<OnQuestSelectEvent>().Publish({world, mode});
}

}  // namespace

void QuestSlot::BindWidgets(engine::WidgetTable& t) {
  BindCard(t);
  t.Click("completeBg/getRewardButton", &QuestSlot::OnGetRewardClick);
  t.Widget("progressBg/selectMapButton", &QuestSlot::selectMapButton_);
  t.Click("progressBg/selectMapButton", &QuestSlot::OnSlectMapClick);
}

void QuestSlot::UpdateQuest(const QuestData& quest, const QuestsConfig& config) {
  quest_ = quest;
  // Only a pointer is kept, so the definition has to outlive its use by this slot.
  questConfig_ = quest.isEmpty ? nullptr : config.Find(quest.questType);
  if (!quest.isEmpty && !questConfig_) {
    engine::Log::Error("Quest slot: no definition of the quest type " + std::to_string(static_cast<int>(quest.questType)));
  }
  if (!questConfig_) {
    ShowState(State::empty);
    return;
  }
  // Needs quest_ and questConfig_ already set, as it builds the texts from them.
  UpdateLanguage();
  reward_->set_text(std::to_string(Reward(quest)));
  if (!quest.isComplete) {
    ShowState(State::progress);
    selectMapButton_->SetActive(LeadsToMap(GetQuestGroup(quest.questType)));
    ShowProgress(quest.progress, quest.maxProgress);
    SetIcon(quest);
    return;
  }
  // Tested only for a complete quest: complete and not collected offers the claim, complete and
  // collected looks like an empty slot.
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

// Dereferences questConfig_, so it may be called only after the null check in UpdateQuest.
void QuestSlot::SetIcon(const QuestData& quest) {
  ShowIcon(questConfig_->icon, GetQuestGroup(quest.questType) == QuestGroup::hero, quest.heroName);
}

void QuestSlot::OnGetRewardClick() {
  // Paid only for a claim the quests accepted, so a second tap pays nothing.
  if (!QuestController::CollectQuestReward(num_)) return;
  const int tokens = Reward(quest_);
  // Adds to the stored balance: 50 tokens held and a reward of 20 save 70.
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + tokens);
  // The pass turns them into tiers once they have flown into its bar.
  if (BattlePassPanelTop* top = BattlePassPanelTop::Get()) top->PlayNewTokensAnimation(tokens, transform().position());
  // The card is emptied here directly, without waiting for another UpdateQuest.
  ShowState(State::empty);
  if (quest_.isSpecial) core::GlobalEventManager::Get().GetEvent<OnSpetialQuestRewardCollectEvent>().Publish(num_);
}

// Each mode's condition is tested before anything is published, so a refused tap sends no event at
// all.
void QuestSlot::OnSlectMapClick() {
  if (!questConfig_) return;
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  switch (GetQuestGroup(quest_.questType)) {
    case QuestGroup::hero: {
      const heroes::HeroesController* roster = heroes::HeroesController::Get();
      // The payload is null when there is no roster or the lookup finds no hero, so listeners must
      // accept null.
      bus.GetEvent<heroes::OnHeroQuestSlotClickEvent>().Publish(roster ? roster->GetHeroDataByName(quest_.heroName)
                                                                        : nullptr);
      // A hero quest leads to the world number WorldsData gives at the tap, not to the quest's own
      // mapNum.
      SelectQuest(core::WorldsData::GetWorldNumber(), run::GameModeType::adventure);
      return;
    }
    case QuestGroup::adventure: SelectQuest(quest_.mapNum, run::GameModeType::adventure); return;
    case QuestGroup::expedition:
      if (!modes::ExpeditionController::isUnlock()) return;
      SelectQuest(quest_.mapNum, run::GameModeType::expedition);
      bus.GetEvent<events::OnGameEventsButtonClickEvent>().Publish();
      return;
    case QuestGroup::trials: {
      const modes::TrialsModeController* trials = modes::TrialsModeController::Get();
      if (!trials || !trials->IsUnlocked()) return;
      SelectQuest(quest_.mapNum, run::GameModeType::trials);
      bus.GetEvent<events::OnGameEventsButtonClickEvent>().Publish();
      return;
    }
    case QuestGroup::timeMode: {
      const auto challenge = events::GameEventsManager::Get().GetHeroicChallengeEventData();
      if (!challenge) return;
      SelectQuest(quest_.mapNum, run::GameModeType::time);
      // Carries the challenge itself, where expedition and trials publish an event without
      // payload.
      bus.GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(challenge);
      return;
    }
    // These groups have their map button hidden by UpdateQuest; the cases keep the switch
    // complete.
    case QuestGroup::hard:
    case QuestGroup::unknown: return;
  }
}

}  // namespace progression
