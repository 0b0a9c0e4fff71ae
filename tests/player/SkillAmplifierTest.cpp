/*
 * Checks how a hero's amplifier component combines the entries added for a skill description:
 * which coefficients multiply, which add, and which extra data is kept. It runs in a world with
 * one client and no network traffic.
 */
#include <gtest/gtest.h>

#include <any>
#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "src/core/data/CastProjectileSkillDescription.h"
#include "src/skills/core/SkillAmplifier.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using skills::SkillAmplifiers;

// Members are built in declaration order, and that order matters: the scope must make client 0
// current before the hero object is created in it.
class SkillAmplifierTest : public ::testing::Test {
 protected:
  SkillAmplifierTest() : scope(world.client(0)), amplifier(engine::GameObject::Create("Hero").AddComponent<skills::SkillAmplifier>()) {}

  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  skills::SkillAmplifier& amplifier;
  skills::CastProjectileSkillDescription bolt;
  skills::CastProjectileSkillDescription other;
};

TEST_F(SkillAmplifierTest, DamageCoefficientsCompoundWhileSpeedAndLifetimeAdd) {
  // Two equal entries give 1.2 * 1.2 = 1.44 for damage, while speed gives -0.3 - 0.3 = -0.6 and
  // lifetime 0.1 + 0.1 = 0.2.
  amplifier.AddSkillAmplifier(&bolt, SkillAmplifiers::slowAndPowerUpProjectile, "", "", {0.2f, -0.3f, 0.1f});
  amplifier.AddSkillAmplifier(&bolt, SkillAmplifiers::slowAndPowerUpProjectile, "", "", {0.2f, -0.3f, 0.1f});
  const auto coefs = amplifier.GetProjectilePrefsCoefs(&bolt);
  ASSERT_TRUE(coefs);
  EXPECT_FLOAT_EQ((*coefs)[0], 1.44f);
  EXPECT_FLOAT_EQ((*coefs)[1], -0.6f);
  EXPECT_FLOAT_EQ((*coefs)[2], 0.2f);
  EXPECT_EQ(amplifier.GetSkillAmplifiersCount(&bolt, SkillAmplifiers::slowAndPowerUpProjectile), 2);
  EXPECT_TRUE(amplifier.IsContainsMovementChangeAmplifies(&bolt));
  // Entries are per description.
  EXPECT_FALSE(amplifier.GetProjectilePrefsCoefs(&other));
  EXPECT_EQ(amplifier.GetSkillAmplifiersCount(&other, SkillAmplifiers::slowAndPowerUpProjectile), 0);
}

TEST_F(SkillAmplifierTest, AreaDamageKeepsNeutralCoefficientsAndTheFirstDataOfItsType) {
  amplifier.AddSkillAmplifier(&bolt, SkillAmplifiers::aoeDamageProjectile, "aoe", "Area", {0, 0, 0},
                              std::array<float, 2>{0.25f, 8});
  amplifier.AddSkillAmplifier(&bolt, SkillAmplifiers::aoeDamageProjectile, "", "", {0, 0, 0}, std::array<float, 2>{1, 1});
  const auto coefs = amplifier.GetProjectilePrefsCoefs(&bolt);
  ASSERT_TRUE(coefs);
  // Zero entries leave the damage factor at 1 * 1 = 1, not 0, because each entry multiplies by one
  // plus its value.
  EXPECT_EQ(*coefs, (std::array<float, 3>{1, 0, 0}));
  const std::any* data = amplifier.GetProjectileAmplifyData(&bolt, SkillAmplifiers::aoeDamageProjectile);
  ASSERT_NE(data, nullptr);
  using Pair = std::array<float, 2>;
  EXPECT_EQ(std::any_cast<Pair>(*data), (Pair{0.25f, 8}));
  EXPECT_FALSE(amplifier.IsContainsMovementChangeAmplifies(&bolt));
  // Despawning drops the entries, so the lookup has no result again.
  amplifier.OnDespawned();
  EXPECT_FALSE(amplifier.GetProjectilePrefsCoefs(&bolt));
}

}  // namespace
}  // namespace player_tests
