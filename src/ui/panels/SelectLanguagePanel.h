#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace ui {

// The settings window's language list: opened by its language button, closed by its own close
// button, and a frame after another language is chosen.
class SelectLanguagePanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  bool isShown() const;

  void Awake() override;

 private:
  void OnLanguageChange();
  engine::Routine HideNextFrame();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace ui
