#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/render/WorldLabel.h"

namespace engine {
class MeshShape;
class ParticleSystem;
}  // namespace engine

namespace run {

class PickUp;

// The look of a scroll pick-up: two particle systems in the scroll's colour and its tooltip, the
// scroll's name once identified, else the unknown-scroll term, drawn over it.
class ScrollItem final : public engine::WorldLabel {
 public:
  static constexpr float kHintHeight = 0.9f;

  void SetParticles(engine::ParticleSystem* particle1, engine::ParticleSystem* particle2);
  void SetBody(engine::MeshShape* body);
  // The pick-up that carries the scroll's effect.
  void SetPickUp(PickUp* pickUp);
  PickUp* pickUp() const { return pickUp_.get(); }
  // Both particle systems and the scroll's body take the colour.
  void SetColor(engine::Color color);
  // A localisation term.
  void SetHint(std::string term) { tooltipLocalize_ = std::move(term); }
  const std::string& hint() const { return tooltipLocalize_; }

  int index() const { return index_; }
  void set_index(int index) { index_ = index; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHintHeight; }
  Content content() const override;

 private:
  int index_ = -1;
  engine::Ref<engine::ParticleSystem> particle1_;
  engine::Ref<engine::ParticleSystem> particle2_;
  engine::Ref<engine::MeshShape> body_;
  engine::Ref<PickUp> pickUp_;
  std::string tooltipLocalize_;
  mutable std::string shown_;
};

}  // namespace run
