#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace core {
struct PlayerCreateEventArgs;
}
namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class PlayerAnimator;
}

namespace effects {

class PetModelController;

// The pet's leaving and arriving with its owner's teleports, played on every client.
class PetTeleportController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kHideDelay = 1.0f;
  static constexpr float kFxOffDelay = 2.0f;

  static void BindMethods(engine::MethodTable& t);

  void set_teleportFx(engine::GameObject* fx) { teleportFx_ = fx; }

  void Awake() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // The owner's hero stands in the new place: every client shows the pet arriving.
  void OnPlayerAppear();
  void StartTeleport();
  void EndTeleport();

  // Receivers.
  void StartTeleportRPC();
  void EndTeleportRPC();

 private:
  engine::Routine HideSequence();
  engine::Routine ShowSequence();
  void OnOwnerStartTeleport();
  void OnPlayerCreate(core::PlayerCreateEventArgs* args);
  void SetFx(bool on);
  void SetTeleportFlag(bool on);

  engine::Ref<engine::GameObject> teleportFx_;
  engine::Ref<PetModelController> modelController_;
  engine::Ref<player::PlayerAnimator> petAnimmator_;
  engine::Coroutine sequence_;
  core::Subscriptions subs_;
};

}  // namespace effects
