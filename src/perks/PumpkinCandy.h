#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/AnimationCurve.h"

namespace realtime {
class NetworkView;
}

namespace perks {

// A pooled candy the Pumpkin throws for one hero: it flies in an arc to its point, waits there and
// gives that hero, and no other, a short speed buff when the hero steps on it.
class PumpkinCandy final : public engine::Component {
 public:
  static constexpr float kPickUpHalfSize = 1.0f;  // a 2 x 2 square on x and z
  static constexpr float kBuffFxLife = 3.0f;

  struct Throw {
    realtime::NetworkView* hero = nullptr;
    engine::Vector3 startPoint{0};
    engine::Vector3 endPoint{0};
    float castSpeedCoef = 0;
    float mooveSpeedCoef = 0;
    float buffDuration = 0;
    std::string buffFx;
    std::string buffIcon;
    float lifeTime = 10;
  };

  // The template's flight: speed in units a second and the arc's height curve over the flight.
  void SetFlight(float speed, engine::AnimationCurve yCurve, float yCurveIntencity);
  void SetEffects(engine::GameObject* trailFx, engine::GameObject* glowFx);
  void Run(const Throw& thrown);
  void Update() override;
  bool isCandyActive() const { return isCandyActive_; }
  engine::Vector3 endPoint() const { return throw_.endPoint; }
  // The hero the candy is for; empty once that hero is gone.
  const realtime::NetworkView* hero() const { return playerPhotonView_.get(); }

 private:
  engine::Routine Fly();
  bool OwnHero() const;
  void ApplyBuff(engine::GameObject& hero) const;
  void Finish();

  Throw throw_;
  engine::Ref<realtime::NetworkView> playerPhotonView_;
  float flightTime_ = 0;
  float startTime_ = 0;
  float endTime_ = 0;
  engine::Vector3 direction_{0};
  float ySpeed_ = 0;
  float despawnTime_ = 0;
  engine::Ref<engine::GameObject> trailFx_;
  engine::Ref<engine::GameObject> glowFx_;
  engine::AnimationCurve yCurve_;
  float yCurveIntencity_ = 1;
  float speed_ = 10;
  bool isCandyActive_ = false;
};

}  // namespace perks
