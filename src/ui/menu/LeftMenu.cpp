/*
 * Turns clicks on the left bar into global events for the hero and shop windows, and releases each
 * button when its window's close event comes back. The settings window has no such round trip and
 * is called directly.
 */
#include "src/ui/menu/LeftMenu.h"

#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/ui/SettingsWindow.h"
#include "src/ui/widgets/SButton.h"

namespace ui {

void LeftMenu::BindWidgets(engine::WidgetTable& t) {
  t.Widget("characterButton", &LeftMenu::characterButton_);
  t.Click("characterButton", &LeftMenu::OnCharacterClick);
  t.Widget("shopButton", &LeftMenu::shopButton_);
  t.Click("shopButton", &LeftMenu::OnShopClick);
  t.Click("settingsButton", &LeftMenu::OnSettingsClick);
}

void LeftMenu::Awake() {
  // Manual control leaves the release to UnPressButton, which the close handlers call. Both
  // buttons must be bound before Awake runs, as they are used here unchecked.
  characterButton_->SetManualControl(true);
  shopButton_->SetManualControl(true);
  subs_.Add<items::CharacterPanelCloseEvent>(this, &LeftMenu::OnCharacterPanelClose);
  subs_.Add<shop::ShopPanelCloseEvent>(this, &LeftMenu::OnShopPanelClose);
}

engine::Transform* LeftMenu::characterButtonPoint() const {
  // Null when the button is not bound, so callers have to test the result.
  return characterButton_ ? &characterButton_->transform() : nullptr;
}

void LeftMenu::OnCharacterClick() {
  core::GlobalEventManager::Get().GetEvent<items::CharacterButtonClickEvent>().Publish();
}

void LeftMenu::OnShopClick() { core::GlobalEventManager::Get().GetEvent<shop::ShopButtonClickEvent>().Publish(); }

void LeftMenu::OnCharacterPanelClose() { characterButton_->UnPressButton(); }

void LeftMenu::OnShopPanelClose() { shopButton_->UnPressButton(); }

void LeftMenu::OnSettingsClick() {
  if (SettingsWindow* window = SettingsWindow::Get()) window->Show();
}

}  // namespace ui
