#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "realtime/RealtimeCallbacks.h"

namespace engine {
class PlayingSound;
}
namespace run {
class LevelEndPointInteract;
}

namespace dungeon {

class Trigger;

// The exit portal of a cleared end room: once every player holds its end point, the master's
// trigger sends the party back to the hub.
class LevelEndPointController final : public engine::Component, public realtime::RealtimeCallbacks {
 public:
  // What the portal's template wires.
  void Setup(Trigger* startNextLvlTrigger, run::LevelEndPointInteract* levelEndPointInteract);
  run::LevelEndPointInteract* levelEndPointInteract() const { return levelEndPointInteract_.get(); }

  void OnPhotonInstantiate(const realtime::MessageInfo& info) override;
  void OnDestroy() override;

 private:
  void PlaySound();

  engine::Ref<Trigger> startNextLvlTrigger_;
  engine::Ref<run::LevelEndPointInteract> levelEndPointInteract_;
  engine::Ref<engine::PlayingSound> portalWorkingSound_;
};

}  // namespace dungeon
