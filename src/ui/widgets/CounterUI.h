#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {

// A number badge: its canvas group shows or hides it, its child "Text" shows the number.
class CounterUI final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  // The number is written even while hidden, so the badge reads right when it shows again.
  void UpdateCounter(bool visible, int value);

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> text_;
};

}  // namespace ui
