/*
 * Builds a two-button window in code and hands each press to an action supplied by the caller.
 * Awake creates the CanvasGroup and buttons and leaves the window hidden, so it must have run
 * before Show. Showing and hiding change the group, not the object's active state.
 */
#include "src/backend/account/LinkAppleWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/widgets/SButton.h"

namespace backend {

namespace {
// Raycasts go off along with the alpha, or the invisible window would block what lies behind it.
void SetAppleWindowShown(engine::CanvasGroup& group, bool shown) {
  group.set_alpha(shown ? 1.0f : 0.0f);
  group.set_blocksRaycasts(shown);
  group.set_interactable(shown);
}
}  // namespace

void LinkAppleWindow::Awake() {
  canvasGroup_ = &gameObject().AddComponent<engine::CanvasGroup>();
  linkAppleButton_ =
      &engine::GameObject::Create<engine::RectTransform>("linkAppleButton", &transform()).AddComponent<engine::Button>();
  // The action is read at the moment of the press, so Show can replace it without listening again.
  engine::Listen(linkAppleButton_->gameObject().AddComponent<ui::SButton>().onClick(), this,
                 [](LinkAppleWindow& window) { window.Press(window.onLinkPressed_); });
  skipButton_ =
      &engine::GameObject::Create<engine::RectTransform>("skipButton", &transform()).AddComponent<engine::Button>();
  engine::Listen(skipButton_->gameObject().AddComponent<ui::SButton>().onClick(), this,
                 [](LinkAppleWindow& window) { window.Press(window.onSkipPressed_); });
  Hide();
}

void LinkAppleWindow::Show(std::function<void()> onLinkPressed, std::function<void()> onSkipPressed) {
  onLinkPressed_ = std::move(onLinkPressed);
  onSkipPressed_ = std::move(onSkipPressed);
  SetAppleWindowShown(*canvasGroup_, true);
}

void LinkAppleWindow::Hide() { SetAppleWindowShown(*canvasGroup_, false); }

void LinkAppleWindow::Press(const std::function<void()>& action) {
  // A copy: the action may show the window again with new actions.
  const std::function<void()> run = action;
  // An empty action is skipped, and the window still closes.
  if (run) run();
  Hide();
}

}  // namespace backend
