/*
 * Watches a particle system's count frame by frame and plays a born or a death sound when it
 * differs from the last one seen.
 */
#include "src/settings/audio/RainFxSound.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/effects/ParticleSystem.h"

namespace settings {

void RainFxSound::Set(engine::ParticleSystem* rain, std::string dropBornSound, std::string dropDeathSound) {
  rianParticle_ = rain;
  dropBornSound_ = std::move(dropBornSound);
  dropDeathSound_ = std::move(dropDeathSound);
}

// Starting from 0 makes drops already present at the first update count as born.
void RainFxSound::OnEnable() { particleCount_ = 0; }

void RainFxSound::Update() {
  const engine::ParticleSystem* rain = rianParticle_.get();
  if (!rain) return;
  const int count = rain->particleCount();
  // Only the net change counts: 5 to 8 plays the born sound, 8 to 6 the death sound, and two born
  // while two vanish plays none.
  const std::string& sound = count > particleCount_ ? dropBornSound_ : dropDeathSound_;
  if (count != particleCount_ && !sound.empty()) engine::AudioManager::Get().Play(sound, &transform());
  particleCount_ = count;
}

}  // namespace settings
