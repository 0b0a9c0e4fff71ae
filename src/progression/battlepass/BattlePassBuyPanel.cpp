/*
 * Opens the buy pop-up on its event and closes it on a button click or when a pass is activated.
 * Open picks the explorer or seasonal content first and fills the window just before showing it;
 * the purchase itself is left to PassPurchase.
 */
#include "src/progression/battlepass/BattlePassBuyPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/PassSeasonContent.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace progression {

void BattlePassBuyPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Window", &BattlePassBuyPanel::windowAnimation_);
  t.Widget("Window/Frame", &BattlePassBuyPanel::content_);
  t.Widget("Window/Frame/battlePassContent", &BattlePassBuyPanel::battlePassContent_);
  t.Widget("Window/Frame/explorerPassContent", &BattlePassBuyPanel::explorerPassContent_);
  t.Click("Window/Frame/buyButton", &BattlePassBuyPanel::OnBuyClick);
  t.Click("Window/Frame/closeButton", &BattlePassBuyPanel::Hide);
}

void BattlePassBuyPanel::Awake() {
  windowAnimation_->HideInstantly();
  subs_.Add<OnOpenBattlePassBuyPanelClickEvent>(this, &BattlePassBuyPanel::Open);
  subs_.Add<OnBattlePassActivateEvent>(this, &BattlePassBuyPanel::OnActivate);
}

void BattlePassBuyPanel::Open() {
  const bool explorer = BattlePass::IsExplorerPass();
  explorerPassContent_->SetActive(explorer);
  battlePassContent_->SetActive(!explorer);
  // The remaining time is shown for the seasonal pass only.
  content_->timeRemainText()->gameObject().SetActive(!explorer);
  // An owned pass is not offered again: the window stays closed, though the content switches above
  // are already set.
  if (BattlePass::IsBattlePassActive()) return;
  content_->Fill(true);
  shown_ = true;
  windowAnimation_->PlayShowAnimation();
}

void BattlePassBuyPanel::Hide() {
  // OnActivate calls this for every activation, so the check keeps the hide animation from playing
  // on a closed window.
  if (!shown_) return;
  shown_ = false;
  windowAnimation_->PlayHideAnimation();
}

void BattlePassBuyPanel::OnActivate(bool) { Hide(); }

void BattlePassBuyPanel::OnBuyClick() { purchase_.Start(); }

}  // namespace progression
