#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace heroes {

// A count badge (the talents window's points to spend, the menu's new schemes): shown from 1 up.
class FreePointsUIController final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void SetCount(int count);
  // Alpha only, as the badge is never pressed.
  void Show();
  void Hide();
  bool shown() const;

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace heroes
