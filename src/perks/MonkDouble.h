#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}

namespace perks {

// The Monk's pooled astral double; its strike pose is cosmetic and may differ between clients.
class MonkDouble final : public engine::Component {
 public:
  void Awake() override;
  // One of the strike triggers, drawn from this client's generator.
  void ShowHitPose();
  const std::vector<std::string>& animations() const { return animations_; }

 private:
  std::vector<std::string> animations_;
  engine::Ref<engine::Animator> animator_;
};

}  // namespace perks
