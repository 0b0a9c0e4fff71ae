#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/Subscriptions.h"

namespace player {
class PlayerController;
}

namespace effects {

// Dust under a walking hero: a puff for every unit of squared distance summed over the physics
// steps; on only while the quality preset has foot dust.
class FootDust : public engine::Component {
 public:
  void SetDust(std::string dustTemplate, engine::GameObject* dustPoint);

  void Awake() override;
  void FixedUpdate() override;

 private:
  void ApplyQuality(const core::Untyped& payload = {});

  std::string dust_;
  engine::Ref<engine::GameObject> dustPoint_;
  engine::Ref<player::PlayerController> controller_;
  float curDistance_ = 0;
  engine::Vector3 lastPosition_;
  core::Subscriptions subs_;
};

}  // namespace effects
