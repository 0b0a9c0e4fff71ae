#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Image;
class LocalizedText;
class WidgetTable;
}  // namespace engine

namespace heroes {

// The heroes screen, opened by the hero window's change-hero button on the current hero: its picture
// and name, on the menu's screen stack until closed.
class HeroesPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  void Awake() override;

  void Show();
  void Hide();
  bool isShown() const;

 private:
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Image> heroIcon_;
  engine::Ref<engine::LocalizedText> heroName_;
  core::Subscriptions subs_;
};

}  // namespace heroes
