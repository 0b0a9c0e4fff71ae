#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace backend {

// The window offering the phone maker's sign-in; either button runs its action, then hides it.
class LinkAppleWindow final : public engine::Component {
 public:
  void Show(std::function<void()> onLinkPressed, std::function<void()> onSkipPressed);
  void Hide();

  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  engine::Button* linkAppleButton() const { return linkAppleButton_.get(); }
  engine::Button* skipButton() const { return skipButton_.get(); }

  void Awake() override;

 private:
  void Press(const std::function<void()>& action);

  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Button> linkAppleButton_;
  engine::Ref<engine::Button> skipButton_;
  std::function<void()> onLinkPressed_;
  std::function<void()> onSkipPressed_;
};

}  // namespace backend
