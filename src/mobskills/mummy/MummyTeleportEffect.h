#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class GameObject;
class MethodTable;
}  // namespace engine
namespace player {
class MobHealth;
class PlayerPerks;
}  // namespace player

namespace mobskills {

// The mummy's vanishing and return, played on every client from one master call each; the master's
// teleport task listens to the phases it reports.
class MummyTeleportEffect final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  static constexpr float kFxSeconds = 3.0f;
  static constexpr float kShowDelay = 0.2f;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr const char* kTeleportParameter = "isTeleport";
  // The shipped vanishing puff, a pooled template.
  static constexpr const char* kTeleportFx = "MummyTeleportFx";

  struct Look {
    std::vector<engine::GameObject*> modelParts;
    std::string fx;
    std::string teleortSound;
    float animationDelay = 1.5f;
  };
  static void BindMethods(engine::MethodTable& t);
  // Set with the template, before the boss wakes.
  void Set(Look look);

  void Awake() override;
  void OnDestroy() override;
  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;

  // Master: every client plays the phase.
  void StartTeleportEffects();
  void EndTeleportEffects();
  void MummyTeleportRPC();
  void MummyEndTeleportRPC();

  void SetVisible();
  void SetInvisible();
  bool isVisible() const { return visible_; }

  engine::Signal<> onStartEffectsDone;
  engine::Signal<> onEndEffectsDone;
  engine::Signal<> onInterrupt;

 private:
  engine::Routine Vanish();
  engine::Routine Reappear();
  void SpawnFx();
  void SetTeleportAnimation(bool on);
  void Unsubscribe();

  std::vector<engine::Ref<engine::GameObject>> modelParts_;
  std::string fx_;
  std::string teleortSound_;
  float animationDelay_ = 1.5f;
  engine::Ref<player::PlayerPerks> playerPerks_;
  engine::Ref<player::MobHealth> mobHealth_;
  std::uint64_t deathListener_ = 0;
  engine::Coroutine phase_;
  bool visible_ = true;
};

}  // namespace mobskills
