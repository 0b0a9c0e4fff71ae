#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class Health;
}

namespace mobskills {

// An alert zone the master shows and hides on every client until further notice; it goes when its
// mob dies.
class AlertZoneChargeController final : public engine::Component {
 public:
  static void BindMethods(engine::MethodTable& t);

  void SetAlertZone(engine::GameObject* alertZone) { alertZone_ = alertZone; }

  void Awake() override;
  void OnDestroy() override;

  // Master only.
  void ShowAlertZone();
  void HideAlertZone();
  // Every client.
  void ShowRPC();
  void HideRPC();

 private:
  void SetShown(bool shown);

  engine::Ref<engine::GameObject> alertZone_;
  engine::Ref<player::Health> health_;
  std::uint64_t dieListener_ = 0;
};

}  // namespace mobskills
