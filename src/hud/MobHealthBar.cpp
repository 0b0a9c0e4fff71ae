#include "src/hud/MobHealthBar.h"

#include "engine/GameObject.h"
#include "src/player/health/MobHealth.h"

namespace hud {

void MobHealthBar::Start() {
  if (const engine::Transform* mob = transform().parent()) health_ = mob->gameObject().GetComponent<player::MobHealth>();
}

void MobHealthBar::LateUpdate() {
  const player::MobHealth* health = health_.get();
  if (!health || health->isDead() || !health->isHpBarShown()) {
    Hide();
    return;
  }
  ShowHp();
  SetFilling(health->GetCurrentHealthPercent());
  // The level's text changes rarely: written only then.
  if (const int level = health->GetLevel(); level != shownLevel_) {
    shownLevel_ = level;
    SetLevel(level, engine::Color::white);
  }
}

}  // namespace hud
