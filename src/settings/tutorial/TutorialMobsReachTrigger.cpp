/*
 * Switches its own object off at the first overlap with a Player-layer collider, then publishes
 * the arrival event.
 */
#include "src/settings/tutorial/TutorialMobsReachTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/settings/OnPlayerReachTutorialMobsEvent.h"

namespace settings {

void TutorialMobsReachTrigger::OnTriggerStay(engine::Collider& other) {
  // Once the object is off, the activeSelf test drops further calls, so a second player collider
  // cannot publish again.
  if (other.gameObject().layer() != engine::PhysicsLayers::Player || !gameObject().activeSelf()) return;
  gameObject().SetActive(false);
  core::GlobalEventManager::Get().GetEvent<OnPlayerReachTutorialMobsEvent>().Publish();
}

}  // namespace settings
