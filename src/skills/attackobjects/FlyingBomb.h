#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"
#include "src/mobskills/MobBombData.h"
#include "src/skills/attackobjects/VoidZoneParams.h"

namespace engine {
class MethodTable;
}

namespace skills {

// A pooled bomb every client lobs alike on an arc to a point marked on the ground; landing, it hurts
// its own hero (and the master's bots) within its radius and may leave a plague zone.
class FlyingBomb final : public engine::Component {
 public:
  // The radius the mark and blast templates are made for.
  static constexpr float kDefaultRadius = 2.0f;
  static constexpr float kFxSeconds = 3.0f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template.
  struct Look {
    float speed = 12;
    engine::AnimationCurve yCurve;
    float yCurveIntencity = 1;
    std::string alertZone;
    std::string explosionFx;
    float distance = kDefaultRadius;
  };
  void SetLook(Look look);

  // Before Run. A damage of 0 makes no blast; a radius of 0 keeps the template's.
  struct Throw {
    engine::Vector3 endPoint{0};
    int damage = 0;
    float distance = 0;
    std::optional<VoidZoneParams> voidZone;
    std::function<void(FlyingBomb&)> onExplode;
    bool playSound = true;
  };
  void Set(Throw thrown, engine::GameObject* owner);
  void Run();
  float distance() const { return distance_; }

  void Update() override;
  void OnDestroy() override;
  void OnDespawned();

 private:
  void Land();
  void Unlist();

  Look look_;
  Throw throw_;
  float distance_ = kDefaultRadius;
  engine::Ref<engine::GameObject> owner_;
  engine::Ref<engine::GameObject> alertZone_;
  engine::Vector3 startPosition_{0};
  engine::Vector3 direction_{0};
  float flightTime_ = 0;
  float startTime_ = 0;
  float endTime_ = 0;
  float ySpeed_ = 0;
  bool flying_ = false;
  mobskills::MobBombData bombData_;
};

}  // namespace skills
