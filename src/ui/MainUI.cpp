#include "src/ui/MainUI.h"

#include "engine/ui/CanvasGroup.h"
#include "src/ui/SceneScreensForHub.h"

namespace ui {

void MainUI::Awake() { SceneScreensForHub::Install(); }

void MainUI::HideHUDMainUI() {
  if (screensParams_.size() < 2) return;
  engine::CanvasGroup* layer = screensParams_[1].screenCnsGrp.get();
  if (!layer) return;
  layer->set_alpha(0);
  layer->set_interactable(false);
  layer->set_blocksRaycasts(false);
}

}  // namespace ui
