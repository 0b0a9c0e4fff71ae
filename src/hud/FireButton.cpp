/*
 * Turns touches, the main spell key and pad submits into one pressed state shared by the client.
 * The input handlers all end in Press or Release, which ignore repeats, animate the image and emit
 * the change signal. Update then counts the hold time and, in the fully flexible layout, moves the
 * image towards the point that Press and OnDrag set. Listeners attach to the client's state, not
 * to the button, so they can do so before a button exists.
 */
#include "src/hud/FireButton.h"

#include <optional>
#include <utility>

#include "engine/Context.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTable.h"
#include "src/hud/CooldownFill.h"
#include "src/net/connection/PhotonEvents.h"
#include "src/run/GameManagerEvents.h"

namespace hud {
namespace {
struct FireButtonState {
  bool pressed = false;
  engine::Ref<FireButton> instance;
  engine::Signal<bool> changed;
};
FireButtonState& ButtonState() { return engine::ClientStatic<FireButtonState>(); }
}  // namespace

bool FireButton::isPressed() { return ButtonState().pressed; }

FireButton* FireButton::GetFireButton() { return ButtonState().instance.get(); }

engine::Signal<bool>& FireButton::onFireButtonChangeState() { return ButtonState().changed; }

void FireButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &FireButton::touchArea_);
  t.Widget("Button", &FireButton::buttonImage_);
  // The same widget is bound twice: as a rectangle to move and scale, and as the image that Awake
  // makes the selectable's target graphic.
  t.Widget("Button", &FireButton::background_);
  t.Widget("Button/SkillIcon", &FireButton::skillImage_);
  t.Widget("Button/Cooldown", &FireButton::cooldown_);
}

void FireButton::Awake() {
  set_targetGraphic(background_.get());
  controlType_ = heroes::StoredControlType();
  if (const engine::RectTransform* image = buttonImage_.get()) startPosition_ = endPosition_ = image->anchoredPosition();
  // A touch area 400 wide and 200 high gives (-100, 100): the image sits left of and above the
  // finger.
  if (const engine::RectTransform* panel = touchArea_.get()) offset_ = engine::Vector2(-0.25f * panel->width(), 0.5f * panel->height());
  FireButtonState& state = ButtonState();
  // The newest button becomes the client's instance; OnDisable compares against it, so an older
  // button being disabled does not release a newer one's press.
  state.instance = this;
  state.pressed = false;
  subs_.Add<net::OnDisconnectedFromPhoton>(this, &FireButton::OnDisconnected);
  subs_.Add<run::OnRejoinEvent>(this, &FireButton::OnRejoined);
}

void FireButton::SetSkillImage(std::string sprite) {
  if (engine::Image* image = skillImage_.get()) image->set_sprite(std::move(sprite));
}

engine::Vector2 FireButton::imagePosition() const {
  const engine::RectTransform* image = buttonImage_.get();
  return image ? image->anchoredPosition() : startPosition_;
}

bool FireButton::TargetOf(const engine::PointerEventData& data, engine::Vector2& target) const {
  const engine::RectTransform* area = touchArea_.get();
  const std::optional<engine::Vector2> point = area ? area->ScreenPointToLocalPoint(data.position) : std::nullopt;
  // Without a touch area or a local point, target stays untouched and callers must not use it.
  if (!point) return false;
  target = *point + offset_;
  return true;
}

void FireButton::ScaleImage(float from, float to) {
  engine::RectTransform* image = buttonImage_.get();
  if (!image) return;
  // Ends the running tween first, so that two of them do not write the scale at once.
  if (scaling_) scaling_->Kill();
  image->set_localScale(engine::Vector3(from, from, 1));
  scaling_ = engine::Tweens::Scale(*image, to, kPressSeconds);
  scaling_->SetEase(engine::Ease::OutQuad);
}

void FireButton::Press(const engine::PointerEventData* data) {
  FireButtonState& state = ButtonState();
  // One touch can arrive as both pointer enter and pointer down; the second call must not reset
  // the hold time or emit again.
  if (state.pressed) return;
  fireTime_ = 0;
  state.pressed = true;
  ScaleImage(1, kPressedScale);
  state.changed.Emit(true);
  engine::Vector2 target;
  // Key and submit presses pass no data, so the image stays where it is for them.
  if (data && controlType_ == heroes::ControlType::fullyFlexible && TargetOf(*data, target)) {
    if (engine::RectTransform* image = buttonImage_.get()) image->set_anchoredPosition(target);
    endPosition_ = target;
  }
}

void FireButton::Release() {
  FireButtonState& state = ButtonState();
  // Pointer up, exit and disable may all follow one press; the first ends it and the rest do
  // nothing.
  if (!state.pressed) return;
  state.pressed = false;
  ScaleImage(kPressedScale, 1);
  if (scaling_) {
    // The image goes home only after it has grown back. The callback holds a Ref rather than a
    // bare this, because the button may be gone by then.
    scaling_->OnComplete([self = engine::Ref<FireButton>(this)] {
      FireButton* button = self.get();
      if (!button) return;
      if (engine::RectTransform* image = button->buttonImage_.get()) image->set_anchoredPosition(button->startPosition_);
      button->endPosition_ = button->startPosition_;
    });
  }
  state.changed.Emit(false);
}

// A button disabled while held lets go as a release does, so the attack's slow-down ends with it.
void FireButton::OnDisable() {
  Selectable::OnDisable();
  if (ButtonState().instance.get() == this) Release();
}

void FireButton::FollowMainSpellKey() {
  const engine::InputActions& input = engine::InputActions::Get();
  // While the key holds the button, its release is all that is watched. The flag is set only when
  // the key itself began the press, so a finger's hold is not ended from here.
  if (heldByKey_) {
    if (input.GetAction(kMainSpellAction)) return;
    heldByKey_ = false;
    Release();
    return;
  }
  if (ButtonState().pressed || !IsInteractable() || !input.GetActionDown(kMainSpellAction)) return;
  if (engine::EventSystem::current().IsPointerOverGameObject()) return;
  heldByKey_ = true;
  Press();
}

void FireButton::Update() {
  FollowMainSpellKey();
  // During a rejoin the hold time freezes and the image stops following, though the button remains
  // pressed.
  if (!ButtonState().pressed || rejoining_) return;
  fireTime_ += engine::Time::deltaTime();
  engine::RectTransform* image = buttonImage_.get();
  if (controlType_ != heroes::ControlType::fullyFlexible || !image) return;
  const engine::Vector2 at = image->anchoredPosition();
  const engine::Vector2 way = endPosition_ - at;
  const float distance = glm::length(way);
  // From 200 units away the image moves 15 a frame: 185, 170 and so on down to 50, then snaps.
  // Snapping also keeps a zero distance out of the division.
  image->set_anchoredPosition(distance <= kSnapDistance ? endPosition_ : at + way * (kMoveSpeed / distance));
}

void FireButton::OnPointerDown(engine::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) Press(&data);
}

// A finger that slides onto the button presses it.
void FireButton::OnPointerEnter(engine::PointerEventData& data) {
  Selectable::OnPointerEnter(data);
  const bool touching = engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
  if (!touching) {
    // A pointer arriving with no touch or mouse button down cannot be holding, so a press still
    // open is ended.
    Release();
  } else if (IsInteractable()) {
    Press(&data);
  }
}

void FireButton::OnDrag(engine::PointerEventData& data) {
  engine::Vector2 target;
  // Sets just the goal; Update does the moving.
  if (controlType_ == heroes::ControlType::fullyFlexible && TargetOf(data, target)) endPosition_ = target;
}

void FireButton::OnPointerUp(engine::PointerEventData& data) {
  Selectable::OnPointerUp(data);
  Release();
}

void FireButton::OnPointerExit(engine::PointerEventData& data) {
  Selectable::OnPointerExit(data);
  Release();
}

void FireButton::OnSubmit() {
  if (!IsInteractable()) return;
  // Both calls run in one frame, so listeners hear true and then false, with a hold time of zero.
  Press();
  Release();
}

}  // namespace hud
