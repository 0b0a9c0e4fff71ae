#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace ui {

class TabNotification;

// One tab of a strip: a button with a selected and a deselected look. Its badge ("Notification")
// and its name ("Name") are optional children; the calls on them do nothing when absent.
class Tab final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetTerm(const std::string& term);
  // callback runs with this tab on each click of its button, while the tab lives.
  void OnTabClickSubscribe(std::function<void(Tab&)> callback);
  void Select();
  void Deselect();
  void SetNotificationText(const std::string& text);
  void ShowNotification();
  void HideNotification();

  engine::Signal<>& onTabSelected() { return onTabSelected_; }
  engine::Signal<>& onTabDeselected() { return onTabDeselected_; }

 private:
  engine::Ref<engine::GameObject> selected_;
  engine::Ref<engine::GameObject> deselected_;
  engine::Ref<TabNotification> notification_;
  engine::Ref<engine::LocalizedText> tabName_;
  engine::Signal<> onTabSelected_;
  engine::Signal<> onTabDeselected_;
};

}  // namespace ui
