/*
 * Turns a hit on the hero into a timed immunity. Init subscribes to the damage event, and the
 * handler starts a coroutine that holds isRun_ for the length of the window, so windows never
 * overlap.
 */
#include "src/player/mutations/MutationAddImmortality.h"

#include "engine/GameObject.h"
#include "realtime/NetworkView.h"
#include "src/core/data/AddImmortalityMutationDescription.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"

namespace player {

void MutationAddImmortality::Init(const MutationDescription& description) {
  const auto* own = OwnDescription<AddImmortalityMutationDescription>(description, "MutationAddImmortality");
  // With a wrong description nothing is subscribed, and the mutation stays idle.
  if (!own) return;
  isRun_ = false;
  health_ = GetComponent<PlayerHealth>();
  immortalTime_ = own->immortalTime;
  subs_.Add<core::PlayerGetDamageEvent>(this, &MutationAddImmortality::OnPlayerGetDamage);
}

void MutationAddImmortality::OnPlayerGetDamage(core::PlayerGetDamageEventArgs* const& args) {
  const auto* view = GetComponent<realtime::NetworkView>();
  // The event names the player hit by actor number, so hits on other players are passed over.
  if (!view || args->id != view->ownerActorNr() || isRun_) return;
  StartCoroutine(Immortality());
}

// With immortalTime 3, a hit at second 10 opens a window until 13; a hit at 12 is ignored, and one
// at 14 opens a new window.
engine::Routine MutationAddImmortality::Immortality() {
  isRun_ = true;
  // The hero's own immortality window shows its shield and ends with the time.
  if (PlayerHealth* health = health_.get()) health->SetImmortall(immortalTime_);
  co_await engine::WaitForSeconds{immortalTime_};
  isRun_ = false;
}

}  // namespace player
