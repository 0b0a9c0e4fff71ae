#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "realtime/RealtimeCallbacks.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class MethodTable;
}
namespace effects {
class PetController;
}
namespace player {
class PlayerAnimator;
}

namespace skills {

// A pet that jumps back beside its hero a moment after the hero crosses the map by a portal.
class BlinkToOwner final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kBlinkDelay = 2.5f;
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kNavReach = 10.0f;

  static void BindMethods(engine::MethodTable& t);

  void set_blinkFx(std::string fx) { blinkFx_ = std::move(fx); }

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDespawned();

  // Receivers, on every client.
  void StartBlinkRPC();
  void EndBlinkRPC();

 private:
  void OnMapTeleport();
  engine::Routine BlinkLater();
  void SpawnFx();

  std::string blinkFx_;
  engine::Ref<effects::PetController> petController_;
  engine::Ref<player::PlayerAnimator> playerAnimator_;
  core::Subscriptions subs_;
};

}  // namespace skills
