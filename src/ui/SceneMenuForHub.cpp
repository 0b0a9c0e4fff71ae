/*
 * Forwards menu requests to the MainMenuControler singleton, looked up anew per call so that no
 * pointer to a past scene's menu is kept. With no menu, the actions do nothing and the load query
 * answers false; the start count comes from a static method and needs no menu.
 */
#include "src/ui/SceneMenuForHub.h"

#include "engine/Singleton.h"
#include "src/ui/MainMenuControler.h"

namespace ui {
namespace {
MainMenuControler* Menu() { return engine::Singleton<MainMenuControler>::Get(); }
}  // namespace

bool SceneMenuForHub::MenuExists() const { return Menu() != nullptr; }

int SceneMenuForHub::StartCount() const { return MainMenuControler::startCount(); }

bool SceneMenuForHub::IsMenuLoad() const {
  const MainMenuControler* menu = Menu();
  return menu && menu->isMenuLoad();
}

void SceneMenuForHub::CheckPlayButton() {
  if (MainMenuControler* menu = Menu()) menu->CheckPlayButton();
}

void SceneMenuForHub::JoinOrCreateRoom(const std::string& roomName, bool test) {
  if (MainMenuControler* menu = Menu()) menu->JoinOrCreateRoom(roomName, test);
}

void SceneMenuForHub::StartLevel() {
  if (MainMenuControler* menu = Menu()) menu->StartLevel();
}

void SceneMenuForHub::HideReadyControls() {
  if (MainMenuControler* menu = Menu()) menu->HideReadyControls();
}

}  // namespace ui
