#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
class WidgetTable;
}  // namespace engine

namespace social {

// The main menu's profile panel: nickname, "#" and the account id, the account level, and the
// change-name button while the name is still "Guest".
class PlayerPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Show();
  void Hide();
  engine::Text* nickname() const { return nickname_.get(); }
  engine::Text* id() const { return id_.get(); }
  engine::Text* lvl() const { return lvl_.get(); }
  engine::GameObject* changeNameButton() const { return changeNameButton_.get(); }

  void Awake() override;

 private:
  void OnPrefsReady();
  void UpdateLevel();
  void OnConfirmName(const std::string& name);
  void OnChangeNameClick();

  engine::Ref<engine::Text> lvl_;
  engine::Ref<engine::Text> nickname_;
  engine::Ref<engine::Text> id_;
  engine::Ref<engine::GameObject> changeNameButton_;
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  core::Subscriptions subs_;
};

}  // namespace social
