#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace effects {

class GameEffect;

// A pooled level power-up: while active, the first frame this client's hero stands within radius
// (straight-line distance, the edge included) applies its effect to that hero, swaps its idle
// particles for its pick-up particles, announces the pick-up on the bus, plays its sound at the
// hero and goes back to its pool kReturnDelay seconds later. Only this client's hero takes it;
// nothing is sent.
class Powerup final : public engine::Component {
 public:
  static constexpr float kReturnDelay = 2.0f;

  struct Setup {
    const GameEffect* effect = nullptr;
    float radius = 1.5f;
    std::string sound;
    bool showPanel = true;
    engine::GameObject* particles = nullptr;
    engine::GameObject* pickupParticles = nullptr;
  };
  void Set(const Setup& setup);

  // The spawn point and the template it was placed from, by index in the placer's lists.
  void SetPointNumber(int point) { pointNumber_ = point; }
  void SetPowerupNumber(int powerup) { powerupNumber_ = powerup; }
  int GetPointNumber() const { return pointNumber_; }
  int GetPowerupNumber() const { return powerupNumber_; }
  bool isActive() const { return isActive_; }
  float radius() const { return radius_; }

  // A pooled power-up starts again each time it is taken from its pool.
  void OnEnable() override;
  void Update() override;

 private:
  void Take(engine::GameObject& hero);

  const GameEffect* effect_ = nullptr;
  float radius_ = 1.5f;
  std::string sound_;
  bool showPanel_ = true;
  engine::Ref<engine::GameObject> particles_;
  engine::Ref<engine::GameObject> pickupParticles_;
  engine::Ref<engine::GameObject> player_;
  bool isActive_ = false;
  int pointNumber_ = -1;
  int powerupNumber_ = -1;
};

}  // namespace effects
