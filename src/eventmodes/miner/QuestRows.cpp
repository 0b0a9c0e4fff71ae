/*
 * Builds and refreshes the quest rows for a daily or weekly tab. Set creates the rows and ends
 * with Update, which can then be called alone as long as the quests keep their order. Rows and
 * quests are matched by index in slots_, while the order on screen is changed separately through
 * the sibling order. Claimable means full but not yet complete, both for the claim buttons and for
 * the tab's badge.
 */
#include "src/eventmodes/miner/QuestRows.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Layouts.h"
#include "src/eventmodes/miner/QuestSlot.h"
#include "src/ui/widgets/Tab.h"

namespace eventmodes::miner {

int QuestRows::RewardOf(const events::QuestGameEventQuestData& quest) const {
  if (weekly_) return quest.ConfigPoints();
  // A daily quest without a config shows a reward of 0.
  return quest.config ? quest.config->points : 0;
}

void QuestRows::Set(engine::Transform& parent, const std::vector<events::QuestGameEventQuestData>& quests,
                    const std::function<void(int)>& onClaim) {
  for (const engine::Ref<QuestSlot>& row : slots_) {
    if (row) engine::Destroy(row->gameObject());
  }
  slots_.clear();
  for (std::size_t i = 0; i < quests.size(); ++i) {
    const events::QuestGameEventQuestData& quest = quests[i];
    engine::GameObject* made = engine::Layouts::Instantiate(QuestSlot::kLayout, &parent);
    QuestSlot* row = made ? made->GetComponent<QuestSlot>() : nullptr;
    if (!row) {
      engine::Log::Error(std::string("QuestRows: no ") + QuestSlot::kLayout + " layout with its row");
      // The rows built so far stay in slots_ with matching indexes, but the closing Update is not
      // reached.
      return;
    }
    // The number is the quest's index and stays the same when Update moves the row on screen.
    row->number = static_cast<int>(i);
    row->onQuestClaimClick = onClaim;
    row->SetReward(RewardOf(quest));
    row->SetDescription(quest.GetQuestDescription());
    row->HideClaimButton();
    row->HideStartButton();
    const int target = quest.ConfigValue();
    if (quest.isComplete) {
      row->SetProgress(target, target);
    } else {
      // This first choice of button is provisional: Update below sets it again from
      // IsExperienceFull().
      const bool full = weekly_ ? quest.value >= target : quest.value == target;
      if (full) {
        row->ShowClaimButton();
      } else {
        row->ShowStartButton();
      }
      row->SetProgress(quest.value, target);
    }
    slots_.emplace_back(*row);
  }
  Update(quests);
}

void QuestRows::Update(const std::vector<events::QuestGameEventQuestData>& quests) {
  // The shorter length bounds the loop, as slots_ holds fewer rows than quests after a failed
  // build.
  const std::size_t n = std::min(slots_.size(), quests.size());
  for (std::size_t i = 0; i < n; ++i) {
    QuestSlot* row = slots_[i].get();
    if (!row) continue;
    const events::QuestGameEventQuestData& quest = quests[i];
    if (weekly_) row->SetReward(quest.ConfigPoints());
    const int target = quest.ConfigValue();
    if (quest.isComplete) {
      row->HideClaimButton();
      row->HideStartButton();
      row->SetProgress(target, target);
      // Rows move while the loop runs, so claimed rows keep their order and claimable ones end up
      // reversed. With 0 and 3 claimable, 1 in progress and 2 claimed, the screen order becomes 3,
      // 0, 1, 2.
      row->transform().SetAsLastSibling();
    } else if (quest.IsExperienceFull()) {
      row->HideStartButton();
      row->ShowClaimButton();
      // A full daily row shows the configured value, a weekly one its real count. With a value of
      // 12 and a target of 10, the daily row reads 10 and the weekly row 12.
      const int shown = weekly_ || !quest.config ? quest.value : quest.config->value;
      row->SetProgress(shown, target);
      row->transform().SetAsFirstSibling();
    } else {
      row->HideClaimButton();
      row->ShowStartButton();
      row->SetProgress(quest.value, target);
    }
  }
}

void QuestRows::UpdateNotification(ui::Tab* tab, const std::vector<events::QuestGameEventQuestData>& quests) {
  if (!tab) return;
  int claimable = 0;
  for (const events::QuestGameEventQuestData& quest : quests) {
    // The same test as the claim branch in Update, so the badge agrees with the claim buttons.
    if (!quest.isComplete && quest.IsExperienceFull()) ++claimable;
  }
  if (claimable >= 1) {
    tab->SetNotificationText(std::to_string(claimable));
    tab->ShowNotification();
  } else {
    tab->HideNotification();
  }
}

engine::Vector3 QuestRows::GetAnimationStartPoint(int row) const {
  // The range is tested before the cast and the lookup; a row whose Ref is empty counts as not
  // existing.
  if (row < 0 || row >= static_cast<int>(slots_.size()) || !slots_[static_cast<std::size_t>(row)]) {
    engine::Log::Error("QuestRows: no quest row " + std::to_string(row));
    return {};
  }
  return slots_[static_cast<std::size_t>(row)]->GetAnimationPoint();
}

}  // namespace eventmodes::miner
