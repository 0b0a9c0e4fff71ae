/*
 * Checks effects that are picked or reset while the game runs, on real templates rather than on
 * their data. One test takes a bomb blast from the pool, switches the quality settings while it is
 * out and returns it to the pool. The other instantiates a shipped mob and looks for the
 * components and the template behind its hit flash and its death effect. Both need a test world
 * with its context in scope before templates are registered.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/render/MeshShape.h"
#include "engine/Template.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/effects/fx/HighlightMob.h"
#include "src/effects/fx/MobDieFxController.h"
#include "src/player/health/MobHealth.h"
#include "src/progression/WorldsData.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/GameQualitySettings.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/TestWorld.h"

namespace {

// The bombs' blast shows its full form or, at low explosion quality, the cheap flash, both under
// the look its thrower scales; back from its pool the look has its authored size again.
TEST(BlastForms, TheBlastShowsTheFormOfTheQualityAndComesBackFromItsPoolAtItsSize) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  scenes::RegisterMobFeatureTemplates();
  settings::GameQualitySettings quality;
  quality.projectileExplosionFxQuality = settings::ProjectileExplosionFxQuality::lowQuality;
  settings::GameQualityController::SetSettings(quality);

  engine::GameObject* blast = core::PoolsManager::Inst("BombBlast", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  ASSERT_NE(blast, nullptr);
  engine::Transform* look = blast->transform().Find("Look");
  ASSERT_NE(look, nullptr);
  ASSERT_EQ(&blast->transform().GetChild(0), look) << "the thrower scales the first child";
  engine::Transform* high = look->Find("HighFx");
  engine::Transform* low = look->Find("LowFx");
  ASSERT_NE(high, nullptr);
  ASSERT_NE(low, nullptr);
  EXPECT_FALSE(high->gameObject().activeSelf());
  EXPECT_TRUE(low->gameObject().activeSelf());
  EXPECT_TRUE(low->GetComponent<engine::MeshShape>()->enabled()) << "the flash shows as the blast appears";
  // What goes out is the mesh, so the test reads its enabled flag and not whether the object is
  // active.
  world.RunFor(0.3);
  EXPECT_FALSE(low->GetComponent<engine::MeshShape>()->enabled()) << "and is gone after it";

  // The settings change while the blast is out, and no frame runs before the checks, so a live
  // blast must swap its forms at once.
  quality.projectileExplosionFxQuality = settings::ProjectileExplosionFxQuality::highQuality;
  settings::GameQualityController::SetSettings(quality);
  EXPECT_TRUE(high->gameObject().activeSelf());
  EXPECT_FALSE(low->gameObject().activeSelf());

  // Stands in for the thrower, which scales the look. Without the reset on Despawn, the next blast
  // from the pool would start 2.5 times too large.
  const engine::Vector3 authored = look->localScale();
  look->set_localScale(authored * 2.5f);
  core::PoolsManager::Despawn(blast);
  EXPECT_EQ(look->localScale(), authored);
  // Puts default settings back, so the high quality chosen here doesn't stay set.
  settings::GameQualityController::SetSettings({});
}

// A shipped mob flashes its drawn model when the local hero hits it, and its death dissolve brings
// a collapse effect that resolves.
TEST(MobPresentation, AShippedMobCarriesItsFlashAndItsCollapse) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  testing_support::LoadStore("a");
  core::WorldsData::SetWorldNumber(0);
  dungeon::DungeonScene::RegisterTemplates();
  const engine::TemplateRef templ = engine::TemplateRegistry::Get().Find("CageGuardMeleeMob");
  ASSERT_NE(templ, nullptr);
  engine::GameObject& mob = templ->Instantiate();
  EXPECT_NE(mob.GetComponent<effects::HighlightMob>(), nullptr);
  EXPECT_NE(mob.GetComponent<effects::MobDieFxController>(), nullptr);
  // The effect is found by name in the registry, so one that was never registered shows up here
  // and not at a mob's death.
  EXPECT_NE(engine::TemplateRegistry::Get().Find("MobCollapseFx"), nullptr);
}

}  // namespace
