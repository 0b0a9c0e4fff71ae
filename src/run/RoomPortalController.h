#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class CanvasGroup;
class MeshShape;
class MethodTable;
}
namespace core {
struct StartNextLevelEventArgs;
}

namespace run {

// A portal the level's portal registry places in a chosen room. It stays dark until its room is
// cleared, then glows up on every client and shows its tooltip to the local hero standing in it.
// The master takes it down when the next level starts.
class RoomPortalController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr const char* kTemplate = "RoomPortal";
  static void BindMethods(engine::MethodTable& t);
  // The portal's template: a trigger disc, its glowing mesh and the tooltip.
  static void Build(engine::GameObject& go);

  void Setup(engine::MeshShape* mesh, engine::CanvasGroup* tooltip);
  bool isActive() const { return isActive_; }
  // The glow; full at kEmissionVal.
  float emission() const { return emission_; }
  static constexpr float kEmissionVal = 2.0f;
  static constexpr float kEmissionSpeed = 1.0f;  // per second

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // Lights it on every client.
  void EnablePortal();
  void EnableEmissionRPC();

 private:
  engine::Routine LightUp();
  void SetGlow(float glow);
  void ShowTooltip(engine::Collider& other, bool shown);
  void OnStartNextLevel(core::StartNextLevelEventArgs* const& args);

  engine::Ref<engine::MeshShape> mesh_;
  engine::Ref<engine::CanvasGroup> tooltip_;
  engine::Coroutine lighting_;
  float emission_ = 0.0f;
  bool isActive_ = false;
  core::Subscriptions subs_;
};

}  // namespace run
