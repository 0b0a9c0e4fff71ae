/*
 * Switches between two looks by activating one object and deactivating the other, and hands clicks
 * to the subscriber. A click does not select the tab by itself: the subscriber receives the tab
 * and decides whether to call Select or Deselect. The badge and the name are looked up in Awake,
 * so calls on them before that have no effect.
 */
#include "src/ui/widgets/Tab.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/WidgetTable.h"
#include "src/ui/widgets/TabNotification.h"

namespace ui {

void Tab::BindWidgets(engine::WidgetTable& t) {
  t.Widget("selected", &Tab::selected_);
  t.Widget("deselected", &Tab::deselected_);
}

void Tab::Awake() {
  if (engine::Transform* badge = transform().Find("Notification")) notification_ = badge->gameObject().GetComponent<TabNotification>();
  if (engine::Transform* name = transform().Find("Name")) tabName_ = name->gameObject().GetComponent<engine::LocalizedText>();
}

void Tab::SetTerm(const std::string& term) {
  if (tabName_) tabName_->SetTerm(term);
}

void Tab::OnTabClickSubscribe(std::function<void(Tab&)> callback) {
  // The game's button reports its click after its press animation; a bare button at once.
  engine::UiEvent<>* click = nullptr;
  // The click source is asked first because its object can carry a plain button as well, and
  // listening to that one would run the callback before the press animation is over.
  if (auto* source = gameObject().GetComponent<engine::ClickSource>()) click = &source->onClick();
  else if (auto* button = gameObject().GetComponent<engine::Button>()) click = &button->onClick();
  // Without either component there is nothing to listen to, so the callback is dropped and the tab
  // never reports a click.
  if (!click) {
    engine::Log::Error("Tab '" + gameObject().name() + "' has no button");
    return;
  }
  engine::Listen(*click, this, [callback = std::move(callback)](Tab& tab) { callback(tab); });
}

void Tab::Select() {
  if (selected_) selected_->SetActive(true);
  if (deselected_) deselected_->SetActive(false);
  // Emitted after the looks are swapped, so a listener finds the tab already in its new state. It
  // goes out on every call, even if the tab was selected before.
  onTabSelected_.Emit();
}

void Tab::Deselect() {
  if (selected_) selected_->SetActive(false);
  if (deselected_) deselected_->SetActive(true);
  onTabDeselected_.Emit();
}

void Tab::SetNotificationText(const std::string& text) {
  if (notification_) notification_->SetText(text);
}

void Tab::ShowNotification() {
  if (notification_) notification_->Show();
}

void Tab::HideNotification() {
  if (notification_) notification_->Hide();
}

}  // namespace ui
