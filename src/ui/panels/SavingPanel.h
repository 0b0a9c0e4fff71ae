#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// "Saving..." over everything while the game quits; kept across scenes, never hidden again.
class SavingPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  static void CheckSavingEndQuitGame();

  void Awake() override;
  bool isShown() const;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace ui
