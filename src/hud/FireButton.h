#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/ControlType.h"

namespace engine {
class Image;
class RectTransform;
class Tween;
class WidgetTable;
}

namespace hud {

class CooldownFill;

// The run HUD's touch attack button: held, it drives the hero's main skill and its slow-down. A
// selectable, so that pad navigation reaches it; the pad's "use" on it is a tap. In the fully
// flexible layout its image follows the finger within its touch area.
class FireButton final : public engine::Selectable, public engine::ISubmitHandler, public engine::IDragHandler {
 public:
  // Units per frame, not per second.
  static constexpr float kMoveSpeed = 15.0f;
  static constexpr float kSnapDistance = 50.0f;
  static constexpr float kPressedScale = 0.7f;
  static constexpr float kPressSeconds = 0.1f;
  static constexpr const char* kMainSpellAction = "MainSpell";

  static void BindWidgets(engine::WidgetTable& t);
  // Whether the client's button is held now.
  static bool isPressed();
  static FireButton* GetFireButton();
  // Runs with the new pressed state. Kept by the client rather than the button, so a hero created
  // before the HUD still hears it.
  static engine::Signal<bool>& onFireButtonChangeState();

  float fireTime() const { return fireTime_; }
  float GetFireTime() const { return fireTime_; }
  float GetFireMinTime() const { return fireMinTime_; }
  void SetSkillImage(std::string sprite);
  // The main skill's cooldown over the button.
  CooldownFill* cooldown() const { return cooldown_.get(); }

  // With pointer data, the fully flexible layout puts the image at the finger.
  void Press(const engine::PointerEventData* data = nullptr);
  void Release();
  engine::Vector2 imagePosition() const;
  engine::Vector2 endPosition() const { return endPosition_; }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnSubmit() override;

 private:
  // The run director's rejoin after a lost connection holds the count back; it starts with the
  // disconnect and ends with the rejoin event.
  void OnDisconnected() { rejoining_ = true; }
  void OnRejoined() { rejoining_ = false; }
  // The finger's point in the touch area's space, plus the offset that keeps the image in sight.
  bool TargetOf(const engine::PointerEventData& data, engine::Vector2& target) const;
  void ScaleImage(float from, float to);
  // The main spell's key holds the button as a finger does, unless the pointer is on the HUD,
  // whose click that is.
  void FollowMainSpellKey();

  float fireMinTime_ = 0.5f;
  float fireTime_ = 0;
  bool rejoining_ = false;
  bool heldByKey_ = false;
  heroes::ControlType controlType_ = heroes::ControlType::fullyFlexible;
  engine::Vector2 startPosition_{0, 0};
  engine::Vector2 endPosition_{0, 0};
  engine::Vector2 offset_{0, 0};
  std::shared_ptr<engine::Tween> scaling_;
  engine::Ref<engine::RectTransform> touchArea_;
  engine::Ref<engine::RectTransform> buttonImage_;
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Image> skillImage_;
  engine::Ref<CooldownFill> cooldown_;
  core::Subscriptions subs_;
};

}  // namespace hud
