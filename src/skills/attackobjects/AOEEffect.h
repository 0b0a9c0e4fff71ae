#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace skills {

// A one-shot area effect: every client gives gameEffect to what lies within radius on layerMask,
// once per collider found, with owner as the effect's owner.
class AOEEffect final : public engine::Component {
 public:
  // Template values; the effect is named in the effect catalogue.
  void Set(std::string gameEffect, std::uint32_t layerMask, float radius) {
    gameEffect_ = std::move(gameEffect);
    layerMask_ = layerMask;
    radius_ = radius;
  }
  void SetOwner(engine::GameObject* owner) { owner_ = owner; }
  void InflictEffect();

 private:
  std::string gameEffect_;
  std::uint32_t layerMask_ = 0;
  float radius_ = 0;
  engine::Ref<engine::GameObject> owner_;
  // Kept between uses, so an inflict makes no list of its own.
  std::vector<engine::Collider*> found_;
};

}  // namespace skills
