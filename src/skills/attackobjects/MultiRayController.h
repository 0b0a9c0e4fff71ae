#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class MethodTable;
}
namespace effects {
class GameEffect;
}
namespace realtime {
class NetworkView;
}

namespace skills {

class ChainCastSkillDescription;

// A networked lightning ray from its own position to an end point, cast by a hero's chain skill or
// an energy sphere. Its look is its first child, a beam one unit long, stretched to the end on every
// client; its owner takes it down after kRunTime.
class MultiRayController final : public engine::Component {
 public:
  static constexpr float kRunTime = 1.0f;  // seconds

  static void BindMethods(engine::MethodTable& t);

  // On the ray's owner: every client runs the ray to endPoint, owned by the hero of that view.
  void SetRayParamsNetAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId);
  void SetRayParamsAndRun(engine::Vector3 endPoint, std::int32_t ownerViewId);
  // What the chain skill's call sets on every client before Run.
  void Arm(realtime::NetworkView* ownerView, engine::Vector3 endPoint, const effects::GameEffect* hitEffect,
           const ChainCastSkillDescription* description);
  void Run();
  void SetHitEffect(const effects::GameEffect* effect) { hitEffect_ = effect; }

  // On the ray's owner: every client applies the hit effect to that object.
  void Hit(const engine::GameObject& hitObject, engine::Vector3 hitPoint);
  void Miss();
  void HitTarget(std::int32_t targetViewId, std::int32_t ownerViewId, engine::Vector3 hitPoint);
  void MissTarget() {}

  bool isRun() const { return isRun_; }
  engine::Vector3 endPoint() const { return rayEndPoint_; }
  engine::GameObject* owner() const { return ownerGo_.get(); }
  const effects::GameEffect* hitEffect() const { return hitEffect_; }
  const ChainCastSkillDescription* skillDescription() const { return skillDescription_; }

 private:
  engine::Routine TakeDown();

  engine::Ref<realtime::NetworkView> ownerView_;
  engine::Ref<engine::GameObject> ownerGo_;
  engine::Vector3 rayEndPoint_{0};
  const ChainCastSkillDescription* skillDescription_ = nullptr;
  const effects::GameEffect* hitEffect_ = nullptr;
  bool isRun_ = false;
};

}  // namespace skills
