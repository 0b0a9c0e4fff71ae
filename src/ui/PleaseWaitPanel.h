#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The blocking please-wait panel. Show and Hide are class-wide: the state is the client's, and a
// panel that comes later takes it up.
class PleaseWaitPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static void Show();
  static void Hide();
  static bool IsShown();

  void Awake() override;

 private:
  void Apply(bool shown);

  engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace ui
