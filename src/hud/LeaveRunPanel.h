#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class WidgetTable;
}
namespace ui {
class WindowUIAnimation;
}

namespace hud {

// Asks the player to confirm leaving the run for the own hub room.
class LeaveRunPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void OnDestroy() override;

  // Counted among the HUD's windows at once, shown a frame later.
  void Open();
  void OnYesButtonClick();
  void OnCancelButtonClick();
  bool isOpen() const { return isOpen_; }

 private:
  void Close();
  void OnWindowHide();
  engine::Routine ShowNextFrame();

  bool isOpen_ = false;
  engine::Coroutine showing_;
  engine::Ref<ui::WindowUIAnimation> window_;
};

}  // namespace hud
