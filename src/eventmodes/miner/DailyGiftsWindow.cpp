/*
 * Runs the gifts page: builds a row per gift day, shows each row's state and follows the page's
 * tab. Set has to run before the update calls have rows to work on. UpdateSlots picks each row's
 * look from the number of days collected, and UpdateTimer then writes the countdown into the rows
 * that show one. SetTab ties the content's visibility and the badge to a tab until another
 * replaces it or the page is destroyed.
 */
#include "src/eventmodes/miner/DailyGiftsWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/DailyGiftsSlot.h"
#include "src/eventmodes/miner/RewardsConfig.h"
#include "src/ui/widgets/ScrollClip.h"
#include "src/ui/widgets/Tab.h"

namespace eventmodes::miner {

void DailyGiftsWindow::BindWidgets(engine::WidgetTable& t) {
  using P = DailyGiftsWindow;
  t.Widget("content", &P::content_);
  t.Widget("content/viewport", &P::viewport_);
  t.Widget("content/viewport/slotsContent", &P::slotsContent_);
}

void DailyGiftsWindow::Awake() {
  // The viewport scrolls vertically only. The fitter lets the content grow to the height its rows
  // prefer, which gives the scroll its range.
  auto& scroll = viewport_->gameObject().AddComponent<engine::ScrollRect>();
  scroll.set_content(slotsContent_.get());
  scroll.set_horizontal(false);
  viewport_->gameObject().AddComponent<ui::ScrollClip>();
  auto& fitter = slotsContent_->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter.set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}

void DailyGiftsWindow::OnDestroy() { Untab(); }

void DailyGiftsWindow::Untab() {
  // A tab that is already gone needs no unsubscribing; only the ref is cleared.
  if (ui::Tab* tab = tab_.get()) {
    tab->onTabSelected().Unsubscribe(selectedId_);
    tab->onTabDeselected().Unsubscribe(deselectedId_);
  }
  tab_.reset();
}

void DailyGiftsWindow::SetTab(ui::Tab& tab) {
  // The old tab is released first, since its ids are about to be overwritten and it would
  // otherwise keep switching this page.
  Untab();
  tab_ = &tab;
  // The handlers hold a ref and check it, so a tab event that comes after the page has gone does
  // nothing.
  engine::Ref<DailyGiftsWindow> self(this);
  selectedId_ = tab.onTabSelected().Subscribe([self] {
    if (DailyGiftsWindow* page = self.get()) page->content_->SetActive(true);
  });
  deselectedId_ = tab.onTabDeselected().Subscribe([self] {
    if (DailyGiftsWindow* page = self.get()) page->content_->SetActive(false);
  });
}

void DailyGiftsWindow::Set(const DailyRewardsConfig& config, std::function<void()> onClaimClick) {
  daysSlots_.clear();
  // No real count equals -1, so the next UpdateSlots passes its early return and draws the new
  // rows.
  shownCollected_ = -1;
  for (std::size_t day = 0; day < config.dailyRewards.size(); ++day) {
    engine::GameObject* made = engine::Layouts::Instantiate(kSlotPrefab, slotsContent_.get());
    auto* row = made ? made->GetComponent<DailyGiftsSlot>() : nullptr;
    if (!row) {
      engine::Log::Error(std::string("DailyGiftsWindow: no ") + kSlotPrefab + " layout with its row");
      return;
    }
    // Each row gets its own copy of the handler, without a day number; the receiver works out the
    // day itself.
    row->Set(static_cast<int>(day), config.dailyRewards[day].rewards, onClaimClick);
    daysSlots_.emplace_back(*row);
  }
}

// The panel calls this every second while a gift is due; the rows change only with the state.
void DailyGiftsWindow::UpdateSlots(int rewardsCollected, bool canCollect) {
  if (rewardsCollected == shownCollected_ && canCollect == shownCanCollect_) return;
  shownCollected_ = rewardsCollected;
  shownCanCollect_ = canCollect;
  engine::Log::Info("Update gifts ui");
  for (std::size_t i = 0; i < daysSlots_.size(); ++i) {
    DailyGiftsSlot* row = daysSlots_[i].get();
    if (!row) continue;
    const int day = static_cast<int>(i);
    // With 2 collected, days 0 and 1 show the tick, day 2 the claim button or the timer, and day 3
    // onward neither.
    if (day < rewardsCollected) {
      row->SetCollected();
    } else if (day == rewardsCollected) {
      if (canCollect) {
        row->ShowClaimButton();
      } else {
        row->ShowTimer();
      }
    } else {
      row->SetNotReached();
    }
  }
}

void DailyGiftsWindow::UpdateTimer(engine::TimeSpan timeRemains) {
  // Asked first so that the text is not formatted when no row would take it.
  const bool counting = std::any_of(daysSlots_.begin(), daysSlots_.end(),
                                    [](const engine::Ref<DailyGiftsSlot>& row) { return row && row->IsTimerShown(); });
  if (!counting) return;
  const std::string text = core::TimeManager::GetTimeRemainTextColor(timeRemains, engine::Color::white);
  for (const engine::Ref<DailyGiftsSlot>& row : daysSlots_) {
    if (row) row->UpdateTimer(text);
  }
}

void DailyGiftsWindow::UpdateNotification(bool canCollect) {
  // Without a tab there is no badge to set, and the call does nothing.
  ui::Tab* tab = tab_.get();
  if (!tab) return;
  if (canCollect) {
    tab->SetNotificationText("!");
    tab->ShowNotification();
  } else {
    tab->HideNotification();
  }
}

DailyGiftsSlot* DailyGiftsWindow::Row(int day) const {
  // The one range check for callers that name a day. The returned row can still be null when its
  // object is gone, so callers test the result.
  if (day < 0 || day >= static_cast<int>(daysSlots_.size())) {
    engine::Log::Error("DailyGiftsWindow: no gift day " + std::to_string(day) + " of " + std::to_string(daysSlots_.size()));
    return nullptr;
  }
  return daysSlots_[static_cast<std::size_t>(day)].get();
}

engine::Vector3 DailyGiftsWindow::GetDailyRewardsPickaxesSlotPosition(int day) const {
  const DailyGiftsSlot* row = Row(day);
  return row ? row->GetDailyRewardsPickaxesSlotPosition() : transform().position();
}

void DailyGiftsWindow::PlayRewardsAnimation(int day, std::vector<shop::RewardData> granted) {
  if (DailyGiftsSlot* row = Row(day)) row->PlayRewardsAnimation(std::move(granted));
}

}  // namespace eventmodes::miner
