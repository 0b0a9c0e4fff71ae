#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class MethodTable;
class PlayingSound;
}  // namespace engine
namespace settings {
class ParticleController;
}

namespace mobai {

// The rock a meteor zone drops, local to each client: its zone moves it; Run lights it and starts
// its whistle, Stop puts both out and gives it back to its pool a while later.
class MeteorController final : public engine::Component {
 public:
  static constexpr const char* kFlySound = "meteorFly";
  // Long enough for its trail to fade after the impact.
  static constexpr float kDespawnDelay = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Template values.
  void SetLooks(engine::GameObject* meteorModel, settings::ParticleController* particleController);

  void Run();
  void Stop();
  bool isFlying() const { return flying_; }
  engine::PlayingSound* flySound() const { return flySound_.get(); }

  void OnDespawned();

 private:
  void StopSound();

  engine::Ref<engine::GameObject> meteorModel_;
  engine::Ref<settings::ParticleController> particleController_;
  engine::Ref<engine::PlayingSound> flySound_;
  bool flying_ = false;
};

}  // namespace mobai
