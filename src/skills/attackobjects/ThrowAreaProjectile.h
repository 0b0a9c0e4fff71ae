#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class GameObject;
class MethodTable;
class ParticleSystem;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ThrowAreaEffectSkillDescription;

// A networked flask: the client that owns it flies it ahead along a curve for the time the drop
// point's distance takes, then lays its area there, tells every client whose area it is, breaks
// the props around and removes itself. The others see it through its synchronised position.
class ThrowAreaProjectile final : public engine::Component {
 public:
  // Authored with the flask's template.
  struct Look {
    float speed = 10;  // units per second
    std::string spawnAreaTemplate;  // networked, with an AreaEffectController
    engine::AnimationCurve yCurve;  // height over the flight, sampled at elapsed / flight time
    float yCurveIntencity = 1;
    std::string shootSoundName;
    std::string hitSoundName;
  };

  static void BindMethods(engine::MethodTable& t);
  void SetLook(Look look, std::vector<engine::ParticleSystem*> particlesOffAfterHit);
  void SetDescription(const ThrowAreaEffectSkillDescription* description) { skillDescription_ = description; }

  void Run(engine::Vector3 dropPoint, engine::GameObject* owner);

  void PlayShootSound();
  void PlayHitSound();
  void SetAreaEffectOwner(std::int32_t ownerViewId, std::int32_t areaViewId);

  float speed() const { return look_.speed; }
  float flightTime() const { return flightTime_; }
  engine::Vector3 dropPoint() const { return dropPoint_; }
  engine::GameObject* owner() const { return owner_.get(); }

 private:
  engine::Routine Flight();
  // Along the path, that many seconds into the flight.
  void MoveTo(float elapsed);
  void Land();

  Look look_;
  std::vector<engine::Ref<engine::ParticleSystem>> particlesOffAfterHit_;
  const ThrowAreaEffectSkillDescription* skillDescription_ = nullptr;
  engine::Vector3 startPosition_{0};
  engine::Vector3 direction_{0};
  float startTime_ = 0;
  float endTime_ = 0;
  float flightTime_ = 0;
  float ySpeed_ = 0;
  engine::Ref<realtime::NetworkView> projectileView_;
  engine::Vector3 dropPoint_{0};
  engine::Ref<engine::GameObject> owner_;
  bool flying_ = false;
};

}  // namespace skills
