/*
 * Builds one row per quest a single time and afterwards only refreshes those rows.
 * InstantiateSlots makes the rows, notes which days haven't begun and starts up to two coroutines,
 * one that scrolls to the latest open day and one that counts down the waiting days. When a day
 * begins, DayTimer publishes an event, and UpdateUI redraws the rows from the data it is given. A
 * row's index in slots_ is its quest's index in data->quests, and the methods here rely on that.
 */
#include "src/events/QuestsEventQuestsPanel.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/events/QuestEventQuestSlot.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/ui/widgets/ScrollClip.h"

namespace events {

void QuestsEventQuestsPanel::BindWidgets(engine::WidgetTable& t) {
  using P = QuestsEventQuestsPanel;
  t.Widget("viewport", &P::viewport_);
  t.Widget("viewport/content", &P::content_);
}

// Scrolling is put together in code: the viewport clips and scrolls vertically, and the fitter
// makes the content as tall as its rows so that there is a length to scroll.
void QuestsEventQuestsPanel::Awake() {
  auto& scroll = viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(content_.get());
  scroll.set_horizontal(false);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  auto& fitter = content_->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

// Returns null for a number out of range or a row that no longer exists, so callers have to test
// the result.
QuestEventQuestSlot* QuestsEventQuestsPanel::slot(int questNumber) const {
  if (questNumber < 0 || questNumber >= static_cast<int>(slots_.size())) return nullptr;
  return slots_[static_cast<std::size_t>(questNumber)].get();
}

void QuestsEventQuestsPanel::InstantiateSlots(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data || built_) return;
  // Set before any row is made, so the list is built at most once, even if the loop below stops
  // early.
  built_ = true;
  data_ = data;
  // Starts below 0 so that day 0 can be taken as an open day.
  int lastOpenDay = -1;
  int lastOpenDayRow = 0;
  for (std::size_t i = 0; i < data->quests.size(); ++i) {
    const QuestGameEventQuestData& quest = data->quests[i];
    engine::GameObject* made = engine::Layouts::Instantiate(slotPrefab_, content_.get());
    auto* row = made ? made->GetComponent<QuestEventQuestSlot>() : nullptr;
    if (!row) {
      engine::Log::Error("QuestsEventQuestsPanel: no " + slotPrefab_ + " layout with its row");
      return;
    }
    const int number = static_cast<int>(i);
    row->Init(number, quest, data->coinImage);
    slots_.emplace_back(*row);
    if (!quest.isActive) {
      row->ShowOpenLater();
      // Rows are remembered by quest number, not by pointer; DayTimer looks them up again through
      // slot().
      waitingDays_[quest.day].push_back(number);
      continue;
    }
    row->ShowReached(quest);
    // The strict comparison keeps the first row of a day: with open quests on days 0, 0, 1, 1 the
    // result is day 1 and row 2, not row 3.
    if (!quest.isLockedByLastQuests && quest.day > lastOpenDay) {
      lastOpenDay = quest.day;
      lastOpenDayRow = number;
    }
  }
  // Day 0 is already at the top of the list, so only a later day needs the scroll.
  if (lastOpenDay > 0) StartCoroutine(ScrollTo(lastOpenDayRow));
  if (!waitingDays_.empty()) StartCoroutine(DayTimer());
}

void QuestsEventQuestsPanel::UpdateUI(const std::shared_ptr<QuestsGameEventData>& data) {
  if (!data) return;
  data_ = data;
  // Rows and quests may differ in number, so only the pairs that exist on both sides are
  // refreshed.
  const std::size_t n = std::min(slots_.size(), data->quests.size());
  for (std::size_t i = 0; i < n; ++i) {
    QuestEventQuestSlot* row = slots_[i].get();
    if (!row) continue;
    const QuestGameEventQuestData& quest = data->quests[i];
    // Buttons from the row's earlier state are cleared first; the Show call then sets up the new
    // one.
    row->HideButtons();
    if (quest.isActive) {
      row->ShowReached(quest);
    } else {
      row->ShowOpenLater();
    }
  }
}

// A day found begun leaves the waiting days once; the controller's answer refreshes its rows.
engine::Routine QuestsEventQuestsPanel::DayTimer() {
  while (!waitingDays_.empty()) {
    co_await engine::WaitForSeconds{kDayTimerStep};
    if (!data_) continue;
    const engine::DateTime now = core::TimeManager::GetUtcNow();
    // Begun days are gathered first and erased after the loop, since erasing the entry being
    // visited would break the iteration.
    std::vector<int> begun;
    for (const auto& [day, rows] : waitingDays_) {
      // A day begins a whole number of days after the event's start: day 2 begins 48 hours after
      // startDate.
      const engine::TimeSpan left = data_->startDate.AddDays(day) - now;
      if (left.TotalSeconds() > 0) {
        for (int number : rows) {
          if (QuestEventQuestSlot* row = slot(number)) row->ShowCountdown(left);
        }
      } else {
        begun.push_back(day);
      }
    }
    if (begun.empty()) continue;
    for (int day : begun) waitingDays_.erase(day);
    // One event covers all the days found in this pass. They are erased beforehand, so the next
    // pass won't announce them again.
    core::GlobalEventManager::Get().GetEvent<OnQuestsEventTimerEndEvent>().Publish();
  }
}

// Once the rows are laid out: the list moves up step by step until that row is at its top.
engine::Routine QuestsEventQuestsPanel::ScrollTo(int firstRow) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  QuestEventQuestSlot* row = slot(firstRow);
  if (!row || !content_) co_return;
  float spacing = 0;
  float top = 0;
  if (auto* column = content_->gameObject().GetComponent<engine::VerticalLayoutGroup>()) {
    spacing = column->spacing();
    top = static_cast<float>(column->padding().top);
  }
  const float rowHeight = row->GetComponent<engine::RectTransform>()->height();
  const float target = top + static_cast<float>(firstRow) * (rowHeight + spacing);
  // With top padding 10, rows 100 high, spacing 5 and row 4, the target is 10 + 4 * 105 = 430.
  // From position 0 that takes eight steps of 50 and a last one of 30. A list already at or past
  // the target isn't moved back.
  float distance = target - content_->anchoredPosition().y;
  while (distance > 0) {
    const float step = distance < kScrollStep ? distance : kScrollStep;
    distance -= step;
    // The position is read anew at each step, so movement from elsewhere, such as a drag, is added
    // to and not overwritten.
    engine::Vector2 position = content_->anchoredPosition();
    position.y += step;
    content_->set_anchoredPosition(position);
    co_await engine::WaitForFixedUpdate{};
  }
}

}  // namespace events
