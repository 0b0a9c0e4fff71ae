/*
 * Plays a window's show and hide as two tweens that run together: sequence_ carries the step that
 * ends with the callback, and parallel_ runs beside it. The four show and hide methods first kill
 * both, so the latest request decides the final state. Input goes off when a hide begins and comes
 * back when a show has finished.
 */
#include "src/ui/widgets/WindowUIAnimation.h"

#include "engine/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

namespace {

// The hide grows the body to this whatever maxScale is; a later show starts from maxScale again.
constexpr float kHideScale = 1.5f;

}  // namespace

void WindowUIAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &WindowUIAnimation::canvasGroup_);
  t.Widget("Frame", &WindowUIAnimation::content_);
}

void WindowUIAnimation::SetParts(engine::CanvasGroup* canvasGroup, engine::RectTransform* content) {
  canvasGroup_ = canvasGroup;
  content_ = content;
}

// The times are read when a tween is created, so a running animation keeps its old length.
void WindowUIAnimation::SetTimes(float appearTime, float hideTime) {
  appearTime_ = appearTime;
  hideTime_ = hideTime;
}

// The body jumps to maxScale_, but the alpha is not reset here. Without both parts it returns
// before StopRunning, and onShown is not called.
void WindowUIAnimation::PlayShowAnimation(std::function<void()> onShown) {
  engine::CanvasGroup* group = canvasGroup_.get();
  engine::RectTransform* content = content_.get();
  if (!group || !content) {
    engine::Log::Error("WindowUIAnimation on '" + gameObject().name() + "' lacks its canvas group or body");
    return;
  }
  StopRunning();
  content->set_localScale(engine::Vector3(maxScale_));
  parallel_ = engine::UiTweens::Fade(*group, 1.0f, appearTime_);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(*content, 1.0f, appearTime_));
  // The Ref lets the callback notice that the window is gone. Input is on before onShown runs, so
  // onShown may switch it off again.
  sequence->AppendCallback([self = engine::Ref<WindowUIAnimation>(this), onShown = std::move(onShown)] {
    WindowUIAnimation* window = self.get();
    if (!window) return;
    window->SetInput(true);
    if (onShown) onShown();
  });
  sequence->SetLink(*this);
  sequence_ = std::move(sequence);
}

void WindowUIAnimation::PlayHideAnimation(std::function<void()> onHidden) {
  engine::CanvasGroup* group = canvasGroup_.get();
  engine::RectTransform* content = content_.get();
  if (!group || !content) {
    engine::Log::Error("WindowUIAnimation on '" + gameObject().name() + "' lacks its canvas group or body");
    return;
  }
  StopRunning();
  SetInput(false);
  parallel_ = engine::Tweens::Scale(*content, kHideScale, hideTime_);
  auto sequence = engine::Tweens::NewSequence();
  // Here the fade sits in the sequence and the scale runs beside it, the reverse of the show; both
  // last hideTime_.
  sequence->Append(engine::UiTweens::Fade(*group, 0.0f, hideTime_));
  sequence->AppendCallback([self = engine::Ref<WindowUIAnimation>(this), onHidden = std::move(onHidden)] {
    if (self.get() && onHidden) onHidden();
  });
  sequence->SetLink(*this);
  sequence_ = std::move(sequence);
}

// Each part is checked by itself, so a missing body does not keep the group from being shown.
void WindowUIAnimation::ShowInstantly() {
  StopRunning();
  SetInput(true);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1.0f);
  if (engine::RectTransform* content = content_.get()) content->set_localScale(engine::Vector3(1.0f));
}

void WindowUIAnimation::HideInstantly() {
  StopRunning();
  SetInput(false);
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0.0f);
}

// Leaves blocksRaycasts and a running animation alone, so a show still in progress turns
// interactable on again at its end.
void WindowUIAnimation::SetNotInteracteble() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_interactable(false);
}

// Both pointers are empty until the first animation, hence the checks.
void WindowUIAnimation::StopRunning() {
  if (parallel_) parallel_->Kill();
  if (sequence_) sequence_->Kill();
  parallel_.reset();
  sequence_.reset();
}

void WindowUIAnimation::SetInput(bool on) {
  engine::CanvasGroup* group = canvasGroup_.get();
  if (!group) return;
  group->set_interactable(on);
  group->set_blocksRaycasts(on);
}

}  // namespace ui
