/*
 * Runs a quest page without a countdown: QuestRows keeps the rows, and a tab's selection shows or
 * hides the page. SetTab links the two, SetQuests fills the rows, and later updates refresh the
 * rows and the tab's badge.
 */
#include "src/eventmodes/miner/MinerWeeklyQuests.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/Tab.h"

namespace eventmodes::miner {

void MinerWeeklyQuests::BindWidgets(engine::WidgetTable& t) {
  using P = MinerWeeklyQuests;
  t.Widget("content", &P::content_);
  t.Widget("content/questSlotsParent", &P::questSlotsParent_);
  t.Widget("content/title", &P::title_);
}

void MinerWeeklyQuests::SetTab(ui::Tab& tab) {
  tab_ = engine::Ref<ui::Tab>(tab);
  // Reads the bound title, so the widgets must be bound before a tab is handed over.
  tab.SetTerm(title_->term());
  engine::Ref<MinerWeeklyQuests> self(*this);
  // Subscriptions add up, so a tab is to be set once; the Ref makes a late event harmless after
  // the page is destroyed.
  tab.onTabSelected().Subscribe([self] {
    if (self) self->Show();
  });
  tab.onTabDeselected().Subscribe([self] {
    if (self) self->Hide();
  });
}

void MinerWeeklyQuests::SetQuests(const std::vector<events::QuestGameEventQuestData>& quests,
                                  std::function<void(int)> onClaim) {
  rows_.Set(*questSlotsParent_, quests, onClaim);
}

void MinerWeeklyQuests::UpdateQuests(const std::vector<events::QuestGameEventQuestData>& quests) {
  rows_.Update(quests);
}

void MinerWeeklyQuests::UpdateNotification(const std::vector<events::QuestGameEventQuestData>& quests) {
  QuestRows::UpdateNotification(tab_.get(), quests);
}

engine::Vector3 MinerWeeklyQuests::GetAnimationStartPoint(int row) const { return rows_.GetAnimationStartPoint(row); }

void MinerWeeklyQuests::Show() { content_->SetActive(true); }
void MinerWeeklyQuests::Hide() { content_->SetActive(false); }

}  // namespace eventmodes::miner
