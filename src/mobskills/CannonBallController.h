#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace settings {
class ParticleController;
}

namespace mobskills {

// Beside a thrown object's flight: a ball that marks its drop point while it flies and blasts where
// it lands, on every client, each hurting its own hero (the master also its bots), with the
// thrower's skill power added to its damage. The master removes it a little later.
class CannonBallController final : public engine::Component {
 public:
  static constexpr float kRemoveDelay = 2.0f;  // seconds after the landing
  static constexpr float kBlastSeconds = 3.0f;
  // A landing dug into the floor blasts at this height.
  static constexpr float kFloorHeight = 0.25f;

  struct Look {
    int damage = 100;
    float damageRadius = 2;
    std::string shootSound;
    std::string exlodeSound;
    std::string alertZone;    // pooled
    std::string explosionFx;  // pooled
    std::string voidZone;     // a room object the master leaves; empty: none
    engine::GameObject* model = nullptr;
  };
  // Authored on the template, with the thrower beside it.
  void Setup(Look look);

  void Awake() override;
  void OnDestroy() override;

  // Every client, from its own landing: the blast at point with damage.
  void ExplodeRPC(engine::Vector3 point, int damage);

 private:
  void OnRun();
  void OnLanded();
  engine::Routine RemoveLater();

  Look look_;
  engine::Ref<engine::GameObject> model_;
  engine::Ref<engine::GameObject> alertZoneGo_;
  engine::Ref<settings::ParticleController> particleController_;
  std::uint64_t runListener_ = 0;
  std::uint64_t landedListener_ = 0;
};

}  // namespace mobskills
