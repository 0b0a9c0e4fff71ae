#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class MethodTable;
class PlayingSound;
class SphereCollider;
}
namespace effects {
class GameEffect;
}
namespace skills {
class ThrowingObjectController;
}

namespace dungeon {

// A pooled sphere of energy that exists on its thrower's client only. Once landed it lies for
// lifeTime seconds; its owner's hero walking into it takes its effects and sends a networked
// lightning ray at the nearest mob.
class EnergySphere final : public engine::Component {
 public:
  static constexpr const char* kTemplate = "EnergySphere";
  static constexpr const char* kRayTemplate = "EnergySphereRay";
  static constexpr float kRayHeight = 1.5f;
  static constexpr float kDefaultLifeTime = 30.0f;  // seconds

  struct Links {
    skills::ThrowingObjectController* throwingObjectController = nullptr;
    engine::SphereCollider* sphereCollider = nullptr;
  };

  static void BindMethods(engine::MethodTable& t);
  // The sphere's template (its effects from data) and the ray's.
  static void Build(engine::GameObject& go);
  static void BuildRay(engine::GameObject& go);

  void Setup(const Links& links, std::vector<const effects::GameEffect*> effects, std::string ray);
  void set_lifeTime(float seconds) { lifeTime_ = seconds; }
  bool isLanded() const { return isLanded_; }

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  // Applies the effects to the owner, then casts the lightning.
  void PickUp();
  void OnDespawned();
  void OnDestroy() override;

 private:
  void OnLanded();
  void CastLightning();
  engine::Routine LifeTime();
  void StopLying();

  std::vector<const effects::GameEffect*> effects_;
  std::string soundName_ = "energySphere";
  std::string ray_;
  float lifeTime_ = kDefaultLifeTime;
  engine::Ref<skills::ThrowingObjectController> throwingObjectController_;
  engine::Ref<engine::SphereCollider> sphereCollider_;
  engine::Ref<engine::PlayingSound> sound_;
  engine::Coroutine lifeTimeRoutine_;
  std::uint64_t landedListener_ = 0;
  bool isLanded_ = false;
};

}  // namespace dungeon
