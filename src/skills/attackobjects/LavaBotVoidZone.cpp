/*
 * Runs the burn cycle of a single segment by driving a damage zone and a particle system together.
 * EnableZone switches both on and starts Burn, which later stops the particles, then the zone, and
 * last calls the listener. The references are checked at each use, so a segment lacking either
 * part still runs its timing.
 */
#include "src/skills/attackobjects/LavaBotVoidZone.h"

#include "engine/effects/ParticleSystem.h"
#include "src/core/data/LavaBotSettings.h"
#include "src/skills/attackobjects/VoidZoneController.h"

namespace skills {

void LavaBotVoidZone::Set(VoidZoneController* voidZoneController, const core::LavaBotSettings* lavaBotSettings,
                          engine::ParticleSystem* particles) {
  voidZoneController_ = voidZoneController;
  lavaBotSettings_ = lavaBotSettings;
  particles_ = particles;
}

void LavaBotVoidZone::EnableZone() {
  if (VoidZoneController* zone = voidZoneController_.get()) zone->EanbleVoidZone();
  if (engine::ParticleSystem* particles = particles_.get()) particles->Play();
  StopCoroutine(burn_);
  burn_ = StartCoroutine(Burn());
}

void LavaBotVoidZone::ResetVoidZone() {
  StopParticles();
  if (VoidZoneController* zone = voidZoneController_.get()) zone->DisableVoidZone();
}

// With a lifetime of 5 s the particles stop at 5 s and the zone goes off at 8 s. Without settings
// the lifetime is 0 and only the fade remains.
engine::Routine LavaBotVoidZone::Burn() {
  co_await engine::WaitForSeconds{lavaBotSettings_ ? lavaBotSettings_->lavaVoidZoneLifetime : 0.0f};
  StopParticles();
  co_await engine::WaitForSeconds{kFadeSeconds};
  if (VoidZoneController* zone = voidZoneController_.get()) zone->DisableVoidZone();
  if (onDisableZone_) onDisableZone_();
}

void LavaBotVoidZone::StopParticles() {
  if (engine::ParticleSystem* particles = particles_.get()) particles->Stop();
}

}  // namespace skills
