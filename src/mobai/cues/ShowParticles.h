#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/bt/ActionTask.h"

namespace settings {
class ParticleController;
}

namespace mobai {

// Shows the mob's effect named particleName on every client (one call to all; an empty name sends
// nothing). Succeeds.
class ShowParticles : public engine::bt::ActionTask {
 public:
  void Load(engine::bt::TaskReader& reader) override;
  void OnAwake() override;
  void OnStart() override;

 private:
  std::string particleName_;
  engine::Ref<settings::ParticleController> particleController_;
};

}  // namespace mobai
