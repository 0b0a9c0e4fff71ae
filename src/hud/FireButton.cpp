#include "src/hud/FireButton.h"

#include <utility>

#include "engine/Context.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTable.h"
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
  t.Widget("", &FireButton::background_);
  t.Widget("SkillIcon", &FireButton::skillImage_);
}

void FireButton::Awake() {
  set_targetGraphic(background_.get());
  FireButtonState& state = ButtonState();
  state.instance = this;
  state.pressed = false;
  subs_.Add<net::OnDisconnectedFromPhoton>(this, &FireButton::OnDisconnected);
  subs_.Add<run::OnRejoinEvent>(this, &FireButton::OnRejoined);
}

void FireButton::SetSkillImage(std::string sprite) {
  if (engine::Image* image = skillImage_.get()) image->set_sprite(std::move(sprite));
}

void FireButton::Press() {
  FireButtonState& state = ButtonState();
  if (state.pressed) return;
  fireTime_ = 0;
  state.pressed = true;
  state.changed.Emit(true);
}

void FireButton::Release() {
  FireButtonState& state = ButtonState();
  if (!state.pressed) return;
  state.pressed = false;
  state.changed.Emit(false);
}

// A disabled button lets go silently.
void FireButton::OnDisable() {
  Selectable::OnDisable();
  if (ButtonState().instance.get() == this) ButtonState().pressed = false;
}

void FireButton::Update() {
  if (ButtonState().pressed && !rejoining_) fireTime_ += engine::Time::deltaTime();
}

void FireButton::OnPointerDown(engine::PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) Press();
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
  Press();
  Release();
}

}  // namespace hud
