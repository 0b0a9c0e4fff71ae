/*
 * Polls the distance to the local hero each frame and turns the first contact into a single
 * pick-up. Set stores the configuration, OnEnable arms the object, Update looks for the hero and
 * Take does the rest; isActive_ is what separates waiting from taken.
 */
#include "src/effects/fx/Powerup.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "src/core/data/GameEffect.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/fx/OnPowerupPickupEvent.h"
#include "src/run/GameManager.h"

namespace effects {

// Stores values only: neither particle object changes state here, that happens in the next
// OnEnable or Take.
void Powerup::Set(const Setup& setup) {
  effect_ = setup.effect;
  radius_ = setup.radius;
  sound_ = setup.sound;
  showPanel_ = setup.showPanel;
  particles_ = setup.particles;
  pickupParticles_ = setup.pickupParticles;
}

void Powerup::OnEnable() {
  if (engine::GameObject* idle = particles_.get()) idle->SetActive(true);
  if (engine::GameObject* taken = pickupParticles_.get()) taken->SetActive(false);
  isActive_ = true;
}

void Powerup::Update() {
  if (!isActive_) return;
  engine::GameObject* hero = player_.get();
  if (!hero) {
    // The hero found here is first measured on the next frame.
    player_ = run::GameManager::Get().GetCurrentPlayer();
    return;
  }
  if (glm::distance(hero->transform().position(), transform().position()) > radius_) return;
  Take(*hero);
}

void Powerup::Take(engine::GameObject& hero) {
  if (effect_) effect_->Apply(hero, nullptr, nullptr, {});
  // The object stays enabled for the 2 seconds before its return, so without this Update would
  // take it again every frame.
  isActive_ = false;
  if (engine::GameObject* idle = particles_.get()) idle->SetActive(false);
  if (engine::GameObject* taken = pickupParticles_.get()) taken->SetActive(true);
  core::PoolsManager::Despawn(&gameObject(), kReturnDelay);
  // Listeners get a pointer to this local, so it must not be kept after Publish returns. Without
  // an effect both texts stay empty.
  OnPowerupPickupEventArgs picked;
  if (effect_) {
    picked.effectName = effect_->effectName;
    picked.effectDescription = effect_->effectDescription;
  }
  picked.powerup = this;
  picked.showPanel = showPanel_;
  core::GlobalEventManager::Get().GetEvent<OnPowerupPickupEvent>().Publish(&picked);
  if (!sound_.empty() && engine::AudioManager::Exists()) engine::AudioManager::Get().Play(sound_, &hero.transform());
}

}  // namespace effects
