/*
 * Collects the options menu's tab buttons with their selection components, repaints them on each
 * tab change and paints the start tab once at the end of Awake. The two lists share indexes, so
 * both must grow together.
 */
#include "src/ui/SettingsTabController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Listen.h"
#include "src/settings/options/bl_AllOptionsPro.h"
#include "src/ui/SettingsTabSelection.h"

namespace ui {

void SettingsTabController::Awake() {
  settingsController_ = GetComponent<settings::bl_AllOptionsPro>();
  if (!settingsController_) {
    engine::Log::Error("SettingsTabController: no options menu on its object");
    return;
  }
  for (const engine::Ref<engine::Button>& button : settingsController_->tabButtons()) {
    tabButtons_.push_back(button);
    // A missing button or component still adds an empty entry, which keeps the indexes matched.
    tabSelections_.emplace_back(button ? button->GetComponent<SettingsTabSelection>() : nullptr);
  }
  tabListener_ = engine::Listen(settingsController_->onTabChange(), this, &SettingsTabController::OnTabChange);
  OnTabChange(settingsController_->GetStartTab());
}

void SettingsTabController::OnDestroy() {
  // After an Awake that found no menu, the reference is empty and there is no listener to remove.
  if (settingsController_) settingsController_->onTabChange().RemoveListener(tabListener_);
}

void SettingsTabController::OnTabChange(engine::Button* tab) {
  // All are unlit first, so the previous tab need not be remembered.
  for (const engine::Ref<SettingsTabSelection>& selection : tabSelections_) {
    if (selection) selection->DisableTab();
  }
  for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
    if (tabButtons_[i].get() == tab && tabSelections_[i]) tabSelections_[i]->EnableTab();
  }
}

}  // namespace ui
