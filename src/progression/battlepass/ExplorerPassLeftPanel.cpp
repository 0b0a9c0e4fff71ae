/*
 * Decides on start whether the advert shows at all and whether its buy button does, then only ever
 * hides them as events arrive. Both buttons just publish requests, leaving the opening of panels
 * to listeners.
 */
#include "src/progression/battlepass/ExplorerPassLeftPanel.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanelEvents.h"

namespace progression {

void ExplorerPassLeftPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("explorerPassButton", &ExplorerPassLeftPanel::explorerPassButton_);
  t.Click("explorerPassButton", &ExplorerPassLeftPanel::OnButtonClick);
  t.Click("openButton", &ExplorerPassLeftPanel::OnOpenClick);
}

void ExplorerPassLeftPanel::Start() {
  subs_.Add<OnBattlePassActivateEvent>(this, &ExplorerPassLeftPanel::OnActivate);
  subs_.Add<OnExplorerPassCompleteEvent>(this, &ExplorerPassLeftPanel::OnExplorerPassComplete);
  if (!BattlePass::IsExplorerPass()) {
    // With another pass current the whole advert goes, and nothing in this class shows it again.
    gameObject().SetActive(false);
    return;
  }
  explorerPassButton_->SetActive(!BattlePass::IsBattlePassActive());
}

void ExplorerPassLeftPanel::OnButtonClick() {
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassBuyPanelClickEvent>().Publish();
}

void ExplorerPassLeftPanel::OnOpenClick() {
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassPanelClickEvent>().Publish();
}

// The event's flag is not looked at: an activation of either kind hides the buy button, while the
// advert itself stays.
void ExplorerPassLeftPanel::OnActivate(bool) { explorerPassButton_->SetActive(false); }

void ExplorerPassLeftPanel::OnExplorerPassComplete() {
  gameObject().SetActive(false);
}

}  // namespace progression
