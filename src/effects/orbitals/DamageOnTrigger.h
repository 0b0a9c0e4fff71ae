#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace player {
class PlayerParams;
}

namespace effects {

// The burning part of a hero's fire ball: a mob it touches is hit for the hero's skill power times
// damageCoef, decided on the client of the hero's player (the master for a bot hero) and sent by
// the mob's health to every client.
class DamageOnTrigger final : public engine::Component {
 public:
  static constexpr float kPush = 1000;

  void Set(player::PlayerParams* playerParams, std::int32_t playerViewID, engine::GameObject* damager, float damageCoef);
  void SetDamageCoef(float coef) { damageCoef_ = coef; }
  float damageCoef() const { return damageCoef_; }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<player::PlayerParams> playerParams_;
  engine::Ref<engine::GameObject> damager_;
  std::int32_t playerViewID_ = 0;
  float damageCoef_ = 0;
};

}  // namespace effects
