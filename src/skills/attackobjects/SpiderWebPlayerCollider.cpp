/*
 * Compares the hero's distance with the sphere's radius each frame and calls a listener when the
 * answer changes, with playerInRange_ as the memory between frames.
 */
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "src/run/GameManager.h"

namespace skills {

void SpiderWebPlayerCollider::Awake() { sphereCollider_ = GetComponent<engine::SphereCollider>(); }

void SpiderWebPlayerCollider::Activate() {
  // A hero already inside is therefore reported as entering again on the next Update.
  playerInRange_ = nullptr;
  isActive_ = true;
}

void SpiderWebPlayerCollider::Update() {
  if (!isActive_) return;
  engine::GameObject* hero = run::GameManager::Get().GetCurrentPlayer();
  const engine::SphereCollider* sphere = sphereCollider_.get();
  if (!hero || !sphere) return;
  const bool inRange = glm::distance(hero->transform().position(), transform().position()) <= sphere->radius();
  if (inRange && !playerInRange_) {
    playerInRange_ = hero;
    if (onPlayerEnter_) onPlayerEnter_(*hero);
  } else if (!inRange && playerInRange_) {
    engine::GameObject* leaver = playerInRange_.get();
    // Cleared before the call, so the listener already finds playerInRange() empty.
    playerInRange_ = nullptr;
    if (leaver && onPlayerExit_) onPlayerExit_(*leaver);
  }
}

}  // namespace skills
