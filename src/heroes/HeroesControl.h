#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/heroes/ControlType.h"

namespace engine {
class GameObject;
class WidgetTable;
}

namespace heroes {

// The scene's on-screen movement joystick: a touch on the left half of the screen, or a held mouse
// button, places or uses it, and its direction drives the own hero. Digital in strength, analogue
// in direction: the direction is a unit vector or zero. Screen right is world -x, screen up world -z.
// The base starts at the rest point its layout gives it, so a locked joystick sits inside the screen.
// A mouse press a widget takes (a button of the HUD) is that widget's and leaves the joystick alone.
class HeroesControl final : public engine::Component {
 public:
  static void BindWidgets(engine::WidgetTable& t);
  // The scene's joystick, or none.
  static HeroesControl* Get();

  void Awake() override;
  void Update() override;

  // Zero while blocked or inside the 50-pixel dead zone; recomputes IsMoving.
  engine::Vector3 GetDirection();
  // GetDirection, or the last non-zero direction when it is zero: never zero.
  engine::Vector3 GetLookDirection();
  void Hide();
  void Show();
  bool IsPressed() const { return isPressed_; }
  bool IsMoving() const { return isMooving_; }
  ControlType controlType() const { return controlType_; }

 private:
  // The touch at index, when it lies on the left half: tracks a new finger and moves the knob.
  bool CheckTouch(int index);
  // Whether the held mouse press went down on a widget that takes it; decided on the frame it goes down.
  bool MouseOnWidget();
  void PlaceKnob(engine::Vector2 offset, engine::Vector2 finger);
  void SetKnob(engine::Vector2 offset);
  void MoveBase(engine::Vector2 screen);
  engine::Vector2 BasePosition() const;
  engine::Vector3 DirectionFrom(engine::Vector2 point) const;
  static bool OnLeftHalf(engine::Vector2 point);

  engine::Ref<engine::GameObject> controller_;
  engine::Ref<engine::GameObject> joystick_;
  float mooveSpeed_ = 5;
  ControlType controlType_ = ControlType::fullyFlexible;
  int fingerID_ = -1;
  engine::Vector2 centralPoint_{0, 0};
  bool isBlock_ = false;
  bool isPressed_ = false;
  bool mouseOnWidget_ = false;
  bool isMooving_ = false;
  engine::Vector3 lastDirection_{0, 0, 1};
};

}  // namespace heroes
