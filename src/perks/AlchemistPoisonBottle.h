#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class MethodTable;
}
namespace realtime {
class NetworkView;
}

namespace perks {

// A thrown poison bottle: flies from its start to its end point on an arc, breaks there and leaves
// a poison zone.
class AlchemistPoisonBottle final : public engine::Component {
 public:
  struct Throw {
    engine::Vector3 startPoint{0};
    engine::Vector3 endPoint{0};
    int damage = 0;
    float tickTime = 1.0f;
    float voidZoneDuration = 5.0f;
    std::string voidZone;     // zone template
    std::string explosionFx;  // pooled effect where the bottle breaks
  };

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template: flight speed along the line and the arc's height profile over [0, 1].
  void SetFlight(float speed, engine::AnimationCurve yCurve, float yCurveIntencity);
  void Run(const Throw& thrown, realtime::NetworkView* owner);
  void Update() override;
  void OnDespawned() { running_ = false; }

 private:
  void Land();

  Throw throw_;
  engine::Ref<realtime::NetworkView> owner_;
  engine::AnimationCurve yCurve_;
  engine::Vector3 direction_{0};
  float speed_ = 10.0f;
  float yCurveIntencity_ = 1.0f;
  float startTime_ = 0.0f;
  float endTime_ = 0.0f;
  float flightTime_ = 0.0f;
  float ySpeed_ = 0.0f;
  bool running_ = false;
};

}  // namespace perks
