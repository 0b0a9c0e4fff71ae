/*
 * Deals periodic damage to the heroes that the lava detector currently holds, for as long as the
 * Burn coroutine runs. Both zones are looked up anew on each tick, so either may disappear while
 * it runs.
 */
#include "src/skills/attackobjects/LavaDamage.h"

#include "engine/GameObject.h"
#include "src/dungeon/objects/CollisionDetecter.h"
#include "src/player/health/Health.h"

namespace skills {

void LavaDamage::SetZones(dungeon::CollisionDetecter* lavaZone, dungeon::CollisionDetecter* safeZone) {
  lavaZone_ = lavaZone;
  safeZone_ = safeZone;
}

void LavaDamage::OnEnable() { StartCoroutine(Burn()); }

engine::Routine LavaDamage::Burn() {
  while (true) {
    co_await engine::WaitForSeconds{lavaDamagePeriod_};
    const dungeon::CollisionDetecter* lava = lavaZone_.get();
    // The loop returns to the wait, so a missing lava zone costs one check per period. A missing
    // safe zone, in contrast, shields nobody.
    if (!lava) continue;
    const dungeon::CollisionDetecter* safe = safeZone_.get();
    burning_.assign(lava->players().begin(), lava->players().end());
    for (const engine::Ref<engine::GameObject>& hero : burning_) {
      engine::GameObject* go = hero.get();
      if (!go || (safe && safe->Contains(go))) continue;
      if (player::Health* health = player::Health::GetHealth(go)) {
        // With the defaults of 8 damage each 0.1 s, a hero who stays on the lava takes about 80 a
        // second.
        health->Damage(lavaDamageValue_, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      }
    }
  }
}

}  // namespace skills
