#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
}

namespace backend {

// The main menu's account window, opened on OpenRewardWindowEvent; its close hides it and says so.
class AccountPanel final : public engine::Component {
 public:
  engine::GameObject* content() const { return content_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  void Hide();

  engine::Ref<engine::GameObject> content_;
  engine::Ref<engine::Button> closeButton_;
};

}  // namespace backend
