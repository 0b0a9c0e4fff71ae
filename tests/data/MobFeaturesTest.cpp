/*
 * Applies feature data to a mob through MobFeatureApplier and checks what ends up on the mob. The
 * fixture provides a mob with a controller and a stored level number of 2, from which the damage
 * figures follow. Most kinds add a component and return it, while speed data changes the mob's
 * PlayerParams and returns null, so its result has to be read from the parameters.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/stored/BomberFeatureData.h"
#include "src/core/data/stored/DefilerFeatureData.h"
#include "src/core/data/stored/FreezeFeatureData.h"
#include "src/core/data/stored/PlagueFeatureData.h"
#include "src/core/data/stored/ProjectileOnHitFeatureData.h"
#include "src/core/data/stored/ShieldMobFeatureData.h"
#include "src/core/data/stored/SpeedFeatureData.h"
#include "src/core/data/stored/TeleportFeatureData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/mobs/BomberFeature.h"
#include "src/mobs/DefilerFeature.h"
#include "src/mobs/FreezeFeature.h"
#include "src/mobs/MobFeatureApplier.h"
#include "src/mobs/PlagueFeature.h"
#include "src/mobs/ProjectilesOnHitFeature.h"
#include "src/mobs/ShieldFeature.h"
#include "src/mobs/TeleportFeature.h"
#include "src/mobs/MobController.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/support/TestWorld.h"

namespace {

// Members are initialised before the constructor body runs, so the client context is already
// active when the body writes the pref and adds the controller. The order world, scope, mob
// matters for the same reason.
struct FeatureFixture : ::testing::Test {
  FeatureFixture() {
    core::GlobalEventManager::Get();  // outlives the store's queue
    backend::NetworkPrefs::SetInt("CurrentLevelNumber", 2);
    mob.AddComponent<mobs::MobController>();
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& mob = engine::GameObject::Create("EliteMob");
};

TEST_F(FeatureFixture, DamageScalesWithTheCurrentWorld) {
  core::BomberFeatureData bomber;
  bomber.damage = 10;
  bomber.cd = 4;
  // The static cast is unchecked and trusts the applier to return the matching class; the last
  // test verifies that with dynamic casts.
  auto* bomb = static_cast<mobs::BomberFeature*>(mobs::MobFeatureApplier::ApplyFeature(bomber, mob));
  ASSERT_NE(bomb, nullptr);
  // The stored number 2 counts from zero, so the factor is 3 and 10 becomes 30.
  EXPECT_EQ(bomb->damage(), 30);  // × (2 + 1)
  EXPECT_FLOAT_EQ(bomb->currentCd(), 4.0f);
  EXPECT_FLOAT_EQ(bomb->radius(), 7.0f);
  EXPECT_EQ(bomb->mobController(), mob.GetComponent<mobs::MobController>());

  core::DefilerFeatureData defiler;
  defiler.damage = 10;
  auto* defile = static_cast<mobs::DefilerFeature*>(mobs::MobFeatureApplier::ApplyFeature(defiler, mob));
  // The defiler adds the same 3 instead of multiplying by it.
  EXPECT_EQ(defile->damage(), 13);  // + (2 + 1)
}

TEST_F(FeatureFixture, ApplyingTwiceAddsTwiceAndTheBaseAddsNothing) {
  core::BomberFeatureData bomber;
  mobs::MobFeatureApplier::ApplyFeature(bomber, mob);
  mobs::MobFeatureApplier::ApplyFeature(bomber, mob);
  std::vector<mobs::BomberFeature*> added;
  mob.GetComponents(added);
  EXPECT_EQ(added.size(), 2u);

  const core::MobFeatureData base;
  // Data of the base class matches no feature, so nothing is made.
  EXPECT_EQ(mobs::MobFeatureApplier::ApplyFeature(base, mob), nullptr);

  auto& params = mob.AddComponent<player::PlayerParams>();
  // Starting from 1 makes the result the product of the two applications: 0.5 × 0.5 = 0.25.
  params.SetCdCoef(1.0f);
  core::SpeedFeatureData speed;
  speed.cdMultCoef = 0.5f;
  speed.mooveMultCoef = 0.2f;
  EXPECT_EQ(mobs::MobFeatureApplier::ApplyFeature(speed, mob), nullptr);
  EXPECT_EQ(mobs::MobFeatureApplier::ApplyFeature(speed, mob), nullptr);
  EXPECT_FLOAT_EQ(params.cdCoef(), 0.25f);
  // The modifiers are summed before they multiply: 1 + 0.2 + 0.2 = 1.4, where compounding would
  // give 1.44.
  EXPECT_FLOAT_EQ(params.speed.GetFullMultValue(), 1.4f);  // two modifiers of 0.2
}

// The applier casts by kind: a data class carrying another class's kind shows here.
template <class Data, class Feature>
void ExpectItsOwnFeature(engine::GameObject& mob) {
  const Data data;
  // Fails both when nothing was added and when the component is of another class.
  EXPECT_NE(dynamic_cast<Feature*>(mobs::MobFeatureApplier::ApplyFeature(data, mob)), nullptr) << typeid(Data).name();
}

// All the features gather on one mob, so the check uses the pointer returned by each call and not
// a search of the mob.
TEST_F(FeatureFixture, EachKindAddsItsOwnFeature) {
  ExpectItsOwnFeature<core::BomberFeatureData, mobs::BomberFeature>(mob);
  ExpectItsOwnFeature<core::DefilerFeatureData, mobs::DefilerFeature>(mob);
  ExpectItsOwnFeature<core::FreezeFeatureData, mobs::FreezeFeature>(mob);
  ExpectItsOwnFeature<core::PlagueFeatureData, mobs::PlagueFeature>(mob);
  ExpectItsOwnFeature<core::ProjectileOnHitFeatureData, mobs::ProjectilesOnHitFeature>(mob);
  ExpectItsOwnFeature<core::ShieldMobFeatureData, mobs::ShieldFeature>(mob);
  ExpectItsOwnFeature<core::TeleportFeatureData, mobs::TeleportFeature>(mob);
}

}  // namespace
