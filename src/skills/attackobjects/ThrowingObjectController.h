#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "engine/animation/AnimationCurve.h"

namespace engine {
class GameObject;
class MethodTable;
class ParticleSystem;
}

namespace skills {

// Flies the object it sits on along an arc to a drop point: a networked throw runs the same flight
// on every client from one remote call, a local one on this client only. What the landing means
// belongs to the listener beside it (onRun, onLanded).
class ThrowingObjectController final : public engine::Component {
 public:
  // A drop point this near flies no direction.
  static constexpr float kMinDistance = 1e-5f;

  static void BindMethods(engine::MethodTable& t);

  // Authored on the template.
  struct Flight {
    // true: flightTime is authored and the speed follows from the distance; false: the reverse.
    bool useTime = false;
    bool freezeRotation = true;
    float speed = 10;       // units per second
    float flightTime = 1;   // seconds
    engine::AnimationCurve yCurve;  // height over the normalised flight time
    float yCurveIntencity = 1;
  };
  void SetFlight(Flight flight) { flight_ = std::move(flight); }
  const Flight& flight() const { return flight_; }
  // Stopped emitting when the object lands.
  void SetParticlesOffAfterHit(std::vector<engine::ParticleSystem*> particles);

  // A networked throw: every client (this one too) flies it from its current position.
  void Run(engine::Vector3 dropPoint, engine::GameObject* owner);
  // Remote call (master): the owner by its view id, then onRun and the flight.
  void RunRPC(engine::Vector3 dropPoint, std::int32_t ownerViewId);
  // A throw on this client only; no onRun, nothing sent.
  void RunLocaly(engine::Vector3 dropPoint, engine::GameObject& owner);

  engine::Vector3 dropPoint() const { return dropPoint_; }
  void set_dropPoint(engine::Vector3 point) { dropPoint_ = point; }
  engine::GameObject* owner() const { return owner_.get(); }
  void set_owner(engine::GameObject* owner) { owner_ = owner; }
  bool isFlying() const { return isFlying_; }
  float speed() const { return flight_.speed; }
  float flightTime() const { return flight_.flightTime; }
  float endTime() const { return endTime_; }
  // Raised by a networked throw before its flight starts.
  engine::Signal<>& onRun() { return onRun_; }
  // Raised once per throw, when its flight time is over.
  engine::Signal<>& onLanded() { return onLanded_; }

  // A flight still under way lands at once on its drop point.
  void LandNow();

  void Update() override;
  // Back to its pool mid-flight: the flight ends without a landing.
  void OnDespawned();

 private:
  void StartFlight();
  engine::Vector3 PositionAt(float elapsed) const;
  void Land();

  Flight flight_;
  std::vector<engine::Ref<engine::ParticleSystem>> particlesOffAfterHit_;
  engine::Ref<engine::GameObject> owner_;
  engine::Vector3 dropPoint_{0};
  engine::Vector3 startPosition_{0};
  engine::Vector3 direction_{0};
  float startTime_ = 0;
  float endTime_ = 0;
  bool isFlying_ = false;
  engine::Signal<> onRun_;
  engine::Signal<> onLanded_;
};

}  // namespace skills
