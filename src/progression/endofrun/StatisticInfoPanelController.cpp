#include "src/progression/endofrun/StatisticInfoPanelController.h"

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/ui/WidgetTable.h"

namespace progression {

void StatisticInfoPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("proceedButton", &StatisticInfoPanelController::okButton_);
}

StatisticInfoPanelController* StatisticInfoPanelController::Get() {
  return engine::Singleton<StatisticInfoPanelController>::Get();
}

void StatisticInfoPanelController::ActivateExitButton() { okButton_->SetActive(true); }

}  // namespace progression
