/*
 * Shows one season quest and handles its two buttons, the reward claim and the jump to a map.
 * SetQuestData only stores copies of the quest and its configuration; UpdateQuest must follow to
 * put them on screen. The copied quest decides what is drawn and where the map button leads, while
 * progress and rewards are settled by QuestController and Tokens. A slot with no quest ignores
 * refreshes, language changes and map clicks.
 */
#include "src/progression/quests/SeasonQuestSlot.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/progression/BattlePass.h"
#include "src/progression/QuestController.h"
#include "src/progression/WorldsData.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/quests/QuestDescription.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/shop/Tokens.h"

namespace progression {
namespace {

// The quest's world equal to the unlocked one, else the highest below it, else world 0.
int PickWorld(const std::vector<int>& questLevels, int unlocked) {
  // With levels 1, 4 and 6 and world 5 unlocked, pick goes from 0 to 1 to 4, and 6 is passed over
  // as still locked, so the result is 4. The levels may come in any order, because the whole list
  // is scanned unless an exact match ends it.
  int pick = 0;
  for (const int level : questLevels) {
    if (level == unlocked) return level;
    if (level < unlocked && level >= pick) pick = level;
  }
  return pick;
}

void SelectSeasonQuest(int world, run::GameModeType mode) {
  core::GlobalEventManager::Get().GetEvent<OnQuestSelectEvent>().Publish({world, mode});
}

}  // namespace

void SeasonQuestSlot::BindWidgets(engine::WidgetTable& t) {
  BindCard(t);
  t.Widget("completeBg/getRewardButton", &SeasonQuestSlot::getRewardButton_);
  t.Widget("battlePassPanel", &SeasonQuestSlot::battlePassPanel_);
  t.Click("completeBg/getRewardButton", &SeasonQuestSlot::OnGetRewardClick);
  t.Widget("progressBg/selectMapButton", &SeasonQuestSlot::selectMapButton_);
  t.Click("progressBg/selectMapButton", &SeasonQuestSlot::OnSlectMapClick);
}

void SeasonQuestSlot::SetQuestData(const SeasonQuestData& quest, const SeasonQuestConfig& config) {
  quest_ = quest;
  config_ = config;
  hasQuest_ = true;
}

void SeasonQuestSlot::UpdateQuest() {
  if (!hasQuest_) return;
  // The tier indexes the configuration's tiers: with three of them, 0 to 2 can be shown and 3
  // hides the slot. The check also guards the lookup of the target further down.
  if (quest_.tier < 0 || quest_.tier >= static_cast<int>(config_.tiers.size())) {
    gameObject().SetActive(false);
    return;
  }
  // The lock covers a premium quest only while the pass is inactive.
  battlePassPanel_->SetActive(quest_.isBattlePass && !BattlePass::IsBattlePassActive());
  selectMapButton_->set_interactable(true);
  reward_->set_text(std::to_string(backend::ABTestManager::state().seasonQuestReward));
  ShowIcon(config_.icon, quest_.questType == SeasonQuestType::HeroPowerUp, quest_.heroName);
  UpdateLanguage();
  if (!quest_.isComplete) {
    ShowState(State::progress);
    ShowProgress(quest_.progress, config_.tiers[static_cast<std::size_t>(quest_.tier)].maxProgress);
    return;
  }
  // A finished tier comes first in the list.
  transform().SetAsFirstSibling();
  // A finished quest offers its claim until it is collected, then shows the empty state.
  ShowState(quest_.isCollected ? State::empty : State::complete);
}

void SeasonQuestSlot::UpdateLanguage() {
  if (!hasQuest_ || config_.description.empty()) return;
  description_->set_text(SeasonQuestDescription(quest_, config_));
  ShowClaimLabel();
}

void SeasonQuestSlot::SetAsBlank() {
  // Clearing the flag makes UpdateQuest, UpdateLanguage and OnSlectMapClick return early, so the
  // state set below is not drawn over.
  hasQuest_ = false;
  ShowState(State::empty);
  battlePassPanel_->SetActive(false);
  getRewardButton_->gameObject().SetActive(false);
  selectMapButton_->gameObject().SetActive(false);
}

void SeasonQuestSlot::UnlocBattlePassQuests() {
  if (quest_.isBattlePass) battlePassPanel_->SetActive(false);
}

void SeasonQuestSlot::OnGetRewardClick() {
  // Paid only for a claim the quests accepted, so a second tap pays nothing.
  if (!QuestController::SetFinish(quest_.ID)) return;
  ShowState(State::empty);
  getRewardButton_->set_interactable(false);
  selectMapButton_->set_interactable(false);
  const int tokens = backend::ABTestManager::state().seasonQuestReward;
  // The balance is saved before the animation starts, so the tokens are kept even when there is no
  // top bar to fly them to. With 20 tokens and a reward of 5, 25 is stored.
  shop::Tokens::SaveSimpleTokens(shop::Tokens::GetSimpleTokens() + tokens);
  // The pass turns them into tiers once they have flown into its bar.
  if (BattlePassPanelTop* top = BattlePassPanelTop::Get()) top->PlayNewTokensAnimation(tokens, transform().position());
  core::GlobalEventManager::Get().GetEvent<OnQuestRewardCollectedEvent>().Publish();
}

void SeasonQuestSlot::OnSlectMapClick() {
  if (!hasQuest_) return;
  // The map button stays clickable under the lock, so the pass is checked here as well.
  if (quest_.isBattlePass && !BattlePass::IsBattlePassActive()) return;
  switch (quest_.questType) {
    case SeasonQuestType::FinishHardmodeMap:
      // The hardmode world number must have reached the quest's map: map 3 opens at 3 or above,
      // and below that the click does nothing. FinishMap applies the same rule to the normal world
      // number.
      if (core::WorldsData::GetHardmodeMapNumber() >= quest_.mapNum) SelectSeasonQuest(quest_.mapNum, run::GameModeType::hard);
      return;
    case SeasonQuestType::FinishMap:
      if (core::WorldsData::GetWorldNumber() >= quest_.mapNum) SelectSeasonQuest(quest_.mapNum, run::GameModeType::adventure);
      return;
    default:
      break;
  }
  // A hero quest first announces its hero, or null when there is no roster, and then still selects
  // a world below.
  if (config_.type == SeasonQuestType::HeroPowerUp) {
    const heroes::HeroesController* roster = heroes::HeroesController::Get();
    core::GlobalEventManager::Get().GetEvent<heroes::OnHeroQuestSlotClickEvent>().Publish(
        roster ? roster->GetHeroDataByName(quest_.heroName) : nullptr);
  }
  SelectSeasonQuest(PickWorld(config_.questLevels, core::WorldsData::GetWorldNumber()), run::GameModeType::adventure);
}

}  // namespace progression
