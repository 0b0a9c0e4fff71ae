#include <gtest/gtest.h>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/effects/Material.h"
#include "engine/effects/Renderer.h"
#include "engine/render/MeshShape.h"
#include "src/effects/fx/HeroSelectFxController.h"
#include "src/effects/fx/ProjectileExplosionLowQualityFx.h"
#include "src/effects/fx/WerewolfClawsAttackFx.h"
#include "tests/support/TestWorld.h"

namespace {

using effects::HeroSelectFxController;

constexpr engine::Color kOutfitTestRim{0.1f, 0.2f, 0.3f, 1.0f};
constexpr float kOutfitTestPower = 3.0f;
constexpr engine::Color kPickTestFlash{1.0f, 0.8f, 0.2f, 1.0f};

// A hero model with a rimmed outfit piece and a plain one (no rim property).
struct HeroPickGlow : ::testing::Test {
  void SetUp() override {
    engine::GameObject& model = engine::GameObject::Create("Hero");
    rimmed = &engine::GameObject::Create("Coat", &model.transform()).AddComponent<engine::Renderer>();
    rimmed->material().SetColor(HeroSelectFxController::kRimColor, kOutfitTestRim);
    rimmed->material().SetFloat(HeroSelectFxController::kRimPower, kOutfitTestPower);
    plain = &engine::GameObject::Create("Boots", &model.transform()).AddComponent<engine::Renderer>();
    glow = &model.AddComponent<HeroSelectFxController>();
    glow->SetDress({rimmed, plain});
    glow->set_color(kPickTestFlash);
    glow->set_fxDuration(0.3f);
  }
  engine::Color Rim() const { return rimmed->material().GetColor(HeroSelectFxController::kRimColor); }
  float Power() const { return rimmed->material().GetFloat(HeroSelectFxController::kRimPower); }

  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::Renderer* rimmed = nullptr;
  engine::Renderer* plain = nullptr;
  HeroSelectFxController* glow = nullptr;
};

// The rim flashes at power 0.5 and eases back to the outfit's own over the duration; the plain
// piece never gains a rim.
TEST_F(HeroPickGlow, TheRimFlashesAndEasesBackLeavingPlainMaterialsAlone) {
  glow->ShowFx();
  EXPECT_EQ(Rim(), kPickTestFlash);
  EXPECT_FLOAT_EQ(Power(), HeroSelectFxController::kFlashPower);
  world.RunFor(0.15);
  EXPECT_GT(Power(), HeroSelectFxController::kFlashPower);
  EXPECT_LT(Power(), kOutfitTestPower);
  EXPECT_TRUE(glow->isGlowing());
  world.RunFor(0.25);
  EXPECT_EQ(Rim(), kOutfitTestRim);
  EXPECT_FLOAT_EQ(Power(), kOutfitTestPower);
  EXPECT_FALSE(glow->isGlowing());
  EXPECT_FALSE(plain->material().HasProperty(HeroSelectFxController::kRimColor));
  EXPECT_FALSE(plain->material().HasProperty(HeroSelectFxController::kRimPower));

  // Shown again midway through a glow, it still eases back to the outfit's own rim.
  glow->ShowFx();
  world.RunFor(0.1);
  glow->ShowFx();
  world.RunFor(0.4);
  EXPECT_EQ(Rim(), kOutfitTestRim);
  EXPECT_FLOAT_EQ(Power(), kOutfitTestPower);
}

// Stopped before any glow it touches nothing; stopped mid-glow it puts the own rim back at once.
TEST_F(HeroPickGlow, AForcedStopRestoresTheRimOnlyAfterAGlowBegan) {
  rimmed->material().SetColor(HeroSelectFxController::kRimColor, kPickTestFlash);
  glow->ForceStopFx();
  EXPECT_EQ(Rim(), kPickTestFlash) << "nothing before a ShowFx";
  rimmed->material().SetColor(HeroSelectFxController::kRimColor, kOutfitTestRim);

  glow->ShowFx();
  world.RunFor(0.1);
  glow->ForceStopFx();
  EXPECT_EQ(Rim(), kOutfitTestRim);
  EXPECT_FLOAT_EQ(Power(), kOutfitTestPower);
  EXPECT_FALSE(glow->isGlowing());
  world.RunFor(0.3);
  EXPECT_EQ(Rim(), kOutfitTestRim) << "the stopped glow does not come back";
}

// Each time the cheap blast is switched on its sprite shows at the start scale, grows to the end
// scale over 0.15 s and goes.
TEST(LowQualityBlast, EachSwitchOnFlashesTheSpriteOnceFromStartToEndScale) {
  testing_support::TestWorld world{1};
  engine::ContextScope scope{world.client(0)};
  engine::GameObject& blast = engine::GameObject::Create("Blast");
  blast.SetActive(false);
  auto& sprite = blast.AddComponent<engine::MeshShape>();
  auto& flash = blast.AddComponent<effects::ProjectileExplosionLowQualityFx>();
  flash.SetSprite(&sprite);
  flash.SetScales(1.0f, 3.0f);
  for (int round = 0; round < 2; ++round) {
    blast.SetActive(true);
    EXPECT_TRUE(sprite.enabled()) << round;
    EXPECT_FLOAT_EQ(blast.transform().localScale().x, 1.0f) << round;
    world.RunFor(0.07);
    EXPECT_GT(blast.transform().localScale().x, 1.0f) << round;
    EXPECT_LT(blast.transform().localScale().x, 3.0f) << round;
    world.RunFor(0.15);
    EXPECT_FALSE(sprite.enabled()) << round;
    EXPECT_FLOAT_EQ(blast.transform().localScale().x, 3.0f) << round;
    blast.SetActive(false);
  }
}

// The marks run along x at speed units per physics step, swung sideways by the curve, and hide a
// second after passing the end; a pass whose end is not further along x shows at its start for that
// second only.
TEST(ClawTrail, TheMarksRunPastTheEndAlongTheCurveThenHideASecondLater) {
  struct ClawTrailCase {
    engine::Vector3 start;
    engine::Vector3 end;
    bool runs;
  };
  for (const ClawTrailCase& c : {ClawTrailCase{{-4, 0, 0}, {4, 0, 0}, true}, ClawTrailCase{{1, 0, 0}, {1, 0, 2}, false}}) {
    testing_support::TestWorld world{1};
    engine::ContextScope scope{world.client(0)};
    engine::GameObject& fx = engine::GameObject::Create("ClawsFx");
    engine::GameObject& claws = engine::GameObject::Create("Claws", &fx.transform());
    claws.SetActive(false);
    auto& trail = fx.AddComponent<effects::WerewolfClawsAttackFx>();
    trail.SetClaws(claws);
    trail.SetMotion({c.start, c.end, 0.5f, 2.0f, 1.0f, engine::AnimationCurve({{0.0f, 0.0f}, {1.0f, 1.0f}})});
    trail.StartFx();
    EXPECT_TRUE(claws.activeSelf()) << c.runs;
    EXPECT_EQ(claws.transform().localPosition(), c.start) << c.runs;
    // 16 steps of 0.5 cover the 8 units.
    world.RunFor(10 * engine::Time::fixedDeltaTime());
    if (c.runs) {
      EXPECT_GT(claws.transform().localPosition().x, c.start.x);
      EXPECT_GT(claws.transform().localPosition().z, 0.0f) << "swung by the curve";
      EXPECT_LE(claws.transform().localPosition().z, 2.0f);
      EXPECT_TRUE(trail.isMoving());
    } else {
      EXPECT_EQ(claws.transform().localPosition(), c.start);
      EXPECT_FALSE(trail.isMoving());
    }
    world.RunFor(0.3);
    EXPECT_FALSE(trail.isMoving()) << c.runs;
    if (c.runs) {
      EXPECT_GE(claws.transform().localPosition().x, c.end.x);
    }
    EXPECT_TRUE(claws.activeSelf()) << c.runs;
    world.RunFor(1.0);
    EXPECT_FALSE(claws.activeSelf()) << c.runs;
  }
}

}  // namespace
