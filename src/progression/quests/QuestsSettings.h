#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"
#include "src/progression/quests/QuestsSetting.h"

namespace engine {
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class WindowUIAnimation;
}

namespace progression {

// The quest tracker's settings, opened from the settings window: each button stores its choice
// and closes the window; the settings window's quests button names the stored choice.
class QuestsSettings final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  // The label that names the choice: the settings window's quests button's.
  void SetButtonText(engine::Text* text);

  void Awake() override;

 private:
  void Choose(QuestsSetting setting);
  void ChooseShowAll() { Choose(QuestsSetting::showAll); }
  void ChooseNoArrow() { Choose(QuestsSetting::noArrow); }
  void ChooseHideAll() { Choose(QuestsSetting::hideAll); }
  // A stored value that is no choice reads as showing all.
  void UpdateButtonUI();

  engine::Ref<ui::WindowUIAnimation> uIAnimation_;
  engine::Ref<engine::Text> questsButtonText_;
  core::Subscriptions subs_;
};

}  // namespace progression
