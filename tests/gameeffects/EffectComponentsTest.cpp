/*
 * Checks the visual, sound and scenery components in a running world: buff effects from the pool,
 * networked particles, foot dust, hit flashes, fading walls, small resets, shared props and boss
 * music. The tests act inside a client's context, let the clock run for short known times and then
 * read the state of the components. Some use both clients to tell what the owner or the local hero
 * causes from what the other one does. Steps within a test build on the state the earlier ones
 * left, so their order matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "engine/effects/Cloth.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/Renderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshShape.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/fx/AutoFadeObject.h"
#include "src/effects/fx/ClearSightCamera.h"
#include "src/effects/fx/ClothReseter.h"
#include "src/effects/fx/FootDust.h"
#include "src/effects/fx/FxController.h"
#include "src/effects/fx/FxScaleReset.h"
#include "src/effects/fx/GroupPropsInstancer.h"
#include "src/effects/fx/HighlightMob.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/hero/PlayerController.h"
#include "src/settings/GameQualityController.h"
#include "src/settings/LevelMusicController.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::BuffBase;
using effects::FxController;

TEST_F(BuffsFixture, BuffEffectsFollowTheirTargetAndGoBackToThePool) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  BuffBase glow;
  glow.name = "Glow";
  // Without a duration the buff ends only when ForceStop is called, so the checks below cannot be
  // upset by a timeout.
  glow.infinityDuration = true;
  glow.buffFx = "Spark";
  // The test holds the buff through the returned shared_ptr, so it can still ask for the effect
  // object after the buff has been stopped.
  auto give = [&](const BuffBase& asset, std::int32_t target) {
    return In(0, [&] { return BuffBase::AddBuff(asset, Object(0, target), nullptr, nullptr); });
  };

  std::shared_ptr<BuffBase> onMob = give(glow, mob);
  engine::GameObject* fx = onMob->buffFxInstantiated();
  ASSERT_NE(fx, nullptr);
  auto* particles = fx->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(fx->GetComponent<FxController>()->parent(), &Object(0, mob));
  EXPECT_EQ(fx->transform().parent(), &Object(0, mob).transform());
  EXPECT_TRUE(particles->isEmitting());
  In(0, [&] { onMob->ForceStop(); });
  // The end comes in two steps: emission stops within the call, while the object stays active at
  // first and is switched off by the time two frames have passed.
  EXPECT_FALSE(particles->isEmitting());
  EXPECT_TRUE(fx->activeInHierarchy());
  Wait(2 * kFrame);
  EXPECT_FALSE(fx->activeInHierarchy());

  // Kept past the buff's end, the mob's effect goes back with the mob; the hero's stays.
  glow.isDeleteFxOnEnd = false;
  onMob = give(glow, mob);
  std::shared_ptr<BuffBase> onHero = give(glow, hero);
  // Both buffs come from the same asset and end together, so a later difference between the two
  // effects can only come from their targets.
  In(0, [&] {
    onMob->ForceStop();
    onHero->ForceStop();
  });
  engine::GameObject* mobFx = onMob->buffFxInstantiated();
  engine::GameObject* heroFx = onHero->buffFxInstantiated();
  ASSERT_TRUE(mobFx && heroFx);
  // Two frames were enough to put the first effect away, so one that is still active after them
  // has been kept.
  Wait(2 * kFrame);
  EXPECT_TRUE(mobFx->activeInHierarchy());
  // Calling OnDespawned by hand plays the mob's return to its pool without destroying anything, so
  // the effect's pointer can still be read in the next check.
  In(0, [&] { On<mobs::MobController>(0, mob)->OnDespawned(); });
  EXPECT_FALSE(mobFx->activeInHierarchy());
  EXPECT_TRUE(heroFx->activeInHierarchy());
}

TEST_F(BuffsFixture, NetworkedEffectStopsEverywhereAndItsOwnerDestroysIt) {
  // Both clients need the template: client 1 creates the object and client 0 builds its own copy
  // of it.
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      engine::TemplateRegistry::Get().Register("NetSpark", [](engine::GameObject& go) {
        go.AddComponent<engine::ParticleSystem>();
        go.AddComponent<FxController>();
      });
    });
  }
  const std::int32_t id = In(1, [&] {
    return room.client(1).Instantiate("NetSpark", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
        ->GetComponent<realtime::NetworkView>()
        ->viewID();
  });
  // The copy reaches client 0 only as the room runs, so its components can be looked up only after
  // this wait.
  ASSERT_TRUE(room.RunUntil([&] { return On<FxController>(0, id) != nullptr; }));
  engine::ParticleSystem* remote = On<engine::ParticleSystem>(0, id);
  ASSERT_TRUE(remote->isEmitting());
  // Only the owner's call destroys it; the other client's only stops its particles.
  In(0, [&] { On<FxController>(0, id)->StopAndDestroyFx(); });
  // Half a second lets the stop travel from client 0 to the owner. The view must still be there,
  // and the assertion also guards the next line, which would otherwise read through null.
  Wait(0.5);
  ASSERT_NE(On<FxController>(1, id), nullptr);
  EXPECT_FALSE(On<engine::ParticleSystem>(1, id)->isEmitting());
  In(1, [&] { On<FxController>(1, id)->StopAndDestroyFx(); });
  // The owner's call has to remove the object on both clients, and the removal needs the room to
  // run before client 0 sees it.
  EXPECT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(id) && !room.client(1).FindView(id); }));
}

TEST_F(BuffsFixture, FootDustPuffsOncePerUnitOfSquaredStepsWhileTheQualityHasIt) {
  int puffs = 0;
  In(0, [&] {
    // The template's factory serves as the counter, since it runs when a Dust object is built. It
    // holds puffs by reference, so the variable is declared outside the scope that uses it.
    engine::TemplateRegistry::Get().Register("Dust", [&puffs](engine::GameObject&) { ++puffs; });
  });
  const std::int32_t hero = SpawnHero(0);
  In(0, [&] {
    engine::GameObject& go = Object(0, hero);
    auto& dust = go.AddComponent<effects::FootDust>();
    dust.SetDust("Dust", nullptr);
    // 5 units a second at 50 physics steps a second: 0.01 a step.
    for (int step = 0; step < 250; ++step) {
      // What adds up is the square of each step: 0.1 * 0.1 = 0.01, so 250 steps make 2.5 and pass
      // a whole unit twice. Counting plain distance would give 25 units instead. FixedUpdate is
      // called by hand, so the number of steps is exact.
      go.transform().set_position(go.transform().position() + engine::Vector3(0.1f, 0, 0));
      dust.FixedUpdate();
    }
    EXPECT_EQ(puffs, 2);
    go.GetComponent<player::PlayerController>()->set_canMove(false);
    // If these steps still counted, 150 of them would add 1.5 to the 2.5 from before and bring two
    // more puffs. With movement barred the count stays at 2.
    for (int step = 0; step < 150; ++step) {
      go.transform().set_position(go.transform().position() + engine::Vector3(0.1f, 0, 0));
      dust.FixedUpdate();
    }
    EXPECT_EQ(puffs, 2);

    // The quality setting switches the component itself on and off, and it has to reach one that
    // already exists.
    settings::GameQualitySettings low;
    low.isFootDustOn = false;
    settings::GameQualityController::SetSettings(low);
    EXPECT_FALSE(dust.enabled());
    // Default settings have foot dust on, so this both tests the way back and ends the low quality
    // set above.
    settings::GameQualityController::SetSettings({});
    EXPECT_TRUE(dust.enabled());
  });
}

// Only the local hero's hits flash a mob here, for 0.2 s: its material's added colour goes far above
// 1 and its drawn shapes lift toward white; the flash ends on the mob's own colours (or on one another
// effect gave it meanwhile), as does a death in the middle of one.
TEST_F(BuffsFixture, MobFlashesOnlyWhenTheLocalHeroHitsIt) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t ownHero = SpawnHero(0);
  const std::int32_t otherHero = SpawnHero(1);
  // The channels all differ and alpha is below 1, so a mixed-up channel or a changed alpha would
  // show in the comparisons.
  const engine::Color kFlashTestBody{0.2f, 0.4f, 0.3f, 0.8f};
  struct FlashedLooks {
    engine::Renderer* renderer;
    engine::MeshShape* shape;
    effects::HighlightMob* flash;
  };
  // The flash drives two kinds of drawing, the renderer's material and the drawn shape, and the
  // test keeps a pointer to each to follow both through the same hit.
  const FlashedLooks looks = In(0, [&] {
    engine::GameObject& go = Object(0, mob);
    auto& mesh = go.AddComponent<engine::Renderer>();
    auto& shape = go.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(1), kFlashTestBody);
    auto& flash = go.AddComponent<effects::HighlightMob>();
    flash.SetRenderers(&mesh, {});
    flash.SetShapes({&shape});
    return FlashedLooks{&mesh, &shape, &flash};
  });
  auto hit = [&](std::int32_t hero) {
    // Both heroes' hits are dealt on client 0, so the only difference between them is which hero
    // is named as the source.
    In(0, [&] {
      On<player::MobHealth>(0, mob)->Damage(1, 1, &Object(0, hero), engine::Vector3(0), false, true, nullptr);
    });
  };
  // Read before the first hit, so that the other hero's hit can be shown to change nothing.
  const float authored = looks.renderer->material().color().r;
  hit(otherHero);
  Wait(2 * kFrame);
  EXPECT_EQ(looks.renderer->material().color().r, authored);
  EXPECT_EQ(looks.shape->color(), kFlashTestBody);
  EXPECT_FALSE(looks.flash->isFlashing());

  hit(ownHero);
  // This is halfway through the 0.2 s, where the material is above 1 and the shape lighter than
  // its body colour. The shape's alpha must not move, as a flash is no fade.
  Wait(0.1);
  EXPECT_GT(looks.renderer->material().color().r, 1);
  EXPECT_GT(looks.shape->color().r, kFlashTestBody.r);
  EXPECT_FLOAT_EQ(looks.shape->color().a, kFlashTestBody.a);
  // Together with the 0.1 s above this goes just past the flash's 0.2 s, with two frames to spare
  // for the update that ends it.
  Wait(0.1 + 2 * kFrame);
  // The added colour ends at black with full alpha, so it adds nothing, while the shape goes back
  // to its body colour.
  EXPECT_EQ(looks.renderer->material().color().r, 0);
  EXPECT_EQ(looks.renderer->material().color().a, 1);
  EXPECT_EQ(looks.shape->color(), kFlashTestBody);
  EXPECT_FALSE(looks.flash->isFlashing());

  // A colour another effect gives the model mid-flash (a fade, a tint) outlasts the flash.
  const engine::Color kFlashTestTint{0.1f, 0.1f, 0.9f, 0.5f};
  hit(ownHero);
  Wait(0.05);
  In(0, [&] { looks.shape->set_color(kFlashTestTint); });
  // With the 0.05 s before the tint this makes 0.25 s, so the flash has run out. On ending it must
  // not write the body colour over one that it did not set itself.
  Wait(0.2);
  EXPECT_EQ(looks.shape->color(), kFlashTestTint);
  // The last case compares with the body colour, so the tint has to be gone before the next flash
  // starts.
  In(0, [&] { looks.shape->set_color(kFlashTestBody); });

  hit(ownHero);
  Wait(0.05);
  // Proves that a flash is under way. Without it the checks after the death would also pass if the
  // mob had never flashed.
  ASSERT_GT(looks.shape->color().r, kFlashTestBody.r);
  In(0, [&] { On<player::MobHealth>(0, mob)->MobDie(-1); });
  // No time passes between the death and this check, so the colour has to be back when MobDie
  // returns.
  EXPECT_EQ(looks.shape->color(), kFlashTestBody);
  EXPECT_FALSE(looks.flash->isFlashing());
}

TEST_F(BuffsFixture, SceneryOnTheCameraRayFadesAndComesBack) {
  In(0, [&] {
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    // The camera stays at the origin, so a wall at z 3 stands on its ray; the move to x 10 further
    // down takes it off.
    wall.transform().set_position(engine::Vector3(0, 0, 3));
    wall.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(2, 2, 0.5f));
    auto& renderer = wall.AddComponent<engine::Renderer>();
    renderer.material().set_color(engine::Color{0.5f, 0.5f, 0.5f, 1});
    // Fading swaps the material's shader, so the first name is kept to check that it comes back.
    const std::string shader = renderer.material().shaderName();
    const engine::Color kFadeTestStone{0.4f, 0.4f, 0.45f, 1};
    auto& stone = wall.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Box, engine::Vector3(2, 2, 0.5f), kFadeTestStone);
    auto& fader = wall.AddComponent<effects::AutoFadeObject>();
    engine::GameObject& camera = engine::GameObject::Create("Camera");
    camera.AddComponent<effects::ClearSightCamera>();
    Wait(0.2);
    EXPECT_TRUE(fader.isTranspatent());
    EXPECT_EQ(renderer.material().shaderName(), effects::AutoFadeObject::kFadeShader);
    EXPECT_LT(renderer.material().color().a, 0.5f);
    // Only alpha may fall; the red channel keeps its 0.5, so the wall grows transparent without
    // growing darker.
    EXPECT_FLOAT_EQ(renderer.material().color().r, 0.5f);
    EXPECT_LT(stone.color().a, 0.5f) << "the drawn wall fades with its material";
    EXPECT_FLOAT_EQ(stone.color().r, kFadeTestStone.r);
    wall.transform().set_position(engine::Vector3(10, 0, 3));
    Wait(0.05);
    // The wall does not turn solid the moment it leaves the ray: it is still transparent after
    // 0.05 s and back to normal after 0.1 s.
    EXPECT_TRUE(fader.isTranspatent());
    Wait(0.05);
    EXPECT_FALSE(fader.isTranspatent());
    EXPECT_EQ(renderer.material().shaderName(), shader);
    EXPECT_FLOAT_EQ(renderer.material().color().a, 1);
    EXPECT_EQ(stone.color(), kFadeTestStone);
  });
}

TEST_F(BuffsFixture, SmallComponentsRestoreTheirAuthoredState) {
  In(0, [&] {
    engine::GameObject& go = engine::GameObject::Create("Cape");
    auto& cloth = go.AddComponent<engine::Cloth>();
    auto& reseter = go.AddComponent<effects::ClothReseter>();
    reseter.SetClothes({&cloth});
    // Switching the component off and on starts the reset. The cloth is then off for a frame and
    // on again after the next, which is why the two waits are checked separately.
    reseter.set_enabled(false);
    reseter.set_enabled(true);
    Wait(kFrame);
    EXPECT_FALSE(cloth.enabled());
    Wait(kFrame);
    EXPECT_TRUE(cloth.enabled());
    EXPECT_EQ(cloth.restarts(), 2);

    go.transform().set_localScale(engine::Vector3(2));
    // The scale is remembered when the component is added, so it is set to 2 before this line and
    // to 5 after it. Despawning must bring back 2, so that the next use of a pooled object does
    // not inherit the 5.
    auto& scale = go.AddComponent<effects::FxScaleReset>();
    go.transform().set_localScale(engine::Vector3(5));
    scale.OnDespawned();
    EXPECT_EQ(go.transform().localScale(), engine::Vector3(2));
  });
}

TEST_F(BuffsFixture, MasterReplacesPropPlaceholdersWithSharedProps) {
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::TemplateRegistry::Get().Register("Barrel", [](engine::GameObject&) {});
      // Each client makes its own local placeholder, so there are two unrelated barrels before the
      // props are shared.
      engine::GameObject& placed = engine::GameObject::Create("Barrel");
      placed.transform().set_position(engine::Vector3(4, 0, 1));
      engine::GameObject::Create("Props").AddComponent<effects::GroupPropsInstancer>().SetProps({&placed});
    });
  }
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      int barrels = 0;
      // The prefix matches the placeholder as well as the clone, so a count of 1 rules out both a
      // leftover placeholder and a second clone. The comparison adds 0 or 1 for each object.
      engine::Current().world().ForEachObject([&](engine::GameObject& go) { barrels += go.name().starts_with("Barrel"); });
      EXPECT_EQ(barrels, 1) << "client " << i << ": one shared barrel, no placeholder";
      engine::GameObject* shared = engine::GameObject::Find("Barrel(Clone)");
      ASSERT_NE(shared, nullptr);
      EXPECT_EQ(shared->transform().position(), engine::Vector3(4, 0, 1));
    });
  }
}

TEST_F(BuffsFixture, BossIntroGivesWayToTheBossMusic) {
  In(0, [&] {
    // The clips last 30 s, far longer than the test, so a sound that falls silent was stopped and
    // did not simply run out.
    engine::AudioManager::Get().AddItem({.name = "intro", .clipLength = 30});
    engine::AudioManager::Get().AddItem({.name = "boss", .clipLength = 30});
    engine::GameObject& go = engine::GameObject::Create("Music");
    auto& music = go.AddComponent<settings::LevelMusicController>();
    music.SetMusic("intro", "boss", 4.0f);
    music.set_audioObjectParent(&go.transform());
    ASSERT_EQ(settings::LevelMusicController::Get(), &music);
    music.StartBossIntroMusic();
    std::vector<engine::PlayingSound*> playing;
    go.GetComponentsInChildren(playing);
    ASSERT_EQ(playing.size(), 1u);
    // The sound may be gone once it has stopped. A Ref can be tested for that, so the later check
    // accepts both a destroyed sound and a silent one.
    engine::Ref<engine::PlayingSound> intro = playing[0];
    music.StopBossIntroMusic(0.1f);
    music.StartBossMusic();
    // The intro fades over 0.1 s while the boss music has already begun: it still plays at 0.05 s
    // and has ended by 0.15 s.
    Wait(0.05);
    EXPECT_TRUE(intro && intro->isPlaying());
    Wait(0.1);
    EXPECT_FALSE(intro && intro->isPlaying());
    playing.clear();
    go.GetComponentsInChildren(playing);
    ASSERT_FALSE(playing.empty());
    // The boss sound was started after the intro, so it is taken from the end of the list, whether
    // or not the intro is still in it.
    engine::Ref<engine::PlayingSound> boss = playing.back();
    EXPECT_TRUE(boss->isPlaying());
    music.StopLevelMusic();
    // Nothing waits here: stopping the level music silences the boss track within the call, with
    // no fade.
    EXPECT_FALSE(boss && boss->isPlaying());
  });
}

}  // namespace
}  // namespace effects_tests
