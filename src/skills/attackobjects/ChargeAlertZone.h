#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}

namespace skills {

// On a charging mob: the master shows the area its charge or strike will cover, for a given time,
// on every client. Two showings overlap, and the first to end hides the area.
class ChargeAlertZone final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetAlertZone(engine::GameObject* alertZone) { alertZone_ = alertZone; }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  // Master.
  void ShowAlertZone(float time);
  // Every client; a time that is no positive finite number shows nothing.
  void ShowAlertZoneRPC(float time);

 private:
  engine::Routine HideLater(float time);

  engine::Ref<engine::GameObject> alertZone_;
};

}  // namespace skills
