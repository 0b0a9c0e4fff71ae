/*
 * Runs a quest page whose rows are kept by QuestRows and whose visibility follows the selection of
 * a tab. SetTab connects the page to its tab, SetQuests fills the rows with their claim handler,
 * and the update calls then refresh rows, countdown and badge.
 */
#include "src/eventmodes/miner/MinerQuests.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/ui/widgets/Tab.h"

namespace eventmodes::miner {

void MinerQuests::BindWidgets(engine::WidgetTable& t) {
  using P = MinerQuests;
  t.Widget("content", &P::content_);
  t.Widget("content/questSlotsParent", &P::questSlotsParent_);
  t.Widget("content/timer", &P::timer_);
}

// Each call adds two subscriptions and removes none, so a tab should be handed over once. The
// handlers hold the page by Ref and do nothing after it is gone.
void MinerQuests::SetTab(ui::Tab& tab) {
  tab_ = engine::Ref<ui::Tab>(tab);
  engine::Ref<MinerQuests> self(*this);
  tab.onTabSelected().Subscribe([self] {
    if (self) self->Show();
  });
  tab.onTabDeselected().Subscribe([self] {
    if (self) self->Hide();
  });
}

void MinerQuests::SetQuests(const std::vector<events::QuestGameEventQuestData>& quests,
                            std::function<void(int)> onClaim) {
  rows_.Set(*questSlotsParent_, quests, onClaim);
}

void MinerQuests::UpdateQuests(const std::vector<events::QuestGameEventQuestData>& quests) { rows_.Update(quests); }

void MinerQuests::UpdateTimer(engine::TimeSpan remaining) {
  core::TimeStringFormat format = core::TimeStringFormat::S;
  if (remaining.Hours() >= 1) {
    format = core::TimeStringFormat::HM;
  } else if (remaining.Minutes() >= 1) {
    format = core::TimeStringFormat::MS;
  }
  // Counts in the smallest unit shown: 2:05:40 gives 125 minutes, so the text stays for up to a
  // minute, while 5:40 gives 340 seconds.
  const double seconds = format == core::TimeStringFormat::HM ? remaining.TotalMinutes() : remaining.TotalSeconds();
  const long long units = static_cast<long long>(std::floor(seconds));
  // The format is compared too, because 1:00:00 and 0:01:00 both give 60 units.
  if (static_cast<int>(format) == shownFormat_ && units == shownUnits_) return;
  shownFormat_ = static_cast<int>(format);
  shownUnits_ = units;
  std::string text = engine::Localization::Translate("tkRefreshesIn");
  // The placeholder is dropped because the coloured time is appended after the text.
  engine::Localization::ReplaceAll(text, "[N]", "");
  timer_->set_text(text + core::TimeManager::GetTimeRemainTextColor(remaining, kTimerColor, format));
}

void MinerQuests::UpdateNotification(const std::vector<events::QuestGameEventQuestData>& quests) {
  QuestRows::UpdateNotification(tab_.get(), quests);
}

engine::Vector3 MinerQuests::GetAnimationStartPoint(int row) const { return rows_.GetAnimationStartPoint(row); }

void MinerQuests::Show() { content_->SetActive(true); }
void MinerQuests::Hide() { content_->SetActive(false); }

}  // namespace eventmodes::miner
