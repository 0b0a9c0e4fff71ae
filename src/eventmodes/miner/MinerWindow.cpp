/*
 * Builds the tab pages of the miner window and passes event data on to them. The bound widgets
 * have to be in place before Awake, which creates the pages, sets ready_ and then links each page
 * to its tab. The Update methods test ready_ first because they dereference the pages. Show and
 * Hide touch just shown_ and the animation, so they work without any page.
 */
#include "src/eventmodes/miner/MinerWindow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/eventmodes/miner/DailyGiftsWindow.h"
#include "src/eventmodes/miner/EventData.h"
#include "src/eventmodes/miner/MinerQuests.h"
#include "src/eventmodes/miner/MinerWeeklyQuests.h"
#include "src/eventmodes/miner/PacksWindow.h"
#include "src/eventmodes/miner/PickaxesData.h"
#include "src/eventmodes/miner/PickaxesPanel.h"
#include "src/ui/widgets/Tab.h"
#include "src/ui/widgets/Tabs.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace eventmodes::miner {
namespace {

// The page P from its layout under parent; null, logged, when the layout lacks it.
template <class P>
P* MakePage(const char* layout, engine::Transform* parent) {
  engine::GameObject* made = engine::Layouts::Instantiate(layout, parent);
  // A layout that is missing and a layout without the P component end the same way: page is null
  // and the error is logged.
  P* page = made ? made->GetComponent<P>() : nullptr;
  if (!page) engine::Log::Error(std::string("MinerWindow: no ") + layout + " layout with its page");
  return page;
}

}  // namespace

void MinerWindow::BindWidgets(engine::WidgetTable& t) {
  using P = MinerWindow;
  t.Widget("content", &P::windowAnimation_);
  t.Widget("content/Frame/tabs", &P::tabs_);
  t.Widget("content/Frame/tabs/dailyTab", &P::dailyTab_);
  t.Widget("content/Frame/tabs/weeklyTab", &P::weeklyTab_);
  t.Widget("content/Frame/tabs/giftsTab", &P::giftsTab_);
  t.Widget("content/Frame/tabs/packsTab", &P::packsTab_);
  t.Widget("content/Frame/pages", &P::pages_);
  t.Click("content/Frame/closeButton", &P::Hide);
}

void MinerWindow::Awake() {
  windowAnimation_->HideInstantly();
  dailyQuests_ = MakePage<MinerQuests>(MinerQuests::kLayout, pages_.get());
  weeklyQuests_ = MakePage<MinerWeeklyQuests>(MinerWeeklyQuests::kLayout, pages_.get());
  giftsWindow_ = MakePage<DailyGiftsWindow>("DailyGiftsWindow", pages_.get());
  packsWindow_ = MakePage<PacksWindow>(PacksWindow::kLayout, pages_.get());
  // One missing page is enough to make ready_ false, even though the pages that were built stay
  // under pages_.
  ready_ = dailyQuests_ && weeklyQuests_ && giftsWindow_ && packsWindow_;
  // The SetTab calls below dereference all four pages, so they must not run after a failed build.
  if (!ready_) return;
  dailyQuests_->SetTab(*dailyTab_);
  weeklyQuests_->SetTab(*weeklyTab_);
  giftsWindow_->SetTab(*giftsTab_);
  packsWindow_->SetTab(*packsTab_);
}

void MinerWindow::Show() {
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void MinerWindow::Hide() {
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
}

void MinerWindow::ShowShop() {
  Show();
  // Goes through a simulated tab click rather than calling the packs page directly, so the tab
  // strip makes the change itself.
  tabs_->ClickTabSimulate(*packsTab_);
}

void MinerWindow::SubscribeToPickaxesPlusButton(PickaxesPanel& panel) {
  // The callback stays with the panel, so it holds a Ref to the window and tests it on each click
  // instead of keeping a bare pointer.
  panel.Subscribe([self = engine::Ref<MinerWindow>(this)] {
    if (self) self->ShowShop();
  });
}

void MinerWindow::UpdateDailyRewards(int rewardsCollected, bool canCollect) {
  if (!ready_) return;
  giftsWindow_->UpdateSlots(rewardsCollected, canCollect);
  giftsWindow_->UpdateNotification(canCollect);
}

void MinerWindow::UpdatePacks(const PacksData& packs) {
  if (!ready_) return;
  if (packs.adsCount >= 1) {
    packsWindow_->ActivateAdsPack();
  } else {
    packsWindow_->DisableAdsPack();
  }
}

void MinerWindow::UpdateNotifications(const EventData& data) {
  if (!ready_) return;
  dailyQuests_->UpdateNotification(data.quests.questsList);
  weeklyQuests_->UpdateNotification(data.weeklyQuests.questsList);
  giftsWindow_->UpdateNotification(data.CanCollectDailyReward());
}

void MinerWindow::UpdateTimer(const EventData& data) {
  // The weekly page has no countdown here; the daily, gifts and packs pages are the ones
  // refreshed.
  if (!ready_) return;
  dailyQuests_->UpdateTimer(data.quests.GetTimeRemains());
  // Once the gift can be collected, the slots are redrawn as collectable in place of a countdown.
  // With rewardsCollected at 2, the slots get (2, true).
  if (data.CanCollectDailyReward()) {
    giftsWindow_->UpdateSlots(data.dailyRewardsData.rewardsCollected, true);
  } else {
    giftsWindow_->UpdateTimer(data.GetDailyRewardTimeRemains());
  }
  // With adverts left the slot shows its button; at 0 it gets the time until nextAds instead.
  if (data.packsData.adsCount != 0) {
    packsWindow_->ActivateAdsPack();
  } else {
    packsWindow_->UpdateTimer(data.packsData.GetAdsTimeRemains());
  }
}

}  // namespace eventmodes::miner
