/*
 * Registers one object as the hub's screens and passes its calls on to singletons looked up at the
 * time of the call; a call whose screen is absent does nothing.
 */
#include "src/ui/SceneScreensForHub.h"

#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/Singleton.h"
#include "src/ui/DifficultSelect.h"
#include "src/ui/MainUI.h"

namespace ui {

void SceneScreensForHub::Install() {
  engine::Installed<net::HubScreens>::Install(engine::Singleton<SceneScreensForHub>::Get());
}

void SceneScreensForHub::HideHUDMainUI() {
  if (MainUI* ui = engine::Singleton<MainUI>::Get()) ui->HideHUDMainUI();
}

void SceneScreensForHub::SetDifficultSelectActive(bool shown) {
  if (DifficultSelect* select = engine::Singleton<DifficultSelect>::Get()) select->gameObject().SetActive(shown);
}

}  // namespace ui
