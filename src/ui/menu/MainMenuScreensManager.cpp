#include "src/ui/menu/MainMenuScreensManager.h"

#include <algorithm>

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"

namespace ui {

void MainMenuScreensManager::AddToActiveScreens(engine::CanvasGroup& group) {
  if (MainMenuScreensManager* manager = engine::Singleton<MainMenuScreensManager>::Get()) manager->Add(group);
}

void MainMenuScreensManager::RemoveFromActiveScreens(engine::CanvasGroup& group) {
  if (MainMenuScreensManager* manager = engine::Singleton<MainMenuScreensManager>::Get()) manager->Remove(group);
}

void MainMenuScreensManager::Add(engine::CanvasGroup& group) {
  // Screens destroyed meanwhile leave the stack.
  std::erase_if(activeScreens_, [](const engine::Ref<engine::CanvasGroup>& screen) { return !screen; });
  const auto listed = [&group](const engine::Ref<engine::CanvasGroup>& screen) { return screen.get() == &group; };
  if (std::any_of(activeScreens_.begin(), activeScreens_.end(), listed)) return;
  ShowTop(false);
  activeScreens_.emplace_back(&group);
  ShowTop(true);
}

void MainMenuScreensManager::Remove(engine::CanvasGroup& group) {
  const auto found = std::find_if(activeScreens_.begin(), activeScreens_.end(),
                                  [&group](const engine::Ref<engine::CanvasGroup>& screen) { return screen.get() == &group; });
  if (found == activeScreens_.end()) return;
  ShowTop(false);
  activeScreens_.erase(found);
  ShowTop(true);
}

void MainMenuScreensManager::ShowTop(bool shown) {
  if (activeScreens_.empty()) return;
  if (engine::CanvasGroup* top = activeScreens_.back().get()) top->SetShown(shown);
}

}  // namespace ui
