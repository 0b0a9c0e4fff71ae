#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace engine {
class GameObject;
class MethodTable;
class ParticleSystem;
class PlayingSound;
}  // namespace engine
namespace player {
class Health;
}

namespace mobskills {

class HandProjectileShootController;

// A golem's hand fired like a missile: every client flies its copy straight ahead until a wall,
// striking the heroes it passes, then the master makes it a turret; summoned, it flies back to
// the boss's hand, striking again on the way. Flights are timed by network time, so every client
// moves it alike. Each client damages only its own hero, and a hero struck last is not struck
// again until the hand has struck another.
class MechanogolemHandController final : public engine::Component {
 public:
  static constexpr float kCastRadius = 0.5f;
  static constexpr float kArrived = 0.5f;
  static constexpr float kFlySoundFade = 1.0f;

  struct Values {
    bool isRightHand = false;
    int damage = 100;
    float flySpeed = 20;
    float backFlySpeed = 1;
    std::string flySound;
    std::string hitSound;
  };

  static void BindMethods(engine::MethodTable& t);

  void Set(Values values, engine::ParticleSystem* particles);
  bool isRightHand() const { return values_.isRightHand; }

  void Awake() override;
  void OnDestroy() override;

  // Master only.
  void SetMechanogolem(std::int32_t bossViewId);
  void Launch();
  void SummonBack();
  // Every client.
  void SetMechanogolemRPC(std::int32_t bossViewId);
  void LaunchRPC();
  void SummonBackRPC();

  // Heard on every client once the hand is back at its boss's hand.
  engine::Signal<MechanogolemHandController*>& onHandReturn() { return onHandReturn_; }

  engine::GameObject* mechanogolem() const { return mechanogolem_.get(); }
  engine::GameObject* lastPlayerHit() const { return lastPlayerHit_.get(); }
  bool isFlying() const { return flying_; }

 private:
  engine::Routine FlyOut();
  engine::Routine FlyBack();
  void Hit(engine::GameObject& struck);
  void OnMechanogolemDie();
  void StopFlight();
  void Unwatch();

  Values values_;
  engine::Ref<engine::ParticleSystem> particles_;
  engine::Ref<HandProjectileShootController> shootController_;
  engine::Ref<engine::GameObject> mechanogolem_;
  engine::Ref<player::Health> bossHealth_;
  std::uint64_t bossDieListener_ = 0;
  engine::Ref<engine::GameObject> handModel_;
  engine::Ref<engine::GameObject> lastPlayerHit_;
  engine::Ref<engine::PlayingSound> flySoundAo_;
  engine::Coroutine flight_;
  bool flying_ = false;
  engine::Signal<MechanogolemHandController*> onHandReturn_;
};

}  // namespace mobskills
