#include "src/ui/MainUI.h"

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "src/net/rooms/RoomsNeighbours.h"

namespace ui {

MainUI* MainUI::Get() { return engine::Singleton<MainUI>::Get(); }

void MainUI::Awake() {
  net::RoomsNeighbours::Get().hideHUDMainUI = [] {
    if (MainUI* ui = MainUI::Get()) ui->HideHUDMainUI();
  };
}

void MainUI::HideHUDMainUI() {
  if (screensParams.size() < 2) return;
  engine::CanvasGroup* layer = screensParams[1].screenCnsGrp.get();
  if (!layer) return;
  layer->set_alpha(0);
  layer->set_interactable(false);
  layer->set_blocksRaycasts(false);
}

}  // namespace ui
