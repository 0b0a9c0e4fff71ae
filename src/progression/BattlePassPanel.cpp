#include "src/progression/BattlePassPanel.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/ui/TopPanel.h"

namespace progression {

void BattlePassPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &BattlePassPanel::content_);
  t.Click("openButton", &BattlePassPanel::Open);
  t.Click("content/Frame/closeButton", &BattlePassPanel::Hide);
}

void BattlePassPanel::UpdateBattlePassShowBuyPanelCounter() {
  const int count = backend::NetworkPrefs::GetInt("BattlePassShowGameCount");
  if (backend::NetworkPrefs::GetInt("IsBattlePassBuyShowed") == 0 && count <= 1) {
    backend::NetworkPrefs::SetInt("BattlePassShowGameCount", count + 1);
  }
}

void BattlePassPanel::Open() {
  content_->SetActive(true);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(true);
  core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassPanelClickEvent>().Publish();
}

void BattlePassPanel::Hide() {
  content_->SetActive(false);
  if (ui::TopPanel* top = engine::Singleton<ui::TopPanel>::Get()) top->SetBattleState(false);
}

}  // namespace progression
