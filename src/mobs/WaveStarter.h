#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace dungeon {
class Trigger;
}
namespace engine {
class GameObject;
}

namespace mobs {

// A networked interactable of a wave arena: using it starts the next wave. Its trigger runs on the
// master, so the wave start is the master's.
class WaveStarter final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  struct Links {
    dungeon::Trigger* waveStartTrigger = nullptr;
    engine::GameObject* interactUI = nullptr;  // the prompt, shown once the starter is ready
  };
  void Setup(const Links& links);
  // Set by the starter's owner.
  void SetWaveStart(std::function<void()> waveStart) { waveStart_ = std::move(waveStart); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;
  // The trigger's listener; the argument is the interacting object's view id.
  void OnInteract(std::int32_t viewId);

 private:
  engine::Ref<dungeon::Trigger> waveStartTrigger_;
  engine::Ref<engine::GameObject> interactUI_;
  std::function<void()> waveStart_;
  bool subscribed_ = false;
};

}  // namespace mobs
