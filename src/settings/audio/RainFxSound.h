#pragma once
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace settings {

// The drip sounds of a rain effect: one sound a frame at most, when drops appeared or vanished.
class RainFxSound final : public engine::Component {
 public:
  void Set(engine::ParticleSystem* rain, std::string dropBornSound, std::string dropDeathSound);

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::ParticleSystem> rianParticle_;
  std::string dropBornSound_;
  std::string dropDeathSound_;
  int particleCount_ = 0;
};

}  // namespace settings
