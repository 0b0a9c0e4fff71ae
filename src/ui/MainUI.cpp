#include "src/ui/MainUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {

void MainUI::BindWidgets(engine::WidgetTable& t) {
  t.Widget("HudLayer", &MainUI::hudLayer_);
}

void MainUI::Awake() { SceneScreensForHub::Install(); }

void MainUI::HideHUDMainUI() {
  hudLayer_->set_alpha(0);
  hudLayer_->set_interactable(false);
  hudLayer_->set_blocksRaycasts(false);
}

}  // namespace ui
