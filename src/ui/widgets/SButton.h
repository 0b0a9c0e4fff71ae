#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"
#include "src/ui/widgets/ScrollingButtonType.h"

namespace engine {
class Button;
class WidgetTable;
}  // namespace engine

namespace ui {

// The game's button: on a click it plays its sound and a press animation and only then fires, so
// a second click during the animation is lost. Variants: in a scroll list a release counts as a
// click only when the pointer stayed within clickDistance along the scroll axis (a drag scrolls);
// a hold button fires at the press and reports the release; a manual-control button stays pressed
// in until UnPressButton.
class SButton : public engine::Component, public engine::ClickSource, public engine::IPointerDownHandler {
 public:
  static constexpr float clickDistance = 10.0f;

  static void BindWidgets(engine::WidgetTable& t);

  void SetPlayAnimation(bool play) { playAnimation_ = play; }
  void SetManualControl(bool manual) { isManualControl_ = manual; }
  void SetHoldDown(bool hold) { isHoldDown_ = hold; }
  void SetScrollList(ScrollingButtonType axis) {
    scrollRectButton_ = true;
    buttonScrollType_ = axis;
  }
  // Empty is silent.
  void SetSound(std::string sound) { sound_ = std::move(sound); }

  // Taken from this object on first need; null (logged) when it has none.
  engine::Button* GetButton();
  void SetInteractable(bool interactable);
  void SetImage(std::string sprite);
  bool IsPressed() const { return isPressed_; }
  // Only a manual-control button comes back out.
  void UnPressButton();
  void PlayUnpressAnimation();
  void OnStartButtonClicked();
  void FireClick();

  engine::Signal<>& OnButtonClicked() { return onButtonClicked_; }
  engine::Signal<>& OnButtonUp() { return onButtonUp_; }
  // Scene bindings and panel click handlers; called after OnButtonClicked.
  engine::UiEvent<>& onClick() override { return onClick_; }

  void OnPointerDown(engine::PointerEventData& data) override;

  void Awake() override;
  void Update() override;

 private:
  void OnToolkitClick();
  // A scroll-list release at point: a click unless the pointer travelled along the axis.
  void ReleaseAt(engine::Vector2 point);
  void ReleaseHold();

  bool playAnimation_ = true;
  bool isManualControl_ = false;
  bool isHoldDown_ = false;
  bool scrollRectButton_ = false;
  ScrollingButtonType buttonScrollType_ = ScrollingButtonType::horizontal;
  std::string sound_ = "ButtonClick";
  engine::Signal<> onButtonClicked_;
  engine::Signal<> onButtonUp_;
  engine::UiEvent<> onClick_;
  engine::Ref<engine::Button> button_;
  float startScale_ = 1.0f;
  float touchPointX_ = 0.0f;
  float touchPointY_ = 0.0f;
  bool isPressed_ = false;
  bool isClicked_ = false;
};

}  // namespace ui
