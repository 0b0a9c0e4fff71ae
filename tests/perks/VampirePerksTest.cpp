/*
 * Tests the Vampire's bite, whose kills add stacks of maximum health, and its blood bath, which
 * gathers blood and bursts at mobs once the bar is full. The hero belongs to client 0, and client
 * 1 is there to show that damage and health bonuses agree across the network. As with the Robot,
 * the tests edit the fixture's configs after SetUp and rely on the perks seeing it. The last part
 * does the same for a bot Vampire, where the stacks are kept by each client and the blood by
 * client 0 alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/hud/PlayerHealthBar.h"
#include "src/perks/HeroPerkBotVampireBite.h"
#include "src/perks/HeroPerkBotVampireBloodBath.h"
#include "src/perks/HeroPerkConfigVampireBite.h"
#include "src/perks/HeroPerkConfigVampireBloodBath.h"
#include "src/perks/HeroPerkVampireBite.h"
#include "src/perks/HeroPerkVampireBloodBath.h"
#include "src/perks/HeroPerks.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/Experience.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PlayerParams.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/PickUp.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"

namespace perks_tests {
namespace {

using perks::HeroPerkVampireBite;
using perks::HeroPerkVampireBloodBath;

// The Vampire in training (both perks), with certain bites and a small blood bar.
class VampirePerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkVampire", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        const auto& map = perks::HeroStartPerksMap::Get();
        bites[client] = *dynamic_cast<const perks::HeroPerkConfigVampireBite*>(map.Find("VampireBite"));
        // Equal to a test mob's hit points, so one bite kills; tests that need a living mob lower
        // it to 10.
        bites[client].baseDamage = 1000;
        bites[client].addDamages = {};
        // A sure draw and no cooldown, so each cast with a mob to bite does bite.
        bites[client].chance = 1.0f;
        bites[client].cd = 0.0f;
        baths[client] = *dynamic_cast<const perks::HeroPerkConfigVampireBloodBath*>(map.Find("VampireBloodBath"));
        baths[client].baseDamage = 9;
        baths[client].addDamages = {};
        // Ten blood fill the bar and a burst has three shots; the burst test relies on both
        // numbers.
        baths[client].bloodMaxValue = 10;
        baths[client].projectilesCount = 3;
        ASSERT_NE(Bite(client), nullptr);
        ASSERT_NE(Bath(client), nullptr);
        Bite(client)->SetConfig(bites[client]);
        Bath(client)->SetConfig(baths[client]);
      });
    }
  }
  HeroPerkVampireBite* Bite(int client) { return On<HeroPerkVampireBite>(client); }
  HeroPerkVampireBloodBath* Bath(int client) { return On<HeroPerkVampireBloodBath>(client); }
  engine::Vector3 HeroAt() {
    return In(0, [&] { return Hero(0).transform().position(); });
  }
  std::int32_t MobAt(engine::Vector3 offset) { return SpawnMob(HeroAt() + offset, "PerkTestMobBody"); }
  int Lost(int client, std::int32_t mob) { return 1000 - MobHealthOn(client, mob); }
  // Unlike Lost, this enters no client by itself, so it has to be called inside In.
  player::MobHealth& Mob(int client, std::int32_t id) { return *room.client(client).FindView(id)->GetComponent<player::MobHealth>(); }
  // Sends the bite straight from the owner, past the cast with its draw and choice of target, and
  // then waits for it to land on both clients.
  void SendBite(std::int32_t mob) {
    In(0, [&] { room.client(0).FindView(heroId)->RPC<&HeroPerkVampireBite::CastVampireBite>(realtime::RpcTarget::All, mob); });
    Wait(0.3);
  }
  float MaxHp(int client) {
    return In(client, [&] { return On<player::PlayerParams>(client)->maxHp.GetValue(); });
  }
  // Blood is told from other pick-ups by the start of its object's name. Earlier drops may still
  // lie about, so compare the count before and after.
  int BloodDrops() {
    return In(0, [] {
      int drops = 0;
      for (const run::PickUp* pickUp : engine::FindObjectsOfType<run::PickUp>()) {
        if (pickUp->gameObject().name().starts_with("VampireBlood")) ++drops;
      }
      return drops;
    });
  }

  perks::HeroPerkConfigVampireBite bites[2];
  perks::HeroPerkConfigVampireBloodBath baths[2];
};

// A reload makes the bite anew; its bonus must come back from the saved stacks alone.
TEST_F(VampirePerks, SavedStacksUpToTheMostRaiseTheMaximumHealthByTheirShareAndKeepTheShareOfHitPoints) {
  struct Case {
    int saved;
    int stacks;
  };
  const float plain = MaxHp(0);
  ASSERT_GT(plain, 0.0f);
  // The second row saves more stacks than the perk allows: 55 must come back as 40.
  for (const Case& c : {Case{10, 10}, Case{55, 40}}) {
    SCOPED_TRACE(c.saved);
    // The component goes as with a reload; the bonus it had added goes with the old stats.
    In(0, [&] {
      // Read before the component is destroyed, because the bonus can only be taken off by this
      // id; -1 means that none was added.
      const int old = Bite(0)->addHpID();
      engine::Destroy(*Bite(0));
      auto& params = *On<player::PlayerParams>(0);
      if (old != -1) {
        // Without this the second row would begin with the first row's ten stacks still in the
        // maximum, and the check against plain below would fail.
        params.maxHp.RemoveAdditiveValue(old);
        params.RemoveNetPlayersMaxHp(old);
      }
      // Set to half of the plain maximum, so the last check can tell a kept share from kept hit
      // points.
      On<player::PlayerHealth>(0)->SetHealth(static_cast<int>(plain / 2));
      // Saved before the new component is added, as that is where its stacks must come from.
      run::LevelProgressSave::SaveBloodStacks(c.saved);
    });
    // Lets the removal finish and the plain maximum settle before the bite is added anew.
    Wait(0.3);
    ASSERT_EQ(MaxHp(0), plain);
    In(0, [&] { Hero(0).AddComponent<HeroPerkVampireBite>().SetConfig(bites[0]); });
    Wait(0.3);
    // One stack is worth one percent of the plain maximum, and the sum is cut to whole points:
    // with a maximum of 250, a single stack gives 2, not 2.5.
    const float grown = plain + static_cast<float>(static_cast<int>(plain * 0.01f * static_cast<float>(c.stacks)));
    EXPECT_EQ(In(0, [&] { return Bite(0)->curStacks(); }), c.stacks);
    EXPECT_EQ(MaxHp(0), grown);
    EXPECT_EQ(MaxHp(1), grown) << "the other client sees the bonus";
    EXPECT_EQ(In(0, [&] { return On<player::PlayerHealth>(0)->health(); }), static_cast<int>(grown / 2)) << "still at half";
  }
}

TEST_F(VampirePerks, OnlyABiteThatKillsAddsAStackAndTheStacksStopAtTheMost) {
  // A low cap, so that the third kill already runs into it.
  for (int client : {0, 1}) bites[client].maxStacks = 2;
  const float plain = MaxHp(0);
  struct Step {
    int damage;
    int stacks;
  };
  // Ten damage leaves the mob alive and adds nothing; the first two kills bring the stacks to 1
  // and 2, and the last one leaves them at 2.
  for (const Step& step : {Step{10, 0}, Step{1000, 1}, Step{1000, 2}, Step{1000, 2}}) {
    SCOPED_TRACE(step.damage);
    for (int client : {0, 1}) bites[client].baseDamage = step.damage;
    const std::int32_t mob = MobAt({4, 0, 0});
    SendBite(mob);
    for (int client : {0, 1}) EXPECT_EQ(Lost(client, mob), step.damage) << client;
    EXPECT_EQ(In(0, [&] { return Bite(0)->curStacks(); }), step.stacks);
    // The saved number must follow each step, since a reload starts from it.
    EXPECT_EQ(In(0, [] { return run::LevelProgressSave::LoadBloodStacks(); }), step.stacks);
    EXPECT_EQ(MaxHp(0), plain + static_cast<float>(static_cast<int>(plain * 0.01f * static_cast<float>(step.stacks))));
    // Only a mob that lived through its bite is removed by hand, so it does not stand beside the
    // next one.
    if (step.damage < 1000) In(0, [&] { realtime::RealtimeClient::Get().Destroy(*room.client(0).FindView(mob)); });
  }
}

TEST_F(VampirePerks, AMobThreeLevelsBelowIsNeitherBittenNorLeavesBloodAndTwoBelowIs) {
  struct Case {
    int heroLevel;  // the mobs are level 1
    bool counts;
  };
  // The limit lies between these rows: level 4 is three above the mobs and gets nothing, level 3
  // is two above and gets both the bite and the blood.
  for (const Case& c : {Case{4, false}, Case{3, true}}) {
    SCOPED_TRACE(c.heroLevel);
    In(0, [&] { On<player::Experience>(0)->SetLevel(c.heroLevel); });
    ASSERT_EQ(In(0, [&] { return On<player::Experience>(0)->GetCurrentLevel(); }), c.heroLevel);
    // Too little to kill, so the mob is still there to be passed to OnMobDie below.
    for (int client : {0, 1}) bites[client].baseDamage = 10;
    const std::int32_t bitten = MobAt({4, 0, 0});
    // Goes through the perk's own choice of a target, where the level counts; SendBite would skip
    // it.
    In(0, [&] { Bite(0)->OnMainSkillCastEnd(); });
    Wait(0.3);
    for (int client : {0, 1}) EXPECT_EQ(Lost(client, bitten), c.counts ? 10 : 0) << client;
    const int drops = BloodDrops();
    // The death is reported by hand with the hero as the killer, so the blood rule is tested apart
    // from the bite.
    In(0, [&] { Bath(0)->OnMobDie(&Mob(0, bitten), heroId); });
    EXPECT_EQ(BloodDrops(), drops + (c.counts ? 1 : 0));
    In(0, [&] { realtime::RealtimeClient::Get().Destroy(*room.client(0).FindView(bitten)); });
    Wait(0.2);
  }
}

TEST_F(VampirePerks, FullBloodWaitsForMobsThenBurstsAtTheFirstOnesAndTakesAnIdForEach) {
  const auto counter = [&] {
    return In(0, [] { return skills::ProjectileIdCounter::Get().value(); });
  };
  const auto fill = [&] {
    return In(0, [&] { return On<player::PlayerHealth>(0)->GetHPBar()->resourceBar().fill(); });
  };
  const std::int32_t before = counter();
  // More than the bar holds: the surplus is kept, so the essence reads 15 while the bar shows no
  // more than full.
  In(0, [&] { Bath(0)->OnEssencePickUp(15.0f); });
  EXPECT_EQ(counter(), before) << "no mob within reach";
  EXPECT_EQ(In(0, [&] { return Bath(0)->essence(); }), 15.0f) << "the blood waits";
  EXPECT_FLOAT_EQ(fill(), 1.0f);
  // As high as the cast point, which the blood leaves level.
  const float up = In(0, [&] { return On<player::PlayerController>(0)->castPoint().y - HeroAt().y; });
  std::vector<std::int32_t> mobs;
  // Round the Vampire, so that no shot pierces another's target on its way.
  for (const engine::Vector3& at : {engine::Vector3(12, up, 0), engine::Vector3(0, up, 12), engine::Vector3(-12, up, 0), engine::Vector3(0, up, -12)}) {
    mobs.push_back(MobAt(at));
  }
  // A further pick-up makes the perk look for mobs again. The burst then spends all 16 blood, not
  // just the 10 of a full bar.
  In(0, [&] { Bath(0)->OnEssencePickUp(1.0f); });
  EXPECT_EQ(counter(), before + 4) << "one id for the burst and one for each of its three shots";
  EXPECT_EQ(In(0, [&] { return Bath(0)->essence(); }), 0.0f);
  EXPECT_FLOAT_EQ(fill(), 0.0f);
  // Long enough to strike, before a shot that flew on looks for another mob.
  Wait(1.0);
  // All four mobs stand 12 away, one more than the burst has shots. The first three take 9 each
  // and the fourth must stay unhurt.
  for (std::size_t i = 0; i < mobs.size(); ++i) {
    for (int client : {0, 1}) EXPECT_EQ(Lost(client, mobs[i]), i < 3 ? 9 : 0) << "mob " << i << " on " << client;
  }
}

TEST_F(VampirePerks, CallsFromAClientThatMayNotSendThemAreRefusedAndChangeNothing) {
  const std::int32_t mob = MobAt({4, 0, 0});
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  // Taken before sending, so that only the two calls below are counted.
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  In(1, [&] {
    constexpr auto kAll = realtime::RpcTarget::All;
    realtime::NetworkView& hero = *room.client(1).FindView(heroId);
    // Client 1 does not own this hero. A bite that got through would take all 1000 hit points and
    // add a stack, and both are checked on client 0.
    hero.RPC<&HeroPerkVampireBite::CastVampireBite>(kAll, mob);
    hero.RPC<&HeroPerkVampireBloodBath::CastBloodBath>(kAll, std::int32_t{99999}, std::vector<std::int32_t>{mob});
  });
  Wait(2.0);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 2);
  EXPECT_EQ(Lost(0, mob), 0);
  EXPECT_EQ(In(0, [&] { return Bite(0)->curStacks(); }), 0);
}

// A bot Vampire: the master decides; its stacks are counted on every client alike and kept in the
// bot's room property, and its kills add blood on the master only.
class BotVampire : public PerkHeroFixture {};

TEST_F(BotVampire, EveryClientCountsTheBitesStacksAndTheMasterAloneGathersBlood) {
  std::int32_t botId = 0;
  In(0, [&] {
    // Client 0 creates the bot as an object of the room; it belongs to no player's hero.
    engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "BotHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkVampire"))});
    botId = bot->GetComponent<realtime::NetworkView>()->viewID();
    bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
  });
  // The bot must have arrived on client 1 before its view is used there; the wait after this gives
  // its power level time to follow.
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(botId) != nullptr; }); }));
  Wait(0.5);
  // Held by the test and not by the lambda, because the bite goes on using its config after
  // SetConfig.
  perks::HeroPerkConfigVampireBite bites[2];
  // Finds each client's own copy of the bot; to be called inside In for that client.
  const auto bot = [&](int client) -> engine::GameObject& { return room.client(client).FindView(botId)->gameObject(); };
  float plain[2] = {};
  for (int client : {0, 1}) {
    In(client, [&] {
      // Called by hand once the power level has been set, and before the two bot perks are looked
      // up.
      bot(client).GetComponent<perks::HeroPerks>()->OnPhotonInstantiate({});
      auto* bite = bot(client).GetComponent<perks::HeroPerkBotVampireBite>();
      ASSERT_NE(bite, nullptr) << client;
      ASSERT_NE(bot(client).GetComponent<perks::HeroPerkBotVampireBloodBath>(), nullptr) << client;
      bites[client] = *dynamic_cast<const perks::HeroPerkConfigVampireBite*>(perks::HeroStartPerksMap::Get().Find("VampireBite"));
      bites[client].baseDamage = 1000;
      bites[client].addDamages = {};
      bite->SetConfig(bites[client]);
      // Each client's maximum before the bite, against which its own growth is measured.
      plain[client] = bot(client).GetComponent<player::PlayerParams>()->maxHp.GetValue();
    });
  }
  Wait(0.2);
  const std::int32_t mob = SpawnMob(engine::Vector3(4, 0, 0), "PerkTestMobBody");
  In(0, [&] { room.client(0).FindView(botId)->RPC<&perks::HeroPerkVampireBite::CastVampireBite>(realtime::RpcTarget::All, mob); });
  Wait(0.5);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_EQ(MobHealthOn(client, mob), 0);
    In(client, [&] {
      // A bot's bite is credited to -1 instead of to a player's actor number.
      EXPECT_EQ(room.client(client).FindView(mob)->GetComponent<RecordingMobHealth>()->lastPlayerId(), -1);
      EXPECT_EQ(bot(client).GetComponent<perks::HeroPerkBotVampireBite>()->curStacks(), 1);
      EXPECT_EQ(bot(client).GetComponent<bots::Bot>()->GetPhotonProperty<std::uint8_t>(bots::BotPhotonProperty::vampireBloodStacks), 1);
      // One stack is one percent, cut to whole points as for the player's Vampire.
      const float grown = plain[client] + static_cast<float>(static_cast<int>(plain[client] * 0.01f));
      EXPECT_EQ(bot(client).GetComponent<player::PlayerParams>()->maxHp.GetValue(), grown);
    });
  }
  // The bite's kill came through the registry's death notice: one blood, on the master.
  for (int client : {0, 1}) {
    EXPECT_EQ(In(client, [&] { return bot(client).GetComponent<perks::HeroPerkBotVampireBloodBath>()->essence(); }),
              client == 0 ? 1.0f : 0.0f)
        << client;
  }
}

}  // namespace
}  // namespace perks_tests
