#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class Text;
class WidgetTable;
}  // namespace engine

namespace eventmodes {

// Over the main menu: why a last-stand run sent the player back, told once the menu has faded in.
class LastStandMenuNotice final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // By the level, before it returns to the menu: the term the menu shows.
  static void Leave(std::string term);
  static const std::string& pendingTerm();

  void Awake() override;
  void OnDestroy() override;

  bool isShown() const;
  engine::Text* text() const { return text_.get(); }

 private:
  void OnFadeOut();
  void Hide();

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> text_;
  core::Subscriptions subs_;
};

}  // namespace eventmodes
