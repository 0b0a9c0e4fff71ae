/*
 * Switches a window between shown and hidden through SetVisualState, which alone writes isOpen_
 * and the group's state. Awake makes sure the canvas group exists before Start applies the
 * starting state, without calling listeners.
 */
#include "engine/ui/UIWindow.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine {

UIWindow::UIWindow() = default;

UIWindow::~UIWindow() = default;

CanvasGroup& UIWindow::group() {
  if (auto* g = GetComponent<CanvasGroup>()) return *g;
  return gameObject().AddComponent<CanvasGroup>();
}

void UIWindow::Awake() { group(); }

void UIWindow::Start() { SetVisualState(startShown_, false); }

void UIWindow::OnDestroy() {
  // The fade works on this object's canvas group, so it must not run on after the object.
  if (fade_) fade_->Kill();
}

void UIWindow::Show() {
  SetVisualState(true, true);
  onShow_.Invoke();
}

void UIWindow::Hide() {
  SetVisualState(false, true);
  onHide_.Invoke();
}

void UIWindow::SetVisualState(bool shown, bool withTransition) {
  isOpen_ = shown;
  // An earlier fade is stopped first, or it would go on changing the alpha against the new state.
  if (fade_) fade_->Kill();
  fade_.reset();
  CanvasGroup& g = group();
  g.set_interactable(shown);
  g.set_blocksRaycasts(shown);
  const float alpha = shown ? 1.0f : 0.0f;
  // With a duration of zero or less the alpha is set at once.
  if (withTransition && transitionDuration_ > 0) {
    fade_ = UiTweens::Fade(g, alpha, transitionDuration_);
  } else {
    g.set_alpha(alpha);
  }
}

}  // namespace engine
