/*
 * Drives the components that switch objects by quality and checks which of those objects end up
 * active. The tests build small object trees in one client's scope, hand the parts to a
 * component's Setup and push a settings value through the static GameQualityController. The
 * components are not told of the change directly, so what the checks see is their own reaction to
 * it. Some tests push the settings before the component exists and others afterwards, which covers
 * both the form taken at the start and the later switch.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/quality/FxQuality.h"
#include "src/settings/quality/ProjectileExplosionQuality.h"
#include "src/settings/quality/ProjectileGroupQuality.h"
#include "src/settings/quality/ProjectileQuality.h"
#include "src/settings/quality/ShadowsSearcher.h"
#include "tests/support/TestWorld.h"

namespace {

using settings::GameQualityController;
using settings::GameQualitySettings;
using settings::ProjectileFxQuality;

// The world is declared before the scope because the scope is built from the world's client 0.
// Members are destroyed in reverse order, so the scope also ends while the world still exists.
struct QualitySwitches : ::testing::Test {
  static engine::GameObject& Part(engine::GameObject& root, const char* name) {
    return engine::GameObject::Create(name, &root.transform());
  }
  // Starts from a fresh settings value each time, so the fields other than the projectile one go
  // back to their defaults with every call.
  static void Set(ProjectileFxQuality projectile) {
    GameQualitySettings quality;
    quality.projectileFxQuality = projectile;
    GameQualityController::SetSettings(quality);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

// Glow, high and low by the variant, applied on every change.
TEST_F(QualitySwitches, AProjectileShowsTheFormOfEachVariant) {
  engine::GameObject& shot = engine::GameObject::Create("Shot");
  engine::GameObject& glow = Part(shot, "Glow");
  engine::GameObject& high = Part(shot, "High");
  engine::GameObject& low = Part(shot, "Low");
  auto& forms = shot.AddComponent<settings::ProjectileQuality>();
  // The two trailing lists stay empty because this test looks only at the three form objects.
  forms.Setup(&glow, &high, &low, {}, {});
  struct Case {
    ProjectileFxQuality quality;
    bool glow, high, low;
  };
  // The order makes each step a visible change. Going from low to high without glow swaps the low
  // and high objects while glow stays off, and the last step only adds the glow.
  for (const Case c : {Case{ProjectileFxQuality::lowQuality, false, false, true},
                       Case{ProjectileFxQuality::highQualityWithoutGlow, false, true, false},
                       Case{ProjectileFxQuality::highQuality, true, true, false}}) {
    Set(c.quality);
    EXPECT_EQ(glow.activeSelf(), c.glow) << static_cast<int>(c.quality);
    EXPECT_EQ(high.activeSelf(), c.high) << static_cast<int>(c.quality);
    EXPECT_EQ(low.activeSelf(), c.low) << static_cast<int>(c.quality);
    EXPECT_EQ(forms.projectileSettings(), c.quality);
  }
}

// ShowFx and HideFx act by the quality in force: under low quality they switch the low object
// itself, under high quality they switch the tail's emission and leave the objects alone.
TEST_F(QualitySwitches, ALowQualityProjectileShownAndHiddenTogglesOnlyItsLowObject) {
  Set(ProjectileFxQuality::lowQuality);
  engine::GameObject& shot = engine::GameObject::Create("Shot");
  engine::GameObject& glow = Part(shot, "Glow");
  engine::GameObject& high = Part(shot, "High");
  engine::GameObject& low = Part(shot, "Low");
  // The tail sits under the high object and is also handed to Setup, which is how the component
  // gets to switch its emission.
  auto& tail = Part(high, "Tail").AddComponent<engine::ParticleSystem>();
  auto& forms = shot.AddComponent<settings::ProjectileQuality>();
  forms.Setup(&glow, &high, &low, {}, {&tail});
  // Switched off by hand so that ShowFx has something to turn on; with the object still active,
  // the next check would prove nothing.
  low.SetActive(false);
  forms.ShowFx();
  EXPECT_TRUE(low.activeSelf());
  forms.HideFx();
  EXPECT_FALSE(low.activeSelf());
  EXPECT_FALSE(high.activeSelf());
  EXPECT_FALSE(glow.activeSelf());
  EXPECT_TRUE(tail.emissionEnabled()) << "the tail is the high form's";

  // The same component is carried over to high quality, so its next calls must follow the new
  // setting and not the one it began with.
  Set(ProjectileFxQuality::highQuality);
  forms.HideFx();
  EXPECT_FALSE(tail.emissionEnabled());
  EXPECT_TRUE(high.activeSelf()) << "hiding leaves the high object";
  forms.ShowFx();
  EXPECT_TRUE(tail.emissionEnabled());
}

// The launch sets the scale to 0.7 outright and does not multiply it: from 2.0 a factor would give
// 1.4. Returning brings back 2.0, so the component has to remember the scale it had before the
// launch.
TEST_F(QualitySwitches, ALaunchShrinksTheLowFormAndThePoolGivesItsScaleBack) {
  engine::GameObject& shot = engine::GameObject::Create("Shot");
  engine::GameObject& low = Part(shot, "Low");
  low.transform().set_localScale(engine::Vector3(2.0f));
  auto& forms = shot.AddComponent<settings::ProjectileQuality>();
  // Glow and high may be null: a projectile with only a low form still has to take both scale
  // calls.
  forms.Setup(nullptr, nullptr, &low, {}, {});
  forms.ChangeLowFxScale();
  EXPECT_FLOAT_EQ(low.transform().localScale().y, 0.7f);
  forms.ReturnDefaultScaleLowQualityFx();
  EXPECT_FLOAT_EQ(low.transform().localScale().y, 2.0f);
}

TEST_F(QualitySwitches, AGroupWithoutGlowStillSwitchesItsLists) {
  engine::GameObject& root = engine::GameObject::Create("Group");
  engine::GameObject& high = Part(root, "High");
  engine::GameObject& low = Part(root, "Low");
  root.AddComponent<settings::ProjectileGroupQuality>().Setup({}, {&high}, {&low});
  Set(ProjectileFxQuality::lowQuality);
  EXPECT_FALSE(high.activeSelf());
  EXPECT_TRUE(low.activeSelf());
  Set(ProjectileFxQuality::highQualityWithoutGlow);
  EXPECT_TRUE(high.activeSelf());
  EXPECT_FALSE(low.activeSelf());
}

// The two components read different fields of one settings value, so an explosion and another
// effect can switch independently.
TEST_F(QualitySwitches, AnExplosionUnderNoFxKeepsItsFormAndOtherEffectsFollowFxQuality) {
  engine::GameObject& blast = engine::GameObject::Create("Blast");
  engine::GameObject& high = Part(blast, "High");
  engine::GameObject& low = Part(blast, "Low");
  blast.AddComponent<settings::ProjectileExplosionQuality>().Setup(&high, &low);
  engine::GameObject& fx = engine::GameObject::Create("Fx");
  engine::GameObject& fxHigh = Part(fx, "High");
  engine::GameObject& fxLow = Part(fx, "Low");
  fx.AddComponent<settings::FxQuality>().Setup(&fxHigh, &fxLow);

  GameQualitySettings quality;
  // Starting from the low form matters: when noFx comes next, a kept form can be told from a fall
  // back to the high one.
  quality.projectileExplosionFxQuality = settings::ProjectileExplosionFxQuality::lowQuality;
  quality.fxQuality = settings::OtherFxQuality::lowQuality;
  GameQualityController::SetSettings(quality);
  EXPECT_TRUE(low.activeSelf());
  EXPECT_FALSE(high.activeSelf());
  EXPECT_TRUE(fxLow.activeSelf());
  EXPECT_FALSE(fxHigh.activeSelf());

  // Both fields change in one push. The explosion stays low and visible under noFx, while the
  // other effect swaps to high, which shows that the push did arrive.
  quality.projectileExplosionFxQuality = settings::ProjectileExplosionFxQuality::noFx;
  quality.fxQuality = settings::OtherFxQuality::highQuality;
  GameQualityController::SetSettings(quality);
  EXPECT_TRUE(low.activeSelf());
  EXPECT_FALSE(high.activeSelf());
  EXPECT_FALSE(fxLow.activeSelf());
  EXPECT_TRUE(fxHigh.activeSelf());
}

TEST_F(QualitySwitches, TheSearcherCollectsShadowsByShaderOnceAndShowsThemOnTheNextApply) {
  const auto blob = std::make_shared<engine::Material>("Blob", "BlobShadow");
  // A second material with the same shader makes the blob's renderer match twice over. Together
  // with the repeated Search this gives four chances to add the shadow, and the list must still
  // hold it once.
  const auto otherBlob = std::make_shared<engine::Material>("Blob2", "BlobShadow");
  const auto stone = std::make_shared<engine::Material>("Stone", "Standard");
  engine::GameObject& shadow = engine::GameObject::Create("Shadow");
  shadow.AddComponent<engine::Renderer>().set_sharedMaterial(blob);
  engine::GameObject& rock = engine::GameObject::Create("Rock");
  rock.AddComponent<engine::Renderer>().set_sharedMaterial(stone);
  auto& searcher = engine::GameObject::Create("Searcher").AddComponent<settings::ShadowsSearcher>();
  searcher.set_materialsToSearch({blob, otherBlob});
  searcher.Search();
  searcher.Search();
  // An assertion that stops the test, since front() on an empty list would be undefined.
  ASSERT_EQ(searcher.shadows().size(), 1u);
  EXPECT_EQ(searcher.shadows().front().get(), &shadow);

  GameQualitySettings quality;
  quality.isShadowsOn = false;
  GameQualityController::SetSettings(quality);
  EXPECT_FALSE(shadow.activeSelf());
  EXPECT_TRUE(rock.activeSelf());
  // Default settings have shadows on, so the collected object comes back. The rock stayed active
  // throughout because its shader matches neither search material.
  GameQualityController::SetSettings({});
  EXPECT_TRUE(shadow.activeSelf());
}

TEST_F(QualitySwitches, TheSearcherOnRuntimeAppliesTwoFramesAfterItStarts) {
  GameQualitySettings quality;
  quality.isShadowsOn = false;
  // Shadows are turned off before the shadow and the searcher exist, so hiding the object is left
  // to the searcher's own delayed work.
  GameQualityController::SetSettings(quality);
  const auto blob = std::make_shared<engine::Material>("Blob", "BlobShadow");
  engine::GameObject& shadow = engine::GameObject::Create("Shadow");
  shadow.AddComponent<engine::Renderer>().set_sharedMaterial(blob);
  auto& searcher = engine::GameObject::Create("Searcher").AddComponent<settings::ShadowsSearcher>();
  searcher.set_materialsToSearch({blob});
  // Set before the first step, so the flag is in place when the searcher starts.
  searcher.set_isSearchOnRuntime(true);
  // One frame is too early: the shadow must still be visible. Four steps in all then cover a start
  // in the first frame and the wait of two frames after it.
  world.Step();
  EXPECT_TRUE(shadow.activeSelf());
  world.Step();
  world.Step();
  world.Step();
  EXPECT_FALSE(shadow.activeSelf());
}

}  // namespace
