#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/GameObject.h"
#include "src/effects/buffs/BuffAssets.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/hud/BuffPanel.h"
#include "src/hud/BuffSlot.h"
#include "src/hud/MobBuffPanel.h"
#include "src/hud/MobHealthBar.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/run/GameManager.h"
#include "tests/gameeffects/BuffsFixture.h"

namespace effects_tests {
namespace {

using effects::BuffBase;

hud::BuffPanel& HeroPanel(engine::GameObject& hero) {
  return *hero.GetComponent<player::PlayerHealth>()->GetHPBar()->buffPanel();
}

hud::MobBuffPanel& MobPanel(engine::GameObject& mob) { return *mob.GetComponent<player::MobHealth>()->GetHpBar()->buffPanel(); }

// Poison of the catalogue: 4 s, stacking up to 5, with an icon.
const BuffBase& Poison() { return *effects::BuffAssets::Get().Find("Poison"); }

TEST_F(BuffsFixture, AHerosBuffIconShowsOnItsOwnersBarOnlyAndFillsUntilItsEnd) {
  const std::int32_t hero = SpawnHero(0);
  for (int client : {0, 1}) {
    In(client, [&] { BuffBase::AddBuff(Poison(), Object(client, hero), nullptr, nullptr); });
  }
  In(0, [&] {
    hud::BuffPanel& panel = HeroPanel(Object(0, hero));
    ASSERT_EQ(panel.slotCount(), 1u);
    EXPECT_EQ(panel.slot(0)->sprite(), "PoisonBuffIcon");
  });
  In(1, [&] { EXPECT_EQ(HeroPanel(Object(1, hero)).slotCount(), 0u); });

  Wait(2);
  In(0, [&] { EXPECT_NEAR(HeroPanel(Object(0, hero)).slot(0)->progressFill(), 0.5f, 0.05f); });
  Wait(2.1);
  In(0, [&] { EXPECT_EQ(HeroPanel(Object(0, hero)).slotCount(), 0u); });
}

TEST_F(BuffsFixture, AdoptingTheHeroPutsBackTheIconsItsBarLostOnce) {
  const std::int32_t hero = SpawnHero(0);
  std::shared_ptr<BuffBase> poison;
  In(0, [&] {
    poison = BuffBase::AddBuff(Poison(), Object(0, hero), nullptr, nullptr);
    hud::BuffPanel& panel = HeroPanel(Object(0, hero));
    // A standing icon is not doubled.
    Object(0, hero).GetComponent<effects::CurrentBuffs>()->UpdateBuffsUI();
    ASSERT_EQ(panel.slotCount(), 1u);
    // The bar of a new screen starts empty while the hero keeps its buffs.
    panel.RemoveSlot(poison->buffSlot());
    ASSERT_EQ(panel.slotCount(), 0u);
  });
  // The old icon is gone once its frame ends.
  Wait(0.1);
  In(0, [&] {
    hud::BuffPanel& panel = HeroPanel(Object(0, hero));
    run::GameManager::Get().SetPlayer(Object(0, hero));
    ASSERT_EQ(panel.slotCount(), 1u);
    EXPECT_EQ(panel.slot(0)->sprite(), "PoisonBuffIcon");
    poison->ForceStop();
    EXPECT_EQ(panel.slotCount(), 0u);
  });
}

TEST_F(BuffsFixture, AMobsStackedIconsShowOnlyWhereTheBuffsOwnerIs) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  const std::int32_t hero = SpawnHero(0);
  for (int client : {0, 1}) {
    In(client, [&] {
      for (int hit = 0; hit < 2; ++hit) BuffBase::AddBuff(Poison(), Object(client, mob), nullptr, &Object(client, hero));
    });
  }
  In(0, [&] { EXPECT_EQ(MobPanel(Object(0, mob)).IconCount("Poison"), 2u); });
  In(1, [&] { EXPECT_EQ(MobPanel(Object(1, mob)).IconCount("Poison"), 0u); });

  // A buff without an owner puts no icon anywhere; the end takes every icon of its name.
  In(0, [&] {
    Object(0, mob).GetComponent<effects::CurrentBuffs>()->FindBuff("Poison")->ForceStop();
    EXPECT_EQ(MobPanel(Object(0, mob)).IconCount("Poison"), 0u);
    BuffBase::AddBuff(Poison(), Object(0, mob), nullptr, nullptr);
    EXPECT_EQ(MobPanel(Object(0, mob)).IconCount("Poison"), 0u);
    // The pooled bar handed to a mob starts without the icons of the mob before.
    MobPanel(Object(0, mob)).InstanceBuffSlot("PoisonBuffIcon", "Poison");
    ASSERT_EQ(MobPanel(Object(0, mob)).IconCount("Poison"), 1u);
    auto& health = *Object(0, mob).GetComponent<player::MobHealth>();
    health.GetHpBar()->SetMobHealth(health);
    EXPECT_EQ(MobPanel(Object(0, mob)).IconCount("Poison"), 0u);
  });
}

}  // namespace
}  // namespace effects_tests
