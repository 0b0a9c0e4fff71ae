#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The blocking please-wait panel. Show, ShowWithDelay and Hide are class-wide: the state is the
// client's, and a panel that comes later takes it up.
class PleaseWaitPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static void Show();
  // Blocks input at once, invisible; shows after the delay (seconds) unless hidden before.
  static void ShowWithDelay(float seconds);
  static void Hide();
  static bool IsShown();
  // Whether the panel takes pointer input, shown or waiting to show.
  static bool IsBlocking();

  void Awake() override;

 private:
  void Apply();
  engine::Routine ShowLater(float seconds);

  engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace ui
