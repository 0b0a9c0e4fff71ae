/*
 * Turns toolkit clicks, or for buttons in a scroll list their own release test, into one click
 * with an optional press animation. Both ways meet in OnStartButtonClicked, which ends in
 * FireClick, at once or when the animation completes. Pointer presses are recorded in
 * OnPointerDown and followed in Update, which also reports the release of hold-down buttons. Under
 * manual control the button stays shrunk until UnPressButton is called.
 */
#include "src/ui/widgets/SButton.h"

#include <cmath>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Listen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

namespace {

constexpr float kPressedScale = 0.7f;
constexpr float kPressTime = 0.1f;

}  // namespace

void SButton::BindWidgets(engine::WidgetTable& t) { t.Widget("", &SButton::button_); }

// Looks the button up on the object when the reference is empty and keeps it, so Awake and the
// setters don't depend on the widget table having been bound.
engine::Button* SButton::GetButton() {
  if (!button_) {
    button_ = gameObject().GetComponent<engine::Button>();
    if (!button_) engine::Log::Error("SButton on '" + gameObject().name() + "' has no button");
  }
  return button_.get();
}

void SButton::SetInteractable(bool interactable) {
  if (engine::Button* button = GetButton()) button->set_interactable(interactable);
}

void SButton::SetImage(std::string sprite) {
  engine::Button* button = GetButton();
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::Image>()) image->set_sprite(std::move(sprite));
}

// Hooked at once rather than at Start, so a click before the first frame is not lost.
void SButton::Awake() {
  // The x scale stands for all axes, so the button is expected to be scaled evenly.
  startScale_ = transform().localScale().x;
  if (engine::Button* button = GetButton()) engine::Listen(button->onClick(), this, &SButton::OnToolkitClick);
}

// A scroll list's drag ends as a toolkit click too; its own release test decides instead.
void SButton::OnToolkitClick() {
  if (!scrollRectButton_) OnStartButtonClicked();
}

void SButton::OnStartButtonClicked() {
  // Further clicks are dropped until FireClick clears the mark, which for the full animation is
  // 0.2 s later.
  if (isClicked_) return;
  isClicked_ = true;
  if (!playAnimation_) {
    FireClick();
    return;
  }
  if (!sound_.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound_);
  auto sequence = engine::Tweens::NewSequence();
  auto press = engine::Tweens::Scale(transform(), kPressedScale, kPressTime);
  press->SetEase(engine::Ease::OutQuad);
  sequence->Append(press);
  // Under manual control the sequence is the press alone, so the click fires after 0.1 s with the
  // button still at 0.7.
  if (!isManualControl_) {
    auto back = engine::Tweens::Scale(transform(), startScale_, kPressTime);
    back->SetEase(engine::Ease::OutQuad);
    sequence->Append(back);
  }
  sequence->SetLink(*this);
  sequence->OnComplete([self = engine::Ref<SButton>(this)] {
    if (SButton* button = self.get()) button->FireClick();
  });
}

void SButton::FireClick() {
  // Cleared before the listeners run, so one of them may start a new click.
  isClicked_ = false;
  onButtonClicked_.Emit();
  onClick_.Invoke();
}

void SButton::UnPressButton() {
  if (isManualControl_) PlayUnpressAnimation();
}

void SButton::PlayUnpressAnimation() {
  auto back = engine::Tweens::Scale(transform(), startScale_, kPressTime);
  back->SetEase(engine::Ease::OutQuad);
  back->SetLink(*this);
}

void SButton::OnPointerDown(engine::PointerEventData& data) {
  touchPointX_ = data.position.x;
  touchPointY_ = data.position.y;
  // Hold-down buttons report at the press itself; the isPressed test keeps a second pointer from
  // reporting again.
  if (isHoldDown_ && !isPressed_) onButtonClicked_.Emit();
  isPressed_ = true;
}

void SButton::Update() {
  if (!isPressed_) return;
  const engine::Button* button = button_.get();
  if (!button || !button->interactable()) return;
  // Without touches the mouse is read: a release ends the press, a button still held waits for the
  // next frame.
  if (engine::Input::touchCount() == 0) {
    if (engine::Input::GetMouseButtonUp(0)) {
      if (scrollRectButton_) ReleaseAt(engine::Input::mousePosition());
      isPressed_ = false;
    } else if (engine::Input::GetMouseButton(0)) {
      return;
    } else if (scrollRectButton_) {
      // Neither released this frame nor held: a scroll-list press is forgotten without a click.
      isPressed_ = false;
    }
    if (isHoldDown_) ReleaseHold();
    return;
  }
  const engine::Touch touch = engine::Input::GetTouch(0);
  // Only the first touch is followed, and only its end matters.
  if (touch.phase != engine::TouchPhase::Ended) return;
  if (scrollRectButton_) ReleaseAt(touch.position);
  isPressed_ = false;
  if (isHoldDown_) ReleaseHold();
}

void SButton::ReleaseAt(engine::Vector2 point) {
  // Only movement along the list's scrolling axis counts, so sliding across it still clicks; a
  // travel of exactly clickDistance passes too.
  const float travel = buttonScrollType_ == ScrollingButtonType::horizontal ? point.x - touchPointX_
                                                                             : point.y - touchPointY_;
  if (std::abs(travel) <= clickDistance) OnStartButtonClicked();
}

void SButton::ReleaseHold() {
  isPressed_ = false;
  onButtonUp_.Emit();
}

}  // namespace ui
