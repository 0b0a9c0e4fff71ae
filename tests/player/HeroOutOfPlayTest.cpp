/*
 * Takes a hero out of play by a dialog, a perk reroll or death and checks how it returns, along
 * with its immortality window, shields and newbie state. Each hero is spawned for client 1, so the
 * hero is acted on there and client 0 is read to see what reached it; On(i, hero) fetches client
 * i's component. Out of play shows as isDead, though a dialog costs no health. Timed windows are
 * checked in two steps: the state must still hold shortly before its limit, and RunUntil then
 * gives it a short time to end.
 */
#include <gtest/gtest.h>

#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/LevelUpPanelEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/progression/WorldsData.h"
#include "src/run/GameManager.h"
#include "src/skills/core/SkillController.h"
#include "src/shop/chests/LevelChestEvents.h"
#include "src/ui/IfritPanel.h"
#include "src/ui/JihnInteractEvents.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::PlayerHealth;

// Goes through Damage, so immortality and perks can refuse the hit. Run it as the owning client,
// as the tests here do.
void HitOwnHero(PlayerHealth& h, int value) { h.Damage(value, -1, nullptr, engine::Vector3(0), false, false, nullptr); }

class HeroOutOfPlay : public CombatFixture {
 protected:
  // Each client's copy of the hero gets its own visual as that shield.
  void GiveShield(std::int32_t hero, void (PlayerHealth::*setShield)(engine::Ref<engine::GameObject>)) {
    OnEach<PlayerHealth>(hero, [&](int, PlayerHealth& h) { (h.*setShield)(&engine::GameObject::Create("shield")); });
  }
  // An unset shield counts as not shown, as the null test comes first. The scale is compared
  // exactly, so a shield still growing or shrinking does not pass for 1.
  static bool Shown(const engine::Ref<engine::GameObject>& shield, float scale) {
    return shield.get() && shield->activeSelf() && shield->transform().localScale().x == scale;
  }
};

// Each dialog that holds the own hero: the jinn's and the level chest's panels by their events, the
// ifrit's through its panel.
enum class HeroDialogKind { jinn, ifrit, levelChest };

class HeroDialog : public HeroOutOfPlay, public ::testing::WithParamInterface<HeroDialogKind> {
 protected:
  void Open(int client, bool open) {
    In(client, [&] {
      auto& bus = core::GlobalEventManager::Get();
      switch (GetParam()) {
        case HeroDialogKind::jinn:
          if (open) bus.GetEvent<ui::OnJihnInteractStartEvent>().Publish();
          else bus.GetEvent<ui::OnJihnInteractEndEvent>().Publish();
          break;
        case HeroDialogKind::ifrit: {
          // A reference into the array, so that a panel made on the first call is kept and the
          // later Hide closes the same one.
          ui::IfritPanel*& panel = ifritPanels[client];
          if (!panel) panel = &engine::GameObject::Create("IfritPanel").AddComponent<ui::IfritPanel>();
          if (open) panel->Show();
          else panel->Hide();
          break;
        }
        case HeroDialogKind::levelChest:
          if (open) bus.GetEvent<shop::OnChestLevelPanelShowEvent>().Publish();
          else bus.GetEvent<shop::OnChestLevelPanelHideEvent>().Publish();
          break;
      }
    });
  }
  // One slot per client, null until the ifrit case opens a panel there; the other two dialogs
  // never fill it.
  ui::IfritPanel* ifritPanels[2] = {};
};

TEST_P(HeroDialog, HoldsOnlyTheOwnHeroOutOfPlayAndLeavesThreeSecondsOfImmortality) {
  const std::int32_t hero = SpawnHero(1, 100);
  // Added on the owner's copy alone, which is why canUseSkills is read only on client 1.
  In(1, [&] { On<PlayerHealth>(1, hero)->gameObject().AddComponent<skills::SkillController>(); });

  // A dialog on the client that does not own the hero leaves it in play.
  Open(0, true);
  Wait(0.3);
  EXPECT_FALSE(On<PlayerHealth>(1, hero)->isDead());
  EXPECT_FALSE(On<PlayerHealth>(1, hero)->isImmortal());
  Open(0, false);

  Open(1, true);
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->isDead() && On<PlayerHealth>(1, hero)->isDead(); }));
  EXPECT_TRUE(On<PlayerHealth>(1, hero)->isImmortal());
  EXPECT_FALSE(On<skills::SkillController>(1, hero)->canUseSkills());
  if (GetParam() == HeroDialogKind::ifrit) {
    EXPECT_TRUE(ifritPanels[1]->isOpen());
  }

  Wait(1.5);
  Open(1, false);
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(0, hero)->isDead() && !On<PlayerHealth>(1, hero)->isDead(); }));
  EXPECT_TRUE(On<skills::SkillController>(1, hero)->canUseSkills());
  if (GetParam() == HeroDialogKind::ifrit) {
    EXPECT_FALSE(ifritPanels[1]->isOpen());
  }
  // The window is 3 s from the return: damage is still refused at 2.7 s, and the RunUntil below
  // lets it last to about 3.2 s at most.
  Wait(2.7);
  EXPECT_TRUE(On<PlayerHealth>(1, hero)->isImmortal());
  In(1, [&] { HitOwnHero(*On<PlayerHealth>(1, hero), 30); });
  EXPECT_EQ(On<PlayerHealth>(1, hero)->health(), 100);
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(1, hero)->isImmortal(); }, 0.5));
  // The same hit now counts, 100 - 30 = 70, and reading it on client 0 shows that the health is
  // passed on.
  In(1, [&] { HitOwnHero(*On<PlayerHealth>(1, hero), 30); });
  EXPECT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->health() == 70; }));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HeroDialog,
                         ::testing::Values(HeroDialogKind::jinn, HeroDialogKind::ifrit, HeroDialogKind::levelChest),
                         [](const ::testing::TestParamInfo<HeroDialogKind>& info) {
                           // These become the last part of the test names, where gtest takes only
                           // letters, digits and underscores and no duplicates.
                           switch (info.param) {
                             case HeroDialogKind::jinn: return "Jinn";
                             case HeroDialogKind::ifrit: return "Ifrit";
                             case HeroDialogKind::levelChest: return "LevelChest";
                           }
                           return "Unknown";
                         });

TEST_F(HeroOutOfPlay, RerollShowsTheImmortalityShieldToOthersUntilItEnds) {
  const std::int32_t hero = SpawnHero(1, 100);
  GiveShield(hero, &PlayerHealth::SetImmortalShield);
  PlayerHealth* other = On<PlayerHealth>(0, hero);
  PlayerHealth* owner = On<PlayerHealth>(1, hero);

  In(1, [&] { core::GlobalEventManager::Get().GetEvent<perks::OnRerollPerksClickEvent>().Publish(); });
  ASSERT_TRUE(room.RunUntil([&] { return other->isDead() && owner->isDead() && Shown(other->immortalShield(), 1); }));
  Wait(0.6);
  // The owner's own shield has grown in with its window.
  EXPECT_TRUE(owner->isImmortal());
  EXPECT_TRUE(Shown(owner->immortalShield(), 1));

  // This second event ends the reroll; the first only began it, and the hero stays out of play in
  // between.
  In(1, [&] { core::GlobalEventManager::Get().GetEvent<perks::OnRerollPerksEvent>().Publish(); });
  // The copy's shield goes with the return to play, while the owner's stays through the three
  // seconds that follow.
  ASSERT_TRUE(room.RunUntil([&] { return !other->isDead() && !owner->isDead() && !other->immortalShield()->activeSelf(); }));
  Wait(2.7);
  EXPECT_TRUE(owner->isImmortal());
  ASSERT_TRUE(room.RunUntil([&] { return !owner->isImmortal(); }, 0.5));
  // It shrinks for a second after the window, then hides.
  EXPECT_TRUE(owner->immortalShield()->activeSelf());
  EXPECT_TRUE(room.RunUntil([&] { return !owner->immortalShield()->activeSelf(); }, 1.2));
}

TEST_F(HeroOutOfPlay, ImmortalTimeResetsTheRunningWindow) {
  const std::int32_t hero = SpawnHero(1, 100);
  PlayerHealth* owner = On<PlayerHealth>(1, hero);
  struct Case {
    float window, setTo;
    double stillImmortalAt;
  };
  // The first case cuts 10 s down to 0.5, the second stretches 1 s to 3. Were the longer time
  // kept, the first would fail; were the shorter kept, the second would.
  for (const Case& c : {Case{10, 0.5f, 0.4}, Case{1, 3, 2.8}}) {
    In(1, [&] {
      owner->SetImmortall(c.window);
      owner->SetImmortalTime(c.setTo);
    });
    Wait(c.stillImmortalAt);
    EXPECT_TRUE(owner->isImmortal()) << c.setTo;
    EXPECT_TRUE(room.RunUntil([&] { return !owner->isImmortal(); }, 0.3)) << c.setTo;
    // Outlasts the one-second shrink after a window, so the next case starts at rest.
    Wait(1.2);
  }
}

TEST_F(HeroOutOfPlay, BlockedHitShowsTheBlockShieldAndChangesNothing) {
  const std::int32_t hero = SpawnHero(1, 100);
  GiveShield(hero, &PlayerHealth::SetBlockDamageShield);
  In(1, [&] {
    On<player::PlayerPerks>(1, hero)->AddPerk(player::PerkType::block_damage, 1, true);
    HitOwnHero(*On<PlayerHealth>(1, hero), 50);
  });
  // Each client grows it in 0.25 s and shrinks it away in 0.25 s more.
  const auto shown = [&](int i) { return On<PlayerHealth>(i, hero)->blockDamageShield()->activeSelf(); };
  ASSERT_TRUE(room.RunUntil([&] { return shown(0) && shown(1); }));
  // Growing and shrinking take 0.5 s together, so 0.6 leaves a small margin.
  EXPECT_TRUE(room.RunUntil([&] { return !shown(0) && !shown(1); }, 0.6));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<PlayerHealth>(i, hero)->health(), 100) << "client " << i;
}

TEST_F(HeroOutOfPlay, NewbieStateFollowsTheFirstWorldAndTheAccountFlag) {
  const std::int32_t hero = SpawnHero(1, 100);
  struct Case {
    const char* name;
    int world;
    int isNotNewbie;  // -1: not stored
    bool newbie;
  };
  // The order matters: nothing here deletes a stored flag, so the cases without one must run
  // before those that write it.
  const Case cases[] = {
      {"second world", 1, -1, false},
      {"first world, no flag", 0, -1, true},
      {"first world, flag 1", 0, 1, false},
      {"first world, flag back at 0", 0, 0, true},
  };
  for (const Case& c : cases) {
    In(1, [&] {
      // Held at the same value for all cases; the current number, where 0 is the first world, is
      // what varies.
      core::WorldsData::SetWorldNumber(1);
      core::WorldsData::SetCurrentWorldNumber(c.world);
      if (c.isNotNewbie >= 0) backend::NetworkPrefs::SetInt("IsNotNewbie", c.isNotNewbie);
      On<PlayerHealth>(1, hero)->UpdateNewbieState();
    });
    EXPECT_TRUE(room.RunUntil([&] {
      return On<PlayerHealth>(0, hero)->IsNewbie() == c.newbie && On<PlayerHealth>(1, hero)->IsNewbie() == c.newbie;
    })) << c.name;
  }
}

TEST_F(HeroOutOfPlay, MasterRespawnsTheHeroOnceTheBattleIsOver) {
  const std::int32_t hero = SpawnHero(1, 100);
  In(1, [&] { HitOwnHero(*On<PlayerHealth>(1, hero), 500); });
  ASSERT_TRUE(room.RunUntil([&] { return On<PlayerHealth>(0, hero)->isDead() && On<PlayerHealth>(1, hero)->isDead(); }));

  // The battle is on before either client starts waiting, otherwise the wait could end at once.
  In(0, [&] { run::GameManager::Get().ChangeBattleStateRPC(true); });
  In(1, [&] { On<PlayerHealth>(1, hero)->WaitforRespawn(); });
  In(0, [&] { On<PlayerHealth>(0, hero)->WaitforRespawn(); });
  Wait(1.5);
  EXPECT_TRUE(On<PlayerHealth>(0, hero)->isDead());
  EXPECT_TRUE(On<PlayerHealth>(1, hero)->isDead());

  In(0, [&] { run::GameManager::Get().ChangeBattleStateRPC(false); });
  ASSERT_TRUE(room.RunUntil([&] { return !On<PlayerHealth>(0, hero)->isDead() && !On<PlayerHealth>(1, hero)->isDead(); }));
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On<PlayerHealth>(i, hero)->health(), 100) << "client " << i;
}

}  // namespace
}  // namespace player_tests
