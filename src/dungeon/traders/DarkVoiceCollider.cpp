#include "src/dungeon/traders/DarkVoiceCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace dungeon {

void DarkVoiceCollider::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().layer() != kHeroLayer || !onColliderEnter_) return;
  // The callback may clear itself while it runs.
  const std::function<void()> onEnter = onColliderEnter_;
  onEnter();
}

}  // namespace dungeon
