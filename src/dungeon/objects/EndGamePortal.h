#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Collider;
class PlayingSound;
}
namespace run {
class LevelEndPointInteract;
}

namespace dungeon {

class Trigger;

// The portal of the end-game point: once every player holds it, the master declares the run won.
class EndGamePortal final : public engine::Component {
 public:
  // What the template wires.
  void Setup(Trigger* endGameTrigger, run::LevelEndPointInteract* endInteract, engine::Collider* volume);
  run::LevelEndPointInteract* endInteract() const { return endInteract_.get(); }
  bool isActive() const;

  void Init();
  void Activate();
  void Deactivate();
  // The trigger's listener: the win is the master's to declare.
  void EndGame(std::int32_t ignored);

  void OnDestroy() override;

 private:
  engine::Ref<Trigger> endGameTrigger_;
  engine::Ref<run::LevelEndPointInteract> endInteract_;
  engine::Ref<engine::Collider> volume_;
  engine::Ref<engine::PlayingSound> portalWorkingSound_;
};

}  // namespace dungeon
