#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {
class ChoseGameModeController;
}

namespace modes {

// The menu's choice of game mode, over the world strip: the modes bar's button opens it on the
// menu's screen stack; choosing adventure or hard mode, or its close button, closes it.
class GameModePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  void Show();
  void Close();
  bool isShown() const;

 private:
  engine::Ref<engine::CanvasGroup> group_;
  engine::Ref<ui::ChoseGameModeController> modeButtons_;
  core::Subscriptions subs_;
};

}  // namespace modes
