#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>

#include "src/core/data/GameEffect.h"
#include "src/core/data/GameEffects.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/ProjectileHitArgs.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

constexpr float kGiverBaseSpeed = 5.0f;

// The shipped givers of the catalogue's buffs, applied as the game applies them: the draughts of the
// boss chest on a hero of 1,000 health, the frost rune's hit and the terror's fear on a mob.
TEST_F(BuffsFixture, TheShippedGiversPutTheirBuffsToWork) {
  struct Case {
    const char* effect;
    bool onMob;
    float speedFactor;
    int shieldNow;
    int shieldAfterASecond;
    int healedIn2Ticks;
    player::PerkType perk;
  };
  const Case cases[] = {
      {"ShieldPotion", false, 1.0f, 150, 135, 0, player::PerkType::none},
      {"SwiftnessPotion", false, 1.3f, 0, 0, 0, player::PerkType::none},
      {"HeroicElixir", false, 1.3f, 150, 135, 0, player::PerkType::none},
      // The draught hands its set amount of 250 to the heal: a tenth of it a tick.
      {"RecoveryDraught", false, 1.0f, 0, 0, 50, player::PerkType::none},
      {"RigorMark", true, 0.6f, 0, 0, 0, player::PerkType::none},
      {"TerrorFear", true, 1.0f, 0, 0, 0, player::PerkType::feared},
  };
  const std::int32_t hero = SpawnHero(0, 1000);
  const std::int32_t mob = SpawnSceneObject("Mob");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effect);
    const effects::GameEffect* effect = effects::GameEffects::Get().Find(c.effect);
    ASSERT_NE(effect, nullptr);
    const std::int32_t target = c.onMob ? mob : hero;
    auto* params = On<player::PlayerParams>(0, target);
    auto* shield = On<player::Shield>(0, hero);
    auto* health = On<player::PlayerHealth>(0, hero);
    In(0, [&] {
      params->speed.baseValue = kGiverBaseSpeed;
      health->SetHealth(100);
      effect->Apply(Object(0, target), &Object(0, hero), &Object(0, hero), std::any(skills::ProjectileHitArgs{false, 10, 0.5f}));
      EXPECT_NEAR(params->speed.GetValue(), kGiverBaseSpeed * c.speedFactor, 0.001f);
      if (!c.onMob) {
        EXPECT_EQ(shield->GetHealth(), c.shieldNow);
      }
      if (c.perk != player::PerkType::none) {
        EXPECT_TRUE(On<player::PlayerPerks>(0, target)->HavePerk(c.perk));
      }
    });
    Wait(1 + 2 * kFrame);
    if (!c.onMob) {
      EXPECT_EQ(shield->GetHealth(), c.shieldAfterASecond);
    }
    Wait(1.5);
    if (!c.onMob) {
      EXPECT_EQ(health->health(), 100 + c.healedIn2Ticks);
    }
    In(0, [&] {
      On<effects::CurrentBuffs>(0, target)->RemoveAllBuffs();
      EXPECT_NEAR(params->speed.GetValue(), kGiverBaseSpeed, 0.001f);
      shield->SetHealth(0);
    });
  }
}

}  // namespace
}  // namespace effects_tests
