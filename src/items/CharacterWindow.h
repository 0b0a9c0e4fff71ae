#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class WidgetTable;
}  // namespace engine

namespace items {

// The menu's hero window: the hero button opens it over the menu's screens and its close button
// closes it, telling the menu (the hero button, the new-item marks, the menu tutorial) that it
// closed.
class CharacterWindow final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;

  bool isShown() const;

 private:
  void Show();
  void Hide();
  void OnCloseClick();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace items
