/*
 * Shows one group at a time, the one visible() picks from the stack or the main screen. Add and
 * Remove keep one order: hide the pick, change the stack, show the new pick. The panel events go
 * through the same ShowVisible, which asks visible() anew at each call, so closing a panel shows
 * whatever is on top by then.
 */
#include "src/ui/menu/MainMenuScreensManager.h"

#include <algorithm>

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/shop/chests/ChestOpeningEvents.h"

namespace ui {

void MainMenuScreensManager::BindWidgets(engine::WidgetTable& t) { t.Widget("", &MainMenuScreensManager::mainScreenCanvas_); }

void MainMenuScreensManager::Awake() {
  subs_.Add<heroes::OnHeroPanelOpenEvent>(this, &MainMenuScreensManager::HideVisible);
  subs_.Add<heroes::OnHeroPanelCloseEvent>(this, &MainMenuScreensManager::ShowVisibleAgain);
  subs_.Add<shop::OnOpenChestPanelEvent>(this, &MainMenuScreensManager::HideVisible);
  subs_.Add<shop::OnCloseChestPanelEvent>(this, &MainMenuScreensManager::ShowVisibleAgain);
}

void MainMenuScreensManager::AddToActiveScreens(engine::CanvasGroup& group) {
  if (MainMenuScreensManager* manager = engine::Singleton<MainMenuScreensManager>::Get()) manager->Add(group);
}

void MainMenuScreensManager::RemoveFromActiveScreens(engine::CanvasGroup& group) {
  if (MainMenuScreensManager* manager = engine::Singleton<MainMenuScreensManager>::Get()) manager->Remove(group);
}

engine::CanvasGroup* MainMenuScreensManager::visible() const {
  // a stacked screen destroyed without leaving the stack is passed over
  for (auto it = activeScreens_.rbegin(); it != activeScreens_.rend(); ++it) {
    if (*it) return it->get();
  }
  return mainScreenCanvas_.get();
}

void MainMenuScreensManager::Add(engine::CanvasGroup& group) {
  // Screens destroyed meanwhile leave the stack.
  std::erase_if(activeScreens_, [](const engine::Ref<engine::CanvasGroup>& screen) { return !screen; });
  // A listed group keeps its place: adding it again does not raise it to the top.
  if (std::find(activeScreens_.begin(), activeScreens_.end(), &group) != activeScreens_.end()) return;
  // Has to come before the push, after which visible() would already name the new group. With A on
  // top, adding B hides A, lists B and shows B.
  ShowVisible(false);
  activeScreens_.emplace_back(&group);
  ShowVisible(true);
}

void MainMenuScreensManager::Remove(engine::CanvasGroup& group) {
  const auto found = std::find(activeScreens_.begin(), activeScreens_.end(), &group);
  if (found == activeScreens_.end()) return;
  ShowVisible(false);
  // Erased before the sweep, which may invalidate the iterator. Removing A from the stack A, B
  // hides B and shows it again; removing B uncovers A.
  activeScreens_.erase(found);
  std::erase_if(activeScreens_, [](const engine::Ref<engine::CanvasGroup>& screen) { return !screen; });
  ShowVisible(true);
}

void MainMenuScreensManager::HideVisible() { ShowVisible(false); }
void MainMenuScreensManager::ShowVisibleAgain() { ShowVisible(true); }

void MainMenuScreensManager::ShowVisible(bool shown) {
  // The pick is null when nothing is stacked and no main screen is bound.
  if (engine::CanvasGroup* group = visible()) group->SetShown(shown);
}

}  // namespace ui
