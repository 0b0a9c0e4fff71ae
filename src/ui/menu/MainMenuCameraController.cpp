/*
 * Four public calls each hand their own camera field to one helper, which sets the active state of
 * the cameras that are assigned.
 */
#include "src/ui/menu/MainMenuCameraController.h"

#include "engine/GameObject.h"

namespace ui {

void MainMenuCameraController::SetCameras(engine::GameObject* startCamera, engine::GameObject* menuCamera,
                                          engine::GameObject* gamemodeCamera, engine::GameObject* heroPickCamera) {
  startCamera_ = startCamera;
  menuCamera_ = menuCamera;
  gamemodeCamera_ = gamemodeCamera;
  heroPickCamera_ = heroPickCamera;
}

void MainMenuCameraController::TurnOnStartCamera() { TurnOn(startCamera_); }
void MainMenuCameraController::TurnOnMenuCamera() { TurnOn(menuCamera_); }
void MainMenuCameraController::TurnOnHeroPickCamera() { TurnOn(heroPickCamera_); }
void MainMenuCameraController::TurnOnGameModePick() { TurnOn(gamemodeCamera_); }

void MainMenuCameraController::TurnOn(const engine::Ref<engine::GameObject>& camera) {
  if (!active_) return;
  for (const engine::Ref<engine::GameObject>* each : {&startCamera_, &menuCamera_, &gamemodeCamera_, &heroPickCamera_}) {
    // The match is by the field's address, not the object it holds, so camera must be one of these
    // four members; a copied Ref would match none and switch off all that are set.
    if (*each) (*each)->SetActive(each == &camera);
  }
}

}  // namespace ui
