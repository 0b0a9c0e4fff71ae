#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// A tab's badge: a count or mark over the tab, shown and hidden through its group.
class TabNotification final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void SetText(const std::string& text);
  void Show();
  void Hide();

 private:
  engine::Ref<engine::Text> notificationText_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
