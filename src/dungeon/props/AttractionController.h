#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine
namespace player {
class Health;
}

namespace dungeon {

// Makes its object fly to the local hero after a delay, optionally only after a mob wave or the
// room has ended and once the hero is out of battle. The flight follows the hero until the object
// is disabled; the pick-up on the same object handles the contact.
class AttractionController final : public engine::Component {
 public:
  // The speed limit of a flight whose maxMoveSpeed is 0.
  static constexpr float kDefaultMaxMoveSpeed = 40.0f;

  struct Settings {
    float startMoveSpeed = 0;
    float maxMoveSpeed = 0;
    float speedCoef = 0;
    float attractStartDelay = 1.0f;
    bool isBlock = true;
    bool waitEndBattle = true;
  };
  void Setup(const Settings& settings) { settings_ = settings; }
  void set_animator(engine::Animator* animator);

  void Awake() override;
  void OnEnable() override;

  bool isFlying() const { return isFlying_; }
  float speed() const { return speed_; }
  float maxMoveSpeed() const { return maxMoveSpeed_; }

 private:
  void OnFinishWave(const float& respawnSeconds);
  void OnFinishRoom(const core::Untyped& unused);
  void StartWait();
  engine::Routine Wait();
  engine::Routine Flight();
  void SetAttraction(bool on);

  Settings settings_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::GameObject> target_;
  engine::Ref<player::Health> health_;
  engine::Vector3 offset_{0, 2, 0};
  float speed_ = 0;
  float maxMoveSpeed_ = 0;
  bool isFlying_ = false;
  core::Subscriptions subs_;
};

}  // namespace dungeon
