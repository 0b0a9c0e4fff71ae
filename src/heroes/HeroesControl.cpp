#include "src/heroes/HeroesControl.h"

#include "engine/Singleton.h"

namespace heroes {

void HeroesControl::SetDirection(const engine::Vector2& direction) {
  direction_ = direction;
  UpdateMooving();
}

void HeroesControl::SetBlocked(bool blocked) { isBlocked_ = blocked; }

void HeroesControl::UpdateMooving() { isMooving_ = !isBlocked_ && (direction_.x != 0.0f || direction_.y != 0.0f); }

}  // namespace heroes
