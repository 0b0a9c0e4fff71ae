/*
 * Turns touches or the mouse into a joystick position and a movement direction. Update tracks one
 * finger, keeps centralPoint_ as the origin of the drag and moves base and knob. GetDirection does
 * not read the knob: it samples the input again and measures it from centralPoint_, so it relies
 * on Update having taken the finger first. Hide blocks both paths until Show.
 */
#include "src/heroes/HeroesControl.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WidgetTable.h"

namespace heroes {

namespace {
// The furthest the knob may sit from the base's centre; the direction is not affected by it.
constexpr float kRim = 141.0f;
constexpr float kDeadZone = 50.0f;
constexpr float kNoLength = 0.00001f;
// Compared with a squared length, so it stands for a length of 0.00001.
constexpr float kMovingSq = 1e-10f;

// Takes the length already computed by the caller, and returns zero for a tiny one instead of
// dividing by it. For example (3, 4) with length 5 gives (0.6, 0.8).
engine::Vector2 Unit(engine::Vector2 d, float length) { return length <= kNoLength ? engine::Vector2(0) : d / length; }
}  // namespace

void HeroesControl::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Base", &HeroesControl::controller_);
  t.Widget("Base/Knob", &HeroesControl::joystick_);
}

HeroesControl* HeroesControl::Get() { return engine::Singleton<HeroesControl>::Get(); }

void HeroesControl::Awake() { controlType_ = StoredControlType(); }

// The middle belongs to the left half: at a width of 1920, x = 960 still counts.
bool HeroesControl::OnLeftHalf(engine::Vector2 point) { return point.x <= static_cast<float>(engine::Screen::width() / 2); }

engine::Vector2 HeroesControl::BasePosition() const {
  if (const engine::GameObject* base = controller_.get()) {
    const engine::Vector3 p = base->transform().position();
    return {p.x, p.y};
  }
  // Without a base widget the drag origin itself is the answer, so recentring in PlaceKnob changes
  // nothing.
  return centralPoint_;
}

void HeroesControl::MoveBase(engine::Vector2 screen) {
  if (engine::GameObject* base = controller_.get()) base->transform().set_position(engine::Vector3(screen, 0));
}

void HeroesControl::Update() {
  // While blocked no input is read, and the tracked finger and pressed flag keep their last
  // values.
  if (isBlock_) return;
  const int touches = engine::Input::touchCount();
  if (touches == 0) {
    if (engine::Input::GetMouseButton(0) && !MouseOnWidget()) {
      isPressed_ = true;
      const engine::Vector2 mouse = engine::Input::mousePosition();
      // The origin is fixed on the frame the button goes down; later frames of the same press
      // measure from it.
      if (engine::Input::GetMouseButtonDown(0)) {
        centralPoint_ = mouse;
        if (controlType_ != ControlType::locked) MoveBase(mouse);
      }
      PlaceKnob(mouse - centralPoint_, mouse);
      return;
    }
    fingerID_ = -1;
    isPressed_ = false;
    SetKnob(engine::Vector2(0));
    return;
  }
  isPressed_ = true;
  // The second touch is tried only if the first does not drive the joystick, for instance because
  // it lies on the right half.
  if (CheckTouch(0)) return;
  if (touches >= 2) {
    CheckTouch(1);
  } else {
    // The only touch does not drive the joystick, so the finger is released and a later touch can
    // be taken.
    fingerID_ = -1;
  }
}

bool HeroesControl::MouseOnWidget() {
  // Update and GetDirection both ask, in either order; each gets the answer for the current press,
  // which holds until the next one even if the pointer leaves the widget.
  if (engine::Input::GetMouseButtonDown(0)) {
    mouseOnWidget_ = engine::EventSystem::current().TakesPress(engine::Input::mousePosition());
  }
  return mouseOnWidget_;
}

bool HeroesControl::CheckTouch(int index) {
  const engine::Touch touch = engine::Input::GetTouch(index);
  if (!OnLeftHalf(touch.position)) return false;
  // A finger is taken only when it has just landed and none is tracked, so a second thumb on the
  // left half cannot steal the joystick.
  if (touch.phase == engine::TouchPhase::Began && fingerID_ == -1) {
    fingerID_ = touch.fingerId;
    centralPoint_ = touch.position;
    if (controlType_ != ControlType::locked) MoveBase(touch.position);
  }
  // The tracked finger need not be the touch at index, so all touches are searched by id. If it is
  // gone, the id is cleared below.
  for (int i = 0, n = engine::Input::touchCount(); i < n; ++i) {
    const engine::Touch tracked = engine::Input::GetTouch(i);
    if (tracked.fingerId != fingerID_) continue;
    PlaceKnob(tracked.position - centralPoint_, tracked.position);
    return true;
  }
  fingerID_ = -1;
  return false;
}

void HeroesControl::PlaceKnob(engine::Vector2 offset, engine::Vector2 finger) {
  float a = glm::length(offset);
  const engine::Vector2 unit = Unit(offset, a);
  // Past the rim the knob is held at 141: an offset of (200, 0) shows it at (141, 0).
  if (a > kRim) {
    if (controlType_ == ControlType::fullyFlexible) {
      if (glm::distance(finger, centralPoint_) < mooveSpeed_) {
        MoveBase(finger);
      } else {
        // The base trails the finger by mooveSpeed_ per call. With base and origin at (300, 300)
        // and the finger at (500, 300), it moves to (305, 300).
        MoveBase(BasePosition() + unit * mooveSpeed_);
      }
    }
    // The origin follows the base, so that later directions are measured from where the base is
    // drawn.
    centralPoint_ = BasePosition();
    a = kRim;
  }
  SetKnob(unit * a);
}

void HeroesControl::SetKnob(engine::Vector2 offset) {
  engine::GameObject* knob = joystick_.get();
  if (!knob) return;
  // Offsets count from the base's centre, whatever the knob's pivot.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&knob->transform())) {
    rect->set_anchoredPosition(offset);
  } else {
    knob->transform().set_localPosition(engine::Vector3(offset, 0));
  }
}

// The dead zone includes its edge and also keeps the division away from zero. With the origin at
// (200, 200), the point (260, 280) is 100 away and gives (-0.6, 0, -0.8).
engine::Vector3 HeroesControl::DirectionFrom(engine::Vector2 point) const {
  const engine::Vector2 d = point - centralPoint_;
  const float length = glm::length(d);
  if (length <= kDeadZone) return engine::Vector3(0);
  return {-d.x / length, 0, -d.y / length};
}

engine::Vector3 HeroesControl::GetDirection() {
  // Cleared first, so an early return also reports no movement.
  isMooving_ = false;
  // The knob lies under the base, so hiding the base makes it inactive in the hierarchy; without a
  // knob this component's own object is tested.
  const engine::GameObject* shown = joystick_ ? joystick_.get() : &gameObject();
  if (isBlock_ || !shown->activeInHierarchy()) return engine::Vector3(0);
  engine::Vector3 direction(0);
  const int touches = engine::Input::touchCount();
  if (touches > 0) {
    for (int i = 0; i < touches && i < 2; ++i) {
      if (fingerID_ == -1) break;
      const engine::Touch touch = engine::Input::GetTouch(i);
      if (touch.fingerId != fingerID_) continue;
      // A tracked finger that has slid onto the right half gives zero.
      if (OnLeftHalf(touch.position)) direction = DirectionFrom(touch.position);
      break;
    }
  } else if (engine::Input::GetMouseButton(0) && !MouseOnWidget()) {
    direction = DirectionFrom(engine::Input::mousePosition());
  }
  isMooving_ = glm::dot(direction, direction) > kMovingSq;
  return direction;
}

engine::Vector3 HeroesControl::GetLookDirection() {
  const engine::Vector3 direction = GetDirection();
  // An exact comparison is enough, because standing still returns a literal zero vector.
  // lastDirection_ starts at (0, 0, 1), so there is a result before any input.
  if (glm::dot(direction, direction) == 0.0f) return lastDirection_;
  lastDirection_ = direction;
  return direction;
}

void HeroesControl::Hide() {
  // The flag stops input even when no base widget is bound.
  isBlock_ = true;
  if (engine::GameObject* base = controller_.get()) base->SetActive(false);
}

void HeroesControl::Show() {
  isBlock_ = false;
  if (engine::GameObject* base = controller_.get()) base->SetActive(true);
}

}  // namespace heroes
