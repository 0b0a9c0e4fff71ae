#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Image;
class WidgetTable;
}

namespace hud {

// The run HUD's touch attack button: held, it drives the hero's main skill and its slow-down. A
// selectable, so that pad navigation reaches it; the pad's "use" on it is a tap.
class FireButton final : public engine::Selectable, public engine::ISubmitHandler {
 public:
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

  void Press();
  void Release();

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnSubmit() override;

 private:
  // The run director's rejoin after a lost connection holds the count back; it starts with the
  // disconnect and ends with the rejoin event.
  void OnDisconnected() { rejoining_ = true; }
  void OnRejoined() { rejoining_ = false; }

  float fireMinTime_ = 0.5f;
  float fireTime_ = 0;
  bool rejoining_ = false;
  engine::Ref<engine::Image> background_;
  engine::Ref<engine::Image> skillImage_;
  core::Subscriptions subs_;
};

}  // namespace hud
