/*
 * Runs mob deaths on two clients and checks what follows: effect, sound, kill event, mana gain and
 * the corpse's removal. DyingMob prepares a mob the same way on both clients; KillWithHero lands
 * the blow on both and waits until both count the mob dead, so that later checks see a finished
 * death. Deaths by KillMob are started on client 0, the master, with no hero behind them. Effects
 * and corpses are timed by looking shortly before and shortly after the moment they should go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/PlayingSound.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/hud/DamageUI.h"
#include "src/mobs/RoomMobsManagerEvents.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/health/Shield.h"
#include "src/player/hero/SecondRes.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/player/stats/PlayerParams.h"
#include "src/settings/GameQualityController.h"
#include "tests/player/CombatFixture.h"

namespace player_tests {
namespace {

using player::MobHealth;
using player::PlayerHealth;

// Mobs of the "Mob" template that die with a "DeathPuff", both death sounds in each catalogue.
class MobDeath : public CombatFixture {
 protected:
  MobDeath() {
    RegisterMarker("DeathPuff");
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        // Clips of 0.5 s are over well before the next case starts, so SoundsPlayed does not count
        // a sound left from the case before.
        engine::AudioManager::Get().AddItem({.name = "deathSound", .clipLength = 0.5f});
        engine::AudioManager::Get().AddItem({.name = "bossDeath", .clipLength = 0.5f});
      });
    }
  }

  std::int32_t DyingMob(bool boss) {
    const std::int32_t mob = SpawnSceneObject("Mob");
    OnEach<MobHealth>(mob, [&](int, MobHealth& m) {
      m.SetBoss(boss);
      // The 1.5 is the corpse's delay in seconds, which the removal test measures.
      m.SetDeathLooks({"DeathPuff", "", false, 1.5f});
      m.GetComponent<player::PlayerParams>()->resist.baseValue = 0;
    });
    return mob;
  }

  // The killing blow lands on every client; its owner's client announces the death.
  void KillWithHero(std::int32_t mob, std::int32_t hero) {
    // This is client 1's actor number, so the hero passed in has to belong to client 1.
    const std::int32_t actor = room.client(1).localActorNumber();
    OnEach<MobHealth>(mob, [&](int i, MobHealth& m) {
      m.Damage(100000, actor, &On<PlayerHealth>(i, hero)->gameObject(), engine::Vector3(0), false, false, nullptr);
    });
    // The announcement travels through the room, so the death is not yet known on both clients
    // when Damage returns.
    ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(0, mob)->isDead() && On<MobHealth>(1, mob)->isDead(); }));
  }

  int SoundsPlayed(int client, const std::string& name) {
    return In(client, [&] {
      int count = 0;
      // Counts the sounds that exist at this moment, so it has to be called soon after the death.
      for (const engine::PlayingSound* sound : engine::FindObjectsOfType<engine::PlayingSound>()) {
        if (sound->itemName() == name) ++count;
      }
      return count;
    });
  }
};

TEST_F(MobDeath, EveryClientShowsTheDeathEffectForThreeSecondsAndPlaysTheKindsSound) {
  struct Case {
    const char* name;
    bool boss;
    bool effectsOn;
    float effectHeight;
    const char* sound;
  };
  const Case cases[] = {
      {"common", false, true, 0.0f, "deathSound"},
      {"boss", true, true, 2.0f, "bossDeath"},
      {"effects off", false, false, 0.0f, "deathSound"},
  };
  const std::int32_t hero = SpawnHero(1, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i = 0; i < 2; ++i) {
      In(i, [&] {
        // Starts from the current settings, so the other quality options keep their values.
        settings::GameQualitySettings quality = settings::GameQualityController::settings();
        quality.isDeathFxsOn = c.effectsOn;
        settings::GameQualityController::SetSettings(quality);
      });
    }
    const std::int32_t mob = DyingMob(c.boss);
    KillWithHero(mob, hero);
    for (int i = 0; i < 2; ++i) {
      const std::vector<engine::GameObject*> effects = ActiveNamed(i, "DeathPuff");
      ASSERT_EQ(effects.size(), c.effectsOn ? 1u : 0u) << i;
      if (c.effectsOn) {
        EXPECT_FLOAT_EQ(effects[0]->transform().position().y, c.effectHeight) << i;
      }
      EXPECT_EQ(SoundsPlayed(i, c.sound), 1) << i;
    }
    // Looks at 2.9 s and again at 3.1 s, either side of the effect's 3 s.
    Wait(2.9);
    EXPECT_EQ(ActiveNamed(0, "DeathPuff").size(), c.effectsOn ? 1u : 0u);
    Wait(0.2);
    EXPECT_TRUE(ActiveNamed(0, "DeathPuff").empty());
    EXPECT_TRUE(ActiveNamed(1, "DeathPuff").empty());
  }
}

TEST_F(MobDeath, AMissingDeathTemplateLeavesTheSoundToPlay) {
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = DyingMob(false);
  // This name is registered on neither client; the death must still get as far as its sound on
  // both.
  OnEach<MobHealth>(mob, [](int, MobHealth& m) { m.SetDeathLooks({"NoSuchPuff", "", false, 1.5f}); });
  KillWithHero(mob, hero);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(SoundsPlayed(i, "deathSound"), 1) << i;
}

TEST_F(MobDeath, AHerosKillCountsOnceOnTheKillersClientAndTheMastersKillNowhere) {
  struct Heard {
    int count = 0;
    int killer = 0;
    int view = 0;
    // -1 tells an event that brought 0 gold from no event at all.
    int gold = -1;
  };
  Heard heard[2];
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      Heard* at = &heard[i];
      core::GlobalEventManager::Get().GetEvent<core::MobDieEvent>().Subscribe(
          core::MobDieEvent::Handler::Bind(this, [at](core::MobDieEventArgs* const& args) {
            ++at->count;
            at->killer = args->killerPhotonId;
            at->view = args->damagerViewID;
            at->gold = args->gold;
          }));
    });
  }
  const std::int32_t hero = SpawnHero(1, 100);
  const std::int32_t mob = DyingMob(false);
  KillWithHero(mob, hero);
  // A second announcement of the same death changes nothing.
  In(1, [&] { On<MobHealth>(1, mob)->GetComponent<realtime::NetworkView>()->RPC<&MobHealth::MobDie>(realtime::RpcTarget::All, hero); });
  // Gives the repeated call time to reach both clients before the counts are read.
  Wait(0.5);
  // The kill is reported on the client whose hero made it; client 0 hears nothing, though the mob
  // dies there too.
  EXPECT_EQ(heard[0].count, 0);
  EXPECT_EQ(heard[1].count, 1);
  EXPECT_EQ(heard[1].killer, room.client(1).localActorNumber());
  EXPECT_EQ(heard[1].view, hero);
  EXPECT_EQ(heard[1].gold, 0);

  const std::int32_t other = DyingMob(false);
  // No hero is behind this death, so neither count moves and client 1 stays at 1.
  In(0, [&] { On<MobHealth>(0, other)->KillMob(engine::Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(1, other)->isDead(); }));
  EXPECT_EQ(heard[0].count, 0);
  EXPECT_EQ(heard[1].count, 1);
}

TEST_F(MobDeath, ASoulAbsorbingHeroGainsItsManaOncePerKill) {
  for (int i = 0; i < 2; ++i) {
    In(i, [] {
      // Registered on both clients because a copy of the hero is built on each.
      engine::TemplateRegistry::Get().Register("ManaHero", [](engine::GameObject& go) {
        go.set_tag("Player");
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::Shield>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<player::SecondRes>();
      });
    });
  }
  const std::int32_t hero = SpawnHero(1, 100, "ManaHero");
  In(1, [&] {
    player::SecondRes& mana = *On<player::SecondRes>(1, hero);
    mana.set_curValue(0);
    mana.GetComponent<player::PlayerPerks>()->AddPerk(player::PerkType::soul_absorber, 7.5f, true);
  });
  for (int kill = 1; kill <= 2; ++kill) {
    KillWithHero(DyingMob(false), hero);
    Wait(0.3);
    // A perk of 7.5 gives 7 per kill: 7 after the first and 14 after the second. Adding up the
    // fractions would give 15.
    EXPECT_FLOAT_EQ(On<player::SecondRes>(1, hero)->curValue(), 7.0f * static_cast<float>(kill)) << kill;
  }
}

TEST_F(MobDeath, ACorpseWaitsForItsKindBeforeTheMasterRemovesIt) {
  struct Case {
    const char* name;
    bool boss;
    // Seconds from death to removal: 1.5 for a common mob, 10 + 1.5 = 11.5 for the boss.
    double stays;
  };
  // A boss with no room around it waits 10 s; every mob then waits its own delay.
  for (const Case& c : {Case{"common", false, 1.5}, Case{"boss without a room", true, 11.5}}) {
    SCOPED_TRACE(c.name);
    const std::int32_t mob = DyingMob(c.boss);
    In(0, [&] { On<MobHealth>(0, mob)->KillMob(engine::Vector3(0)); });
    ASSERT_TRUE(room.RunUntil([&] { return On<MobHealth>(1, mob)->isDead(); }));
    auto removed = [&] { return room.client(0).FindView(mob) == nullptr && room.client(1).FindView(mob) == nullptr; };
    // The corpse must still be there 0.2 s before its time and go within the next 0.6 s: between
    // 1.3 s and 1.9 s for a common mob, between 11.3 s and 11.9 s for the boss.
    EXPECT_FALSE(room.RunUntil(removed, c.stays - 0.2));
    EXPECT_TRUE(room.RunUntil(removed, 0.6));
  }
}

TEST_F(CombatFixture, AGoldPopUpStandsOverTheMobForASecond) {
  const std::int32_t mob = SpawnSceneObject("Mob");
  auto goldShown = [&] {
    return In(1, [] {
      for (const hud::DamageUI* ui : engine::FindObjectsOfType<hud::DamageUI>()) {
        if (ui->isShowing() && ui->text() == "+25") return ui->GetWorldPoint().y;
      }
      // Stands for no such text on show; the real text is expected at 4.5.
      return -1.0f;
    });
  };
  In(1, [&] { On<MobHealth>(1, mob)->SpawnGoldBar(25); });
  EXPECT_FLOAT_EQ(goldShown(), 4.5f);
  Wait(0.9);
  // The same height as at the start, so the text stands still instead of rising.
  EXPECT_FLOAT_EQ(goldShown(), 4.5f);
  Wait(0.2);
  EXPECT_EQ(goldShown(), -1.0f);
}

}  // namespace
}  // namespace player_tests
