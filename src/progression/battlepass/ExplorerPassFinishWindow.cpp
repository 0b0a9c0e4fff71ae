/*
 * Opens when the explorer pass finishes, filling its slots from the pass's summed-up rewards, and
 * closes by one of two ways. A purchase that calls back hides it at once; a skip plays the hide
 * animation and publishes the completion event. The slots are gathered once on waking, while the
 * price and summary are read afresh at each showing.
 */
#include "src/progression/battlepass/ExplorerPassFinishWindow.h"

#include <cstddef>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/offers/ExplorerPassRewardSlot.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/battlepass/ExplorerPassSummary.h"
#include "src/progression/battlepass/PassSeasonContent.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

void ExplorerPassFinishWindow::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &ExplorerPassFinishWindow::windowAnimation_);
  t.Widget("Window/Frame/buyButton/price", &ExplorerPassFinishWindow::price_);
  t.Widget("Window/Frame/slots", &ExplorerPassFinishWindow::slotsParent_);
  t.Click("Window/Frame/buyButton", &ExplorerPassFinishWindow::OnBuyClick);
  t.Click("Window/Frame/skipButton", &ExplorerPassFinishWindow::OnSkipClick);
}

void ExplorerPassFinishWindow::Awake() {
  windowAnimation_->HideInstantly();
  // Slots follow child order, and children without the slot component are passed over.
  for (int i = 0; i < slotsParent_->childCount(); ++i) {
    if (auto* slot = slotsParent_->GetChild(i).gameObject().GetComponent<offers::ExplorerPass::RewardSlot>()) {
      slots_.emplace_back(slot);
    }
  }
  subs_.Add<OnExplorerPassFinishedEvent>(this, &ExplorerPassFinishWindow::OnFinished);
}

void ExplorerPassFinishWindow::OnFinished() {
  price_->set_text(PassSeasonContent::PriceText());
  const BattlePass* pass = BattlePass::Get();
  // Without a pass the summary is empty, so the window still opens with its slots hidden.
  const std::vector<items::Reward> summary =
      pass ? ExplorerPassSummary(pass->GetRewards()) : std::vector<items::Reward>{};
  // With 7 entries and 5 slots, for example, the first 5 are shown and the other 2 are only
  // logged.
  if (summary.size() > slots_.size()) {
    engine::Log::Error("Explorer pass summary of " + std::to_string(summary.size()) + " entries in " +
                       std::to_string(slots_.size()) + " slots; the last entries are not shown");
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i]->gameObject().SetActive(i < summary.size());
    if (i < summary.size()) slots_[i]->SetSlot(summary[i], kGoldSprite);
  }
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void ExplorerPassFinishWindow::OnBuyClick() {
  // The window stays open until the purchase runs this callback, so a purchase that never calls
  // back leaves the skip button usable.
  purchase_.Start([this] {
    shown_ = false;
    windowAnimation_->HideInstantly();
  });
}

void ExplorerPassFinishWindow::OnSkipClick() {
  // Clicks during the hide animation stop here, so one showing publishes the completion event at
  // most once.
  if (!shown_) return;
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
  core::GlobalEventManager::Get().GetEvent<OnExplorerPassCompleteEvent>().Publish();
}

}  // namespace progression
