/*
 * Gathers the quests that moved in the run into one list of rows, sorts them by progress and
 * spreads them over pages made from a layout. ShowQuests does this in one pass: collect, count the
 * completed, sort, fill the slots, set the arrows, then empty the trackers' update lists. From
 * then on curPage_ is the state the arrow clicks change; they slide the strip of pages by one
 * viewport width and have RefreshTexts redraw the page number and hide the other pages.
 */
#include "src/progression/endofrun/StatisticPanelQuests.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/EventQuestsTracker.h"
#include "src/events/GameEventQuestsTracker.h"
#include "src/events/QuestGameEventQuestData.h"
#include "src/progression/QuestController.h"
#include "src/progression/endofrun/QuestProgressData.h"
#include "src/progression/endofrun/QuestsPage.h"
#include "src/progression/endofrun/StatisticPanelQuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/progression/quests/SeasonQuestData.h"
#include "src/progression/quests/SeasonQuestsConfig.h"
#include "src/ui/widgets/SButton.h"

namespace progression {

void StatisticPanelQuests::BindWidgets(engine::WidgetTable& t) {
  t.Widget("viewport/pages", &StatisticPanelQuests::rectTransformPages_);
  t.Widget("pagesText", &StatisticPanelQuests::pagesText_);
  t.Widget("comleteQuestsText", &StatisticPanelQuests::comleteQuestsText_);
  t.Widget("nextButton", &StatisticPanelQuests::nextButton_);
  t.Widget("prevButton", &StatisticPanelQuests::prevButton_);
  t.Click("nextButton", &StatisticPanelQuests::OnNextClick);
  t.Click("prevButton", &StatisticPanelQuests::OnPrevClick);
}

// Both arrows stay hidden until ShowQuests knows how many pages there are.
void StatisticPanelQuests::Awake() {
  nextButton_->gameObject().SetActive(false);
  prevButton_->gameObject().SetActive(false);
}

void StatisticPanelQuests::SaveUpdatedQuests() {
  QuestController::SaveUpdatedSeasonQuestsData();
  QuestController::SaveUpdatedQuestsData();
}

int StatisticPanelQuests::ShowQuests() {
  // A table given through set_questsConfig wins over the shared one.
  const QuestsConfig& config = questsConfig_ ? *questsConfig_ : QuestsConfig::Get();
  const std::vector<QuestData>& quests = QuestController::questData();
  std::vector<QuestProgressData> rows;
  for (const int slot : QuestController::GetUpdatedQuests()) {
    const QuestData& quest = quests[static_cast<std::size_t>(slot)];
    // A row names its source by one key: a slot number here, a season ID or an event quest pointer
    // below, with -1 for the numbers that don't apply. The fill loop chooses the slot's update
    // method by that key.
    rows.push_back({quest.progress, quest.maxProgress, quest.isComplete, slot, -1});
  }
  const std::vector<SeasonQuestData>& seasonQuests = QuestController::seasonQuestData();
  const SeasonQuestsConfig* seasonConfig = QuestController::seasonQuestsConfigs();
  for (const int id : QuestController::GetUpdatedSeasonQuests()) {
    const auto quest = std::find_if(seasonQuests.begin(), seasonQuests.end(), [id](const SeasonQuestData& q) { return q.ID == id; });
    // A season quest's target belongs to its tier, so the row takes the maximum from the tier the
    // quest is on.
    const SeasonQuestConfig& definition = *seasonConfig->GetConfig(id);
    rows.push_back({quest->progress, definition.tiers[static_cast<std::size_t>(quest->tier)].maxProgress,
                    quest->isComplete, -1, id});
  }
  // The row keeps a pointer to the quest, not a copy, so the quest must outlive the filling of the
  // slots. A quest counts as complete by its own flag or by full experience.
  const auto addEventQuest = [&rows](const events::QuestGameEventQuestData& quest, int startValue) {
    rows.push_back({quest.value, quest.ConfigValue(), quest.isComplete || quest.IsExperienceFull(), -1, -1, &quest, startValue});
  };
  const events::UpdatedEventQuests& eventQuests = events::GameEventQuestsTracker::GetUpdatedQuests();
  if (eventQuests.data && !eventQuests.empty()) {
    for (const events::UpdatedEventQuests::Entry& entry : eventQuests.quests) {
      // An entry whose number has no quest in the event's data is left out.
      if (entry.questNumber < 0 || entry.questNumber >= static_cast<int>(eventQuests.data->quests.size())) continue;
      addEventQuest(eventQuests.data->quests[static_cast<std::size_t>(entry.questNumber)], entry.startValue);
    }
  } else {
    // The miner board's quests show when the quests event moved none.
    for (const auto& [quest, startValue] : eventmodes::miner::EventQuestsTracker::GetUpdatedQuests().quests) {
      if (quest) addEventQuest(*quest, startValue);
    }
  }
  // This count and pages_ only grow, so a second call on the same panel would add to the results
  // of the first.
  for (const QuestProgressData& row : rows) completeQuests_ += row.isComplete ? 1 : 0;
  // A target of zero gives 0, which avoids a division by zero and puts the row among the least
  // advanced.
  const auto fraction = [](const QuestProgressData& row) {
    return row.maxProgress > 0 ? static_cast<float>(row.progress) / static_cast<float>(row.maxProgress) : 0.0f;
  };
  // Sorts by share done, not by raw value: 9 of 10 (0.9) comes before 45 of 60 (0.75). At equal
  // shares completed rows lead, and rows still equal keep the order they were gathered in, as the
  // sort is stable.
  std::stable_sort(rows.begin(), rows.end(), [&](const QuestProgressData& a, const QuestProgressData& b) {
    if (fraction(a) != fraction(b)) return fraction(a) > fraction(b);
    return a.isComplete && !b.isComplete;
  });
  QuestsPage* page = nullptr;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A new page starts whenever the index wraps to 0: with three slots, rows 0, 3 and 6 each open
    // one.
    const int inPage = static_cast<int>(r % QuestsPage::kSlots);
    if (inPage == 0) {
      engine::GameObject* made = engine::Layouts::Instantiate("QuestsPage", rectTransformPages_.get());
      page = made ? made->GetComponent<QuestsPage>() : nullptr;
      // Without a page the remaining rows are dropped; pages already made stay, and page is null,
      // so the hiding of spare slots below is skipped.
      if (!page) break;
      pages_.emplace_back(page);
    }
    StatisticPanelQuestSlot& slot = page->Slot(inPage);
    // Activated before the update, because the update may hide the slot again. Such a quest still
    // uses up its place on the page.
    slot.gameObject().SetActive(true);
    const QuestProgressData& row = rows[r];
    if (row.questSlot >= 0) {
      slot.UpdateQuest(row.questSlot, quests[static_cast<std::size_t>(row.questSlot)], config);
    } else if (row.eventQuest) {
      slot.UpdateEventQuest(*row.eventQuest, row.eventStartValue);
    } else {
      const auto quest = std::find_if(seasonQuests.begin(), seasonQuests.end(),
                                      [&row](const SeasonQuestData& q) { return q.ID == row.seasonQuestID; });
      slot.UpdateSeasonQuest(*quest, *seasonConfig->GetConfig(row.seasonQuestID));
    }
  }
  if (page) {
    // Hides the unused slots of the last page: 7 rows leave a remainder of 1, so slots 1 and 2 go;
    // 6 rows leave 0, a full page, and nothing is hidden.
    for (int i = static_cast<int>(rows.size() % QuestsPage::kSlots); i != 0 && i < QuestsPage::kSlots; ++i) {
      page->Slot(i).gameObject().SetActive(false);
    }
  }
  nextButton_->gameObject().SetActive(pages_.size() > 1);
  prevButton_->gameObject().SetActive(false);
  comleteQuestsText_->gameObject().SetActive(!pages_.empty());
  pagesText_->gameObject().SetActive(!pages_.empty());
  RefreshTexts();
  // The lists are emptied last, after the slots have been filled from the event rows' pointers and
  // the start values, and also when no page was made.
  QuestController::ResetUpdatedSeasonQuests();
  QuestController::ResetUpdatedQuests();
  events::GameEventQuestsTracker::ResetUpdatedQuests();
  eventmodes::miner::EventQuestsTracker::ResetUpdatedQuests();
  return static_cast<int>(pages_.size());
}

void StatisticPanelQuests::RefreshTexts() {
  // The pages beside the viewport are not clipped, so only the current one is drawn.
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    if (auto* group = pages_[i] ? pages_[i]->GetComponent<engine::CanvasGroup>() : nullptr) {
      group->set_alpha(static_cast<int>(i) == curPage_ ? 1.0f : 0.0f);
    }
  }
  // curPage_ counts from 0, so the second of three pages reads 2/3. With no pages ShowQuests has
  // already hidden both texts.
  pagesText_->set_text(std::to_string(curPage_ + 1) + "/" + std::to_string(pages_.size()));
  comleteQuestsText_->set_text(engine::Localization::Translate("tkQuestsCompleted") + ": " +
                               std::to_string(completeQuests_));
}

// Gives 0 when the strip's parent is not a RectTransform; the page number then still changes but
// the strip stays put.
float StatisticPanelQuests::MoveDistance() const {
  const auto* viewport = dynamic_cast<const engine::RectTransform*>(rectTransformPages_->parent());
  return viewport ? viewport->width() : 0.0f;
}

void StatisticPanelQuests::Slide(float dx) {
  engine::RectTransform& strip = *rectTransformPages_;
  const engine::Vector2 from = strip.anchoredPosition();
  // The goal is fixed at the call from the strip's present x, while y is read anew at each step
  // and so is left as it is.
  engine::Tweens::To<float>([&strip] { return strip.anchoredPosition().x; },
                            [&strip](float x) { strip.set_anchoredPosition({x, strip.anchoredPosition().y}); },
                            from.x + dx, kSlideSeconds)
      ->SetLink(strip);
}

void StatisticPanelQuests::OnNextClick() {
  const int last = static_cast<int>(pages_.size()) - 1;
  // With no pages last is -1, so the click ends here too.
  if (curPage_ >= last) {
    nextButton_->gameObject().SetActive(false);
    return;
  }
  prevButton_->gameObject().SetActive(true);
  ++curPage_;
  // Later pages lie to the right, so the strip moves left to show them: with a viewport 600 wide,
  // from 0 to -600.
  Slide(-MoveDistance());
  nextButton_->gameObject().SetActive(curPage_ < last);
  RefreshTexts();
}

// Mirrors OnNextClick: the next arrow returns because a page now follows, and the previous one
// goes at page 0.
void StatisticPanelQuests::OnPrevClick() {
  if (curPage_ == 0) return;
  nextButton_->gameObject().SetActive(true);
  --curPage_;
  Slide(MoveDistance());
  prevButton_->gameObject().SetActive(curPage_ > 0);
  RefreshTexts();
}

}  // namespace progression
