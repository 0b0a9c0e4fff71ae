#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace engine {
class BoxCollider;
class Collider;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace dungeon {

// One tile of the fire floor: lit, it warns for delayTime, then burns for activeTime with its box
// trigger on. A hero this client owns stepping in while it burns is reported once per entry.
// Driven by Update only while warning or burning, so an idle floor costs nothing per frame.
class FireFloorCell final : public engine::Component {
 public:
  // Template values: the warning and the fire, each shown with its object.
  void SetFx(engine::ParticleSystem& prepareFx, engine::ParticleSystem& mainFx);
  void set_fireSound(std::string fireSound) { fireSound_ = std::move(fireSound); }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Lights the cell; one already warning or burning keeps its phase and takes the new times.
  void Activate(float delayTime, float activeTime);
  void StopCell();

  bool isWarning() const { return state_ == State::Warning; }
  bool isBurning() const { return state_ == State::Burning; }
  float startTime() const { return startTime_; }

  engine::Signal<engine::GameObject&> onTargetEnterCell;

 private:
  enum class State { Idle, Warning, Burning };
  void Burn(float now);

  engine::Ref<engine::ParticleSystem> prepareFx_;
  engine::Ref<engine::ParticleSystem> mainFx_;
  engine::Ref<engine::BoxCollider> boxCollider_;
  std::string fireSound_ = "FireFloor";
  float delayTime_ = 0;
  float activeTime_ = 0;
  float startTime_ = 0;
  float phaseStart_ = 0;
  State state_ = State::Idle;
};

}  // namespace dungeon
