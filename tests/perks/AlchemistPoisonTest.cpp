#include <gtest/gtest.h>

#include "src/perks/HeroPerkAlchemistPoison.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAlchemistPoison;

class AlchemistPoison : public PerkHeroFixture {};

TEST_F(AlchemistPoison, AThrowReachesFifteenUnitsAndNoFurther) {
  const std::int32_t beyond = SpawnMob(engine::Vector3(15.01f, 0, 0));
  CreateHero("tkAlchemist", true);
  EXPECT_FALSE(In(0, [&] { return On<HeroPerkAlchemistPoison>(0)->TryThrow(); }));
  const std::int32_t limit = SpawnMob(engine::Vector3(0, 0, -15.0f));
  const int full = MobHealthOn(0, limit);
  EXPECT_TRUE(In(0, [&] { return On<HeroPerkAlchemistPoison>(0)->TryThrow(); }));
  Wait(3.0);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_LT(MobHealthOn(client, limit), full) << "the zone where the bottle broke hurts the mob";
    EXPECT_EQ(MobHealthOn(client, beyond), full) << "out of the zone's reach";
  }
  EXPECT_EQ(MobHealthOn(0, limit), MobHealthOn(1, limit));
}

}  // namespace
}  // namespace perks_tests
