/*
 * Finds the mob's particle controller on awake and gives it the effect's name on start, not on
 * update, so one run asks once; without the component nothing happens.
 */
#include "src/mobai/cues/ShowParticles.h"

#include "engine/GameObject.h"
#include "engine/bt/TaskReader.h"
#include "src/settings/fx/ParticleController.h"

namespace mobai {

void ShowParticles::Load(engine::bt::TaskReader& reader) { reader.Field("particleName", particleName_); }

void ShowParticles::OnAwake() { particleController_ = gameObject().GetComponent<settings::ParticleController>(); }

void ShowParticles::OnStart() {
  if (settings::ParticleController* particles = particleController_.get()) particles->EnableParticlesNet(particleName_);
}

}  // namespace mobai
