#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class GameObject;
class InputField;
class Text;
class WidgetTable;
}  // namespace engine
namespace ui {
class SButton;
}

namespace social {

// The menu's social screen over the friends tabs: add a friend by account id, share the own id as
// text or as an add-friend link, the own nickname with its one rename. An add-friend link that
// reached the game becomes a friend request.
class SocialPanel final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool isShown() const;
  void UpdateChangeNameButton();
  void CheckDeeplinkFriend();
  engine::InputField* inputField() const { return inputField_.get(); }
  engine::Text* nickname() const { return nickname_.get(); }

 private:
  void OnAddFriendClick();
  void OnShareMyIdClick();
  void OnShareDeeplinkClick();
  void OnChangeNameClick();
  void OnConfirmName(const std::string&) { UpdateChangeNameButton(); }

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::InputField> inputField_;
  engine::Ref<ui::SButton> changeNameButton_;
  engine::Ref<engine::Text> nickname_;
  engine::Ref<engine::GameObject> nicknameGear_;
  std::uint64_t linkListener_ = 0;
  core::Subscriptions subs_;
};

}  // namespace social
