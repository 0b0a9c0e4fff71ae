/*
 * Checks the Witch's two perks, the broom she rides when left in peace and the pack of spiders she
 * sends at a target, together with their bot versions. Level rules are tested on bare configs, and
 * the rest in a room of two clients where client 0 owns the hero and client 1 shows what others
 * see. The fixtures give the perks altered copies of the configs, and some tests change those
 * copies again while the perk is running. Broom tests depend on simulated time, since she mounts
 * only after a calm second. Spider tests compare mob health and the spiders held on both clients.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/hud/FireButton.h"
#include "src/perks/HeroPerkBotWitchBroom.h"
#include "src/perks/HeroPerkBotWitchSpiders.h"
#include "src/perks/HeroPerkConfigWitchBroom.h"
#include "src/perks/HeroPerks.h"
#include "src/perks/HeroPerkConfigWitchSpiders.h"
#include "src/perks/HeroPerkWitchBroom.h"
#include "src/perks/HeroPerkWitchSpiders.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/WitchBroomModel.h"
#include "src/perks/WitchSpider.h"
#include "src/player/hero/HeroSkin.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/PlayersCombatState.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"
#include "tests/support/Allocations.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace perks_tests {
namespace {

using perks::HeroPerkWitchBroom;
using perks::HeroPerkWitchSpiders;

TEST(WitchPerkLevels, SpeedAndAbsorbAndCountAndDamageGrowInTurn) {
  testing_support::TestWorld world;
  // There is no fixture here, so the test opens its own world and makes client 0's context current
  // for the calls below.
  engine::ContextScope scope{world.client(0)};
  perks::HeroPerkConfigWitchBroom broom;
  broom.baseSpeedCoef = 0.1f;
  broom.addSpeedCoefs = {0.02f, 0.03f};
  broom.absorbDamageChance = 0.2f;
  broom.absobDmageChances = {0.05f, 0.07f};
  perks::HeroPerkConfigWitchSpiders spiders;
  spiders.baseCount = 2;
  spiders.baseDamage = 40;
  spiders.addDamages = {10, 15};
  struct Case {
    int level;
    float speed, absorb;
    int count, damage;
  };
  // Odd levels raise speed and spider count, even levels raise absorb chance and damage. Level 3
  // has speed 0.1 + 0.02 + 0.03 = 0.15 and 4 spiders, and level 4 has absorb 0.2 + 0.05 + 0.07 =
  // 0.32 and damage 40 + 10 + 15 = 65. Level 5 is past the end of the speed list, so the last step
  // of 0.03 counts again and gives 0.18.
  for (const Case& c : {Case{0, 0.1f, 0.2f, 2, 40}, Case{1, 0.12f, 0.2f, 3, 40}, Case{2, 0.12f, 0.25f, 3, 50},
                        Case{3, 0.15f, 0.25f, 4, 50}, Case{4, 0.15f, 0.32f, 4, 65}, Case{5, 0.18f, 0.32f, 5, 65}}) {
    SCOPED_TRACE(c.level);
    EXPECT_NEAR(broom.GetFullSpeedCoef(c.level), c.speed, 1e-6f);
    EXPECT_NEAR(broom.GetFullAbsorbChance(c.level), c.absorb, 1e-6f);
    EXPECT_EQ(spiders.GetTotalSpidersCount(c.level), c.count);
    EXPECT_EQ(spiders.GetFullDamage(c.level), c.damage);
  }
  // What the next level adds, and only on the line that it grows.
  EXPECT_NEAR(broom.GetNextSpeedCoef(2), 0.03f, 1e-6f);
  EXPECT_NEAR(broom.GetNextAbsorbChance(1), 0.05f, 1e-6f);
  EXPECT_EQ(spiders.GetNextDamage(3), 15);
  const auto even = broom.GetDescriptionAndStats(2, true);
  // The asserted size guards the indexing below. Going from level 2 to 3 raises speed by 0.03,
  // which must appear as +3% in the entry at index 2, while the entry at index 1 must not carry
  // the colour code.
  ASSERT_EQ(even.size(), 3u);
  EXPECT_EQ(even[1].find("#6DFE01FF"), std::string::npos) << even[1];
  EXPECT_NE(even[2].find("+3%"), std::string::npos) << even[2];
}

// The Witch in training (both perks) on the model that carries her broom.
class WitchPerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkWitch", true, "WitchModel");
    for (int client : {0, 1}) {
      In(client, [&] {
        const auto& map = perks::HeroStartPerksMap::Get();
        brooms[client] = *dynamic_cast<const perks::HeroPerkConfigWitchBroom*>(map.Find("WitchBroom"));
        // With no absorb chance a hit always hurts, so the tests start from a certain outcome. The
        // one that needs absorbing raises the chance itself.
        brooms[client].absorbDamageChance = 0.0f;
        spiders[client] = *dynamic_cast<const perks::HeroPerkConfigWitchSpiders*>(map.Find("WitchSpiders"));
        spiders[client].baseDamage = 6;
        spiders[client].baseCount = 3;
        ASSERT_NE(Broom(client), nullptr);
        ASSERT_NE(Spiders(client), nullptr);
        Broom(client)->SetConfig(brooms[client]);
        Spiders(client)->SetConfig(spiders[client]);
      });
    }
    In(0, [&] {
      // A fire button that already exists is reused and one is created only when there is none, so
      // the tests press the button the perk can find. This is done on client 0 alone, where the
      // hero is controlled.
      button = hud::FireButton::GetFireButton();
      if (!button) button = &testing_support::InstantiatePanel<hud::FireButton>("FireButton");
    });
  }
  HeroPerkWitchBroom* Broom(int client) { return On<HeroPerkWitchBroom>(client); }
  HeroPerkWitchSpiders* Spiders(int client) { return On<HeroPerkWitchSpiders>(client); }
  // Asks the owner's perk for its state, whereas BroomShownOn looks at the model on a given
  // client. Comparing the two shows whether the mount has reached the others.
  bool Mounted() {
    return In(0, [&] { return Broom(0)->isOnBroom(); });
  }
  bool BroomShownOn(int client) {
    return In(client, [&] {
      engine::GameObject* model = On<player::HeroSkin>(client)->GetModel();
      // A client whose hero has no model yet, or a model without the broom part, counts as not
      // showing the broom.
      const auto* broom = model ? model->GetComponent<perks::WitchBroomModel>() : nullptr;
      return broom && broom->isShown();
    });
  }
  float Speed() {
    return In(0, [&] { return On<player::PlayerParams>(0)->speed.GetValue(); });
  }
  void Hit(int damage) {
    In(0, [&] { On<player::PlayerHealth>(0)->Damage(damage, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  }
  int Health() {
    return In(0, [&] { return On<player::PlayerHealth>(0)->health(); });
  }
  engine::Vector3 HeroAt() {
    return In(0, [&] { return Hero(0).transform().position(); });
  }
  std::size_t SpidersOn(int client) {
    return In(client, [&] { return Spiders(client)->witchSpiders().size(); });
  }

  perks::HeroPerkConfigWitchBroom brooms[2];
  perks::HeroPerkConfigWitchSpiders spiders[2];
  hud::FireButton* button = nullptr;
};

TEST_F(WitchPerks, SheMountsAfterACalmSecondAndTheAttackButtonDismountsHerAtOnce) {
  // Set-up has already used up some time, so the press takes her off the broom or keeps her off
  // it, and the calm second starts afresh at the release.
  In(0, [&] { button->Press(); });
  Wait(0.2);
  EXPECT_FALSE(Mounted());
  EXPECT_FALSE(BroomShownOn(1));
  In(0, [&] { button->Release(); });
  Wait(0.8);
  EXPECT_FALSE(Mounted()) << "the calm second has not passed";
  // Walking speed is read while she is still on foot. The next check comes 0.8 + 0.4 = 1.2 seconds
  // after the release, which is past the calm second.
  const float walking = Speed();
  Wait(0.4);
  ASSERT_TRUE(Mounted());
  const float base = In(0, [&] { return On<player::PlayerParams>(0)->speed.baseValue; });
  // The bonus is a share of the base value, not of the total, so other speed bonuses do not
  // enlarge it.
  EXPECT_NEAR(Speed() - walking, base * brooms[0].baseSpeedCoef, 1e-3f);
  for (int client : {0, 1}) EXPECT_TRUE(BroomShownOn(client)) << client;
  In(0, [&] { button->Press(); });
  Wait(0.05);
  EXPECT_FALSE(Mounted()) << "the next frame";
  // An id of -1 means that no speed bonus is registered, so the ride's bonus has been taken back
  // along with the broom.
  EXPECT_EQ(In(0, [&] { return Broom(0)->speedValID(); }), -1);
  In(0, [&] { button->Release(); });
  Wait(0.2);
  EXPECT_FALSE(BroomShownOn(1));
}

TEST_F(WitchPerks, AHitDismountsHerAndOnlyTheFirstOfTwoHitsWithinTheCooldownCanBeAbsorbed) {
  // Half a second is enough because the time spent in set-up counts towards the calm second.
  Wait(0.5);
  ASSERT_TRUE(Mounted());
  const int before = Health();
  Hit(50);
  EXPECT_LT(Health(), before);
  EXPECT_FALSE(Mounted()) << "a hit dismounts";
  Wait(0.5);
  EXPECT_FALSE(Mounted()) << "a hit waits a calm second again";
  Wait(10.0);
  ASSERT_TRUE(Mounted());
  // The change is made in the copy the perk holds and takes effect from the next hit. Health is
  // read after the long wait and just before the hits, so earlier damage or recovery does not
  // disturb the comparison.
  In(0, [&] { brooms[0].absorbDamageChance = 1.0f; });
  const int full = Health();
  Hit(50);
  EXPECT_EQ(Health(), full) << "absorbed";
  EXPECT_TRUE(Mounted()) << "an absorbed hit never reaches the hit notification";
  // This hit follows the absorbed one with no time between. Even with a chance of 1 it must go
  // through, because the absorb is still on cooldown.
  Hit(50);
  EXPECT_LT(Health(), full) << "within the cooldown";
  EXPECT_FALSE(Mounted());
  Wait(0.3);
  const auto shells = [&](int client) {
    return In(client, [] {
      int count = 0;
      // Counts the absorb effects in view on one client by name prefix. One must be there shortly
      // after the two hits, as only the first was absorbed, and none 3 seconds later.
      for (const engine::MeshShape* shape : engine::FindObjectsOfType<engine::MeshShape>()) {
        if (shape->gameObject().activeInHierarchy() && shape->gameObject().name().starts_with("WitchAbsorbDamageFx")) ++count;
      }
      return count;
    });
  };
  EXPECT_EQ(shells(1), 1) << "every client shows the absorb";
  Wait(3.0);
  EXPECT_EQ(shells(1), 0);
}

TEST_F(WitchPerks, MiningKeepsHerOffTheBroomExceptInTraining) {
  In(0, [&] { Broom(0)->SetMiningState(true); });
  Wait(1.2);
  EXPECT_TRUE(Mounted()) << "training counts only the attack button";
  In(0, [&] {
    // The perk is removed and applied again after the training key is deleted, so that the new one
    // starts outside training. The short wait lets the old component go first, otherwise On could
    // return it.
    engine::Destroy(*Broom(0));
    engine::DeviceSettings::DeleteKey("IsTraining");
  });
  Wait(0.05);
  In(0, [&] { brooms[0].ApplyHeroPerk(Hero(0)); });
  Wait(0.05);
  In(0, [&] { Broom(0)->SetMiningState(true); });
  // Longer than the calm second, so only the mining state can be what keeps her on foot. Once it
  // ends, 1.2 seconds are enough to mount.
  Wait(1.5);
  EXPECT_FALSE(Mounted());
  In(0, [&] { Broom(0)->SetMiningState(false); });
  Wait(1.2);
  EXPECT_TRUE(Mounted());
}

TEST_F(WitchPerks, ARiddenFrameAllocatesNothing) {
  Wait(0.5);
  ASSERT_TRUE(Mounted());
  In(0, [&] {
    engine::Context& context = engine::Current();
    std::size_t allocations = 0;
    {
      CountedAllocations counted;
      for (int frame = 0; frame < 20; ++frame) {
        // Frames are stepped by hand: the frame number goes up and the routines waiting for a
        // frame run, without the rest of the room's work. This limits the count to what the frame
        // routines do.
        ++context.time().frameCount;
        context.routines().RunFrameWaits();
      }
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u);
    // Shows that she was riding to the end. Had the ride stopped, the zero above would prove
    // little.
    EXPECT_TRUE(Broom(0)->isOnBroom());
  });
}

TEST_F(WitchPerks, SpidersLandTwoToFiveUnitsOutWithinFortyFiveDegreesOfTheTarget) {
  const engine::Vector3 hero = HeroAt();
  for (const engine::Vector3 toward : {engine::Vector3(0, 0, 10), engine::Vector3(0, 0, -10), engine::Vector3(10, 0, 0),
                                       engine::Vector3(-7, 0, 7), engine::Vector3(6, 0, -3)}) {
    // Gives each direction its own number in the failure output, for example -693 for (-7, 0, 7)
    // and 597 for (6, 0, -3).
    SCOPED_TRACE(toward.x * 100 + toward.z);
    const std::int32_t mob = SpawnMob(hero + toward, "PerkTestMobBody");
    In(0, [&] {
      const engine::GameObject& target = room.client(0).FindView(mob)->gameObject();
      const engine::Vector3 aim = glm::normalize(engine::Vector3(toward.x, 0, toward.z));
      // The point is random, so 200 draws are checked for each direction. The target is passed in
      // directly, so mobs left from earlier directions do not matter.
      for (int i = 0; i < 200; ++i) {
        const engine::Vector3 offset = Spiders(0)->GetRandomSpawnPoint(target) - hero;
        const float distance = glm::length(engine::Vector3(offset.x, 0, offset.z));
        ASSERT_GE(distance, 2.0f - 1e-4f);
        ASSERT_LE(distance, 5.0f + 1e-4f);
        // The aim has no height, so only the flat part of the offset enters the product. The clamp
        // is needed because rounding can push it slightly past 1, where acos gives NaN, and
        // 57.29578 turns radians into degrees.
        const float degrees = std::acos(std::clamp(glm::dot(offset / distance, aim), -1.0f, 1.0f)) * 57.29578f;
        ASSERT_LE(degrees, 45.0f + 1e-2f);
      }
    });
  }
}

TEST_F(WitchPerks, ThePackHitsItsTargetOnBothClientsAndTheLastBlastClearsCopiesLeftElsewhere) {
  const std::int32_t mob = SpawnMob(HeroAt() + engine::Vector3(0, 0, 12), "PerkTestMobBody");
  // A spider the owner never had, as on a client that missed a blast.
  In(1, [&] { Spiders(1)->SpawnWitchSpiders(mob, {0}, {0}, 100); });
  ASSERT_EQ(SpidersOn(1), 1u);
  // SpawnSpiders is called straight away and not through OnMainSkillCastEnd, which summons nothing
  // out of battle.
  In(0, [&] { Spiders(0)->SpawnSpiders(room.client(0).FindView(mob)->gameObject()); });
  EXPECT_EQ(In(0, [&] { return Spiders(0)->spiderID(); }), 3);
  ASSERT_TRUE(room.RunUntil([&] { return SpidersOn(0) == 0; }, 15.0));
  Wait(0.3);
  for (int client : {0, 1}) {
    // Each blast hits the target, in reach of the blast or not.
    EXPECT_EQ(MobHealthOn(client, mob), 1000 - 3 * 6) << client;
    EXPECT_EQ(SpidersOn(client), 0u) << client;
  }
}

TEST_F(WitchPerks, ABlastOfAnUnknownSpiderStillHitsAndRemovesNothing) {
  const std::int32_t mob = SpawnMob(HeroAt() + engine::Vector3(0, 0, 30), "PerkTestMobBody");
  In(1, [&] { Spiders(1)->SpawnWitchSpiders(mob, {0}, {0}, 100); });
  In(0, [&] {
    // The blast carries 5 damage, a spider id of 77 that neither client holds, and a list with one
    // real mob and one id without a view. The mob must drop to 995 on both clients, so neither
    // unknown id may stop the call.
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&HeroPerkWitchSpiders::ExplodeWitchSpider>(
        realtime::RpcTarget::All, std::int32_t{5}, std::int32_t{77}, std::vector<std::int32_t>{mob, 40000});
  });
  Wait(0.3);
  for (int client : {0, 1}) EXPECT_EQ(MobHealthOn(client, mob), 995) << client;
  EXPECT_EQ(SpidersOn(1), 0u) << "the owner holds none, so it cleared the others";
}

TEST_F(WitchPerks, OutOfBattleACastSummonsNothingThoughATargetStandsInReach) {
  SpawnMob(HeroAt() + engine::Vector3(0, 0, 8), "PerkTestMobBody");
  // Gives any combat state time to run out, and the assert then confirms that it has. A mob 8
  // units away is a possible target, so the counter staying at 0 is down to the missing battle.
  Wait(10.0);
  ASSERT_FALSE(In(0, [] { return run::PlayersCombatState::IsLocalPlayerInCombat(); }));
  In(0, [&] { Spiders(0)->OnMainSkillCastEnd(); });
  EXPECT_EQ(In(0, [&] { return Spiders(0)->spiderID(); }), 0);
}

TEST_F(WitchPerks, BroomAndSpiderCallsFromAnotherClientAreRefused) {
  const std::int32_t mob = SpawnMob(HeroAt() + engine::Vector3(0, 0, 30), "PerkTestMobBody");
  // Set-up does not fix whether she is riding by now, so the state is recorded and compared at the
  // end instead of assuming one.
  const bool mounted = Mounted();
  const std::int32_t other = In(1, [] { return realtime::RealtimeClient::Get().localPlayer()->actorNumber; });
  const std::int64_t before = room.client(0).refusedCalls().from(other);
  In(1, [&] {
    realtime::NetworkView& view = *Hero(1).GetComponent<realtime::NetworkView>();
    // Six calls follow, covering both perks, and client 0 must refuse them one by one, hence
    // before + 6. The damage and the spiders are then checked on client 0, whose hero they were
    // aimed at.
    view.RPC<&HeroPerkWitchSpiders::SpawnWitchSpiders>(realtime::RpcTarget::All, mob, std::vector<std::int32_t>{0},
                                                       std::vector<std::int32_t>{0}, std::int32_t{7});
    view.RPC<&HeroPerkWitchSpiders::ExplodeWitchSpider>(realtime::RpcTarget::All, std::int32_t{5}, std::int32_t{100},
                                                        std::vector<std::int32_t>{mob});
    view.RPC<&HeroPerkWitchSpiders::DestroyAllSpiders>(realtime::RpcTarget::All);
    view.RPC<&HeroPerkWitchBroom::PutOnBroomRPC>(realtime::RpcTarget::All);
    view.RPC<&HeroPerkWitchBroom::PutOffBroomRPC>(realtime::RpcTarget::All);
    view.RPC<&HeroPerkWitchBroom::ShowWitchAbsorbDamageFx>(realtime::RpcTarget::All);
  });
  Wait(0.3);
  EXPECT_EQ(room.client(0).refusedCalls().from(other), before + 6);
  EXPECT_EQ(MobHealthOn(0, mob), 1000);
  EXPECT_EQ(SpidersOn(0), 0u);
  EXPECT_EQ(BroomShownOn(0), mounted);
}

}  // namespace
}  // namespace perks_tests

namespace perks_tests {
namespace {

// A bot Witch: the master rides her and summons her spiders; the damage is credited to nobody.
class BotWitch : public PerkHeroFixture {
 protected:
  void SetUp() override {
    In(0, [&] {
      engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
          "BotHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
          engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkWitch"))});
      botId = bot->GetComponent<realtime::NetworkView>()->viewID();
      bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
    });
    ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(botId) != nullptr; }); }));
    Wait(0.5);
    for (int client : {0, 1}) {
      In(client, [&] {
        // The perks are set up by hand on both clients after the power level has been set and had
        // time to spread. The asserts that follow stop the set-up of a client whose bot perks are
        // absent.
        Bot(client).GetComponent<perks::HeroPerks>()->OnPhotonInstantiate({});
        ASSERT_NE(Bot(client).GetComponent<perks::HeroPerkBotWitchBroom>(), nullptr) << client;
        auto* pack = Bot(client).GetComponent<perks::HeroPerkBotWitchSpiders>();
        ASSERT_NE(pack, nullptr) << client;
        spiders[client] = *dynamic_cast<const perks::HeroPerkConfigWitchSpiders*>(perks::HeroStartPerksMap::Get().Find("WitchSpiders"));
        spiders[client].baseDamage = 4;
        spiders[client].baseCount = 2;
        pack->SetConfig(spiders[client]);
      });
    }
  }
  // Needs botId to be set and the view to exist on that client, which SetUp makes sure of by
  // waiting for client 1 to see the bot.
  engine::GameObject& Bot(int client) { return room.client(client).FindView(botId)->gameObject(); }

  std::int32_t botId = 0;
  perks::HeroPerkConfigWitchSpiders spiders[2];
};

TEST_F(BotWitch, OnlyTheMasterMountsHerAndHerSpidersHitForNobody) {
  // Longer than the calm second, so the master's copy has had time to mount. Both copies carry the
  // perk, but only the master's may register a speed bonus, and client 1 must still report -1.
  Wait(1.5);
  EXPECT_GE(In(0, [&] { return Bot(0).GetComponent<perks::HeroPerkBotWitchBroom>()->speedValID(); }), 0) << "the master rides her";
  EXPECT_EQ(In(1, [&] { return Bot(1).GetComponent<perks::HeroPerkBotWitchBroom>()->speedValID(); }), -1);
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 10), "PerkTestMobBody");
  // Client 1 asks its own copy of the bot to summon, and no spider may turn up on the master.
  In(1, [&] { Bot(1).GetComponent<perks::HeroPerkBotWitchSpiders>()->SpawnSpiders(room.client(1).FindView(mob)->gameObject()); });
  Wait(0.2);
  EXPECT_EQ(In(0, [&] { return Bot(0).GetComponent<perks::HeroPerkBotWitchSpiders>()->witchSpiders().size(); }), 0u)
      << "not the master";
  In(0, [&] { Bot(0).GetComponent<perks::HeroPerkBotWitchSpiders>()->SpawnSpiders(room.client(0).FindView(mob)->gameObject()); });
  // Waits on client 1, which has to receive the hits from the master. Two spiders of 4 damage
  // leave 992, and the last attacker of -1 means that no player gets the credit.
  ASSERT_TRUE(room.RunUntil([&] { return MobHealthOn(1, mob) == 1000 - 2 * 4; }, 10.0));
  for (int client : {0, 1}) {
    EXPECT_EQ(MobHealthOn(client, mob), 992) << client;
    EXPECT_EQ(In(client, [&] { return room.client(client).FindView(mob)->GetComponent<RecordingMobHealth>()->lastPlayerId(); }), -1);
  }
}

}  // namespace
}  // namespace perks_tests
