/*
 * Checks the Werewolf's two perks, the claw swipe and the vitality bonus, first as plain
 * arithmetic and then in a simulated room of two clients. Client 0 owns the hero and acts as
 * master, and client 1 shows what reaches others. The fixtures copy the real perk configs into
 * members, change numbers such as chance and cooldown so that outcomes are certain, and hand the
 * copies to the perks. Tests then act inside In(client, ...), let simulated time run with Wait,
 * and read health on either client, because a hit needs time to travel. The bot variant repeats
 * this for a hero run by the master.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Quat.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "engine/Template.h"
#include "engine/render/MeshShape.h"
#include "src/perks/HeroPerkBotWerewolfClawsAttack.h"
#include "src/perks/HeroPerkBotWerewolfVitality.h"
#include "src/perks/HeroPerkConfigWerewolfClawsAttack.h"
#include "src/perks/HeroPerkConfigWerewolfVitality.h"
#include "src/perks/HeroPerkWerewolfClawsAttack.h"
#include "src/perks/HeroPerkWerewolfVitality.h"
#include "src/perks/HeroPerks.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"
#include "tests/support/Allocations.h"

namespace perks_tests {
namespace {

using perks::HeroPerkWerewolfClawsAttack;
using perks::HeroPerkWerewolfVitality;

// The heal runes lying on the current client: the dungeon's own, or the tests' stand-in.
int HealRunes() {
  int count = 0;
  for (const engine::MeshShape* rune : engine::FindObjectsOfType<engine::MeshShape>()) {
    const std::string& name = rune->gameObject().name();
    if (rune->gameObject().activeInHierarchy() && (name.starts_with("HealRune") || name.starts_with("PerkTestHealRune"))) ++count;
  }
  return count;
}

// The width of 90 means 45 degrees to either side, with the edges excluded: for yaw 100, 55 and
// 145 miss while 55.5 and 144.5 hit. The smaller yaws cross north: from 10 to 350 is 20 degrees,
// not 340, and from 10 to 326 is 44, so both hit, while 325 is exactly 45 away and misses.
TEST(WerewolfClawsSector, BoundsAreStrictAndTheSectorWrapsAcrossTheSeam) {
  struct Case {
    float yaw;
    float bearing;
    bool hit;
  };
  for (const Case& c : {Case{100, 55, false}, Case{100, 55.5f, true}, Case{100, 100, true}, Case{100, 144.5f, true},
                        Case{100, 145, false}, Case{100, 280, false}, Case{10, 30, true}, Case{10, 350, true},
                        Case{10, 325, false}, Case{10, 326, true}, Case{350, 20, true}, Case{350, 35, false}}) {
    EXPECT_EQ(HeroPerkWerewolfClawsAttack::InSector(c.yaw, c.bearing, 90), c.hit) << c.yaw << " / " << c.bearing;
  }
}

// A level sums the steps before it, and once the list runs out its last step repeats. Health at
// level 2 is 100 + 20 + 30 = 150, and level 3 adds 30 again for 180. Damage at level 3 is 50 + 5 +
// 10 + 10 = 75. GetNextHealth follows the same rule, so it stays at 30 from level 1 on.
TEST(WerewolfPerkLevels, EachLevelAddsTheStepsBelowIt) {
  perks::HeroPerkConfigWerewolfVitality vitality;
  vitality.baseHealth = 100;
  vitality.addHealth = {20, 30};
  perks::HeroPerkConfigWerewolfClawsAttack claws;
  claws.baseDamage = 50;
  claws.addDamages = {5, 10};
  struct Case {
    int level, health, nextHealth, damage;
  };
  for (const Case& c : {Case{0, 100, 20, 50}, Case{1, 120, 30, 55}, Case{2, 150, 30, 65}, Case{3, 180, 30, 75}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(vitality.GetFullHealth(c.level), c.health);
    EXPECT_EQ(vitality.GetNextHealth(c.level), c.nextHealth);
    EXPECT_EQ(claws.GetFullDamage(c.level), c.damage);
  }
}

// The Werewolf in training (both perks), the swipe certain and without a cooldown.
class WerewolfPerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkWerewolf", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        const auto& map = perks::HeroStartPerksMap::Get();
        // The config in the map is copied, so the changed numbers stay within this fixture and the
        // shared entry keeps its own.
        claws[client] = *dynamic_cast<const perks::HeroPerkConfigWerewolfClawsAttack*>(map.Find("WerewolfClawsAttack"));
        claws[client].baseDamage = 7;
        claws[client].chance = 1.0f;
        claws[client].cd = 0.0f;
        ASSERT_NE(Claws(client), nullptr);
        // The perk is handed the fixture's member, not a temporary. A later test changes claws[0]
        // in place and expects the perk to follow, so keep these copies as members that live as
        // long as the fixture.
        Claws(client)->SetConfig(claws[client]);
      });
    }
  }
  HeroPerkWerewolfClawsAttack* Claws(int client) { return On<HeroPerkWerewolfClawsAttack>(client); }
  // A mob at that bearing (degrees, 0 along +z) and distance from the hero.
  std::int32_t MobAt(float bearing, float distance) {
    const engine::Vector3 at = In(0, [&] { return Hero(0).transform().position(); });
    // Sine goes to x and cosine to z, which matches a yaw about the y axis: bearing 0 at distance
    // 8 is (0, 0, 8) from the hero, and bearing 90 is (8, 0, 0). Bearings and the yaw given to
    // CastFacing can therefore be compared directly.
    const float rad = bearing * 3.14159265f / 180.0f;
    return SpawnMob(at + engine::Vector3(std::sin(rad) * distance, 0, std::cos(rad) * distance), "PerkTestMobBody");
  }
  // Turns the hero on the owning client and calls the cast-end hook directly, with no real skill
  // cast. The wait gives the hit time to arrive on client 1 before health is read there.
  void CastFacing(float yaw) {
    In(0, [&] {
      Hero(0).transform().set_rotation(engine::Quat::Euler(0, yaw, 0));
      Claws(0)->OnMainSkillCastEnd();
    });
    Wait(0.3);
  }
  RecordingMobHealth& Mob(int client, std::int32_t id) {
    // The view and component are dereferenced unchecked, so the id must belong to a mob that is
    // still alive on that client. Call it inside In for the same client.
    return *room.client(client).FindView(id)->GetComponent<RecordingMobHealth>();
  }
  void DestroyMobs(const std::vector<std::int32_t>& ids) {
    In(0, [&] {
      for (std::int32_t id : ids) realtime::RealtimeClient::Get().Destroy(*room.client(0).FindView(id));
    });
    Wait(0.2);
  }

  perks::HeroPerkConfigWerewolfClawsAttack claws[2];
};

// Mobs stand 8 units away at bearings 40 or 50 degrees off the yaw, just inside and just outside
// the 45-degree half sector, and directly behind. A hit leaves 1000 - 7 = 993, and the last
// attacker must be client 0's actor number on both clients.
TEST_F(WerewolfPerks, TheSwipeHitsTheMobsInTheSectorInReachOnBothClientsCreditedToTheOwner) {
  struct Case {
    float yaw;
    std::vector<float> bearings;
    std::vector<bool> hit;
  };
  const Case cases[] = {
      {100, {50, 60, 140, 150, 280}, {false, true, true, false, false}},
      {10, {350, 30, 60, 190}, {true, true, false, false}},
  };
  const std::int32_t owner = In(0, [] { return realtime::RealtimeClient::Get().localPlayer()->actorNumber; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    std::vector<std::int32_t> ids;
    for (float bearing : c.bearings) ids.push_back(MobAt(bearing, 8));
    // In the sector but past the reach.
    const std::int32_t far = MobAt(c.yaw, 20);
    CastFacing(c.yaw);
    for (std::size_t i = 0; i < ids.size(); ++i) {
      for (int client : {0, 1}) {
        EXPECT_EQ(MobHealthOn(client, ids[i]), c.hit[i] ? 993 : 1000) << "bearing " << c.bearings[i] << " on " << client;
        if (c.hit[i]) EXPECT_EQ(In(client, [&] { return Mob(client, ids[i]).lastPlayerId(); }), owner) << client;
      }
    }
    EXPECT_EQ(MobHealthOn(1, far), 1000);
    ids.push_back(far);
    // The mobs are cleared before the next yaw, since those left standing could fall into the new
    // sector and be hit as well.
    DestroyMobs(ids);
  }
}

TEST_F(WerewolfPerks, ASwipeAtNothingIsNotSentAndSpendsNoCooldown) {
  // Changes the copy the perk already holds, so no second SetConfig is needed. The wait that
  // follows is as long as the new cooldown, so the first cast cannot be held back by it.
  In(0, [&] { claws[0].cd = 10.0f; });
  Wait(10.0);
  // Bearing 280 is exactly opposite yaw 100, so the first cast finds no target. The second cast
  // must still land at once, and the third, inside the 10 seconds, must leave 993 and not 986.
  const std::int32_t behind = MobAt(280, 6);
  CastFacing(100);
  EXPECT_EQ(MobHealthOn(1, behind), 1000);
  const std::int32_t ahead = MobAt(100, 6);
  CastFacing(100);
  EXPECT_EQ(MobHealthOn(1, ahead), 993) << "the empty swipe left the cooldown alone";
  CastFacing(100);
  EXPECT_EQ(MobHealthOn(1, ahead), 993) << "within the cooldown";
}

TEST_F(WerewolfPerks, PickingTheTargetsAgainAllocatesNothing) {
  for (float bearing : {90.0f, 100.0f, 110.0f}) MobAt(bearing, 5);
  In(0, [&] {
    Hero(0).transform().set_rotation(engine::Quat::Euler(0, 100, 0));
    // This first call is outside the counted part, so any buffer it has to grow is already large
    // enough for the ten repeats. It also proves that the counted calls really pick three targets
    // and not an empty list.
    ASSERT_EQ(Claws(0)->GetTargetsViewIDs().size(), 3u);
    std::size_t allocations = 0;
    {
      CountedAllocations counted;
      for (int i = 0; i < 10; ++i) Claws(0)->GetTargetsViewIDs();
      // The count is taken out while the counter is alive, and the expectation runs after the
      // block so that its own allocations are not counted.
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u);
  });
}

TEST_F(WerewolfPerks, ClawCallsFromAnotherClientAreRefused) {
  const std::int32_t mob = MobAt(100, 5);
  const std::int32_t other = In(1, [] { return realtime::RealtimeClient::Get().localPlayer()->actorNumber; });
  // The refusal counter runs on over the life of the room, so the test compares it with its value
  // before the call.
  const std::int64_t before = room.client(0).refusedCalls().from(other);
  In(1, [&] {
    // Client 1 sends the claw call through its copy of a hero that client 0 owns. Client 0 must
    // count one refusal from that actor and leave its mob at 1000.
    Hero(1).GetComponent<realtime::NetworkView>()->RPC<&HeroPerkWerewolfClawsAttack::CastWerewolfClawsAttack>(
        realtime::RpcTarget::All, std::vector<std::int32_t>{mob}, std::int32_t{100 * 50});
  });
  Wait(0.3);
  EXPECT_EQ(room.client(0).refusedCalls().from(other), before + 1);
  EXPECT_EQ(MobHealthOn(0, mob), 1000);
}

// Vitality, re-applied on the own hero with its own numbers.
class WerewolfVitality : public WerewolfPerks {
 protected:
  // The hero at health of maxHealth and a fresh vitality whose level-0 bonus is 120 (the level
  // rule's 100 + 20 at level 1); the hero's (maximum health, health) after.
  std::pair<float, int> Reapply(float maxHealth, int health) {
    In(0, [&] {
      // The old vitality is destroyed and given time to go before a new one is applied, otherwise
      // On could still find the old component.
      engine::Destroy(*On<HeroPerkWerewolfVitality>(0));
    });
    Wait(0.05);
    In(0, [&] {
      auto* params = On<player::PlayerParams>(0);
      // Whatever the first vitality added stays: the base makes up the rest.
      params->maxHp.baseValue += maxHealth - params->maxHp.GetValue();
      params->maxHp.UpdateFullVal();
      On<player::PlayerHealth>(0)->SetHealth(health);
      vitality = *dynamic_cast<const perks::HeroPerkConfigWerewolfVitality*>(perks::HeroStartPerksMap::Get().Find("WerewolfVitality"));
      vitality.baseHealth = 120;
      vitality.healDropChance = 1.0f;
      vitality.healRune = "PerkTestHealRune";
      vitality.ApplyHeroPerk(Hero(0));
    });
    Wait(0.1);
    return In(0, [&] { return std::pair{On<player::PlayerParams>(0)->maxHp.GetValue(), On<player::PlayerHealth>(0)->health()}; });
  }

  perks::HeroPerkConfigWerewolfVitality vitality;
};

// The bonus of 120 takes 300 of 600 to 360 of 720, still one half. With a maximum of 0 there is no
// share to keep, so health stays at 50 while the maximum becomes 120.
TEST_F(WerewolfVitality, TheBonusKeepsTheShareOfHealthAndANoMaximumHeroKeepsItsHealth) {
  struct Case {
    float maxHealth;
    int health;
    float newMax;
    int newHealth;
  };
  for (const Case& c : {Case{600, 300, 720, 360}, Case{0, 50, 120, 50}}) {
    SCOPED_TRACE(c.maxHealth);
    const auto [max, health] = Reapply(c.maxHealth, c.health);
    EXPECT_FLOAT_EQ(max, c.newMax);
    EXPECT_EQ(health, c.newHealth);
  }
}

TEST_F(WerewolfVitality, OnlyTheWerewolfsOwnKillsDropAHealRuneOnHisClient) {
  for (int client : {0, 1}) {
    In(client, [] {
      // The template is registered on both clients, so a count of 0 on client 1 means that no rune
      // was sent there, not that it could not be built.
      engine::TemplateRegistry::Get().Register("PerkTestHealRune", [](engine::GameObject& go) { go.AddComponent<engine::MeshShape>(); });
    });
  }
  Reapply(1100, 1100);
  const std::int32_t mob = MobAt(0, 4);
  const auto runes = [&](int client) { return In(client, [] { return HealRunes(); }); };
  // The second argument of OnMobDie is the killer's view id. The mob's own id stands for a foreign
  // killer here, and heroId for the Werewolf. The drop chance of 1 set in Reapply makes the rune
  // certain in the second case.
  In(0, [&] { On<HeroPerkWerewolfVitality>(0)->OnMobDie(&Mob(0, mob), mob); });
  EXPECT_EQ(runes(0), 0) << "killed by another";
  In(0, [&] { On<HeroPerkWerewolfVitality>(0)->OnMobDie(&Mob(0, mob), heroId); });
  EXPECT_EQ(runes(0), 1);
  EXPECT_EQ(runes(1), 0) << "the rune is the killer's own";
}

// A bot Werewolf: the master decides, credits nobody, and heals the bot in place of a rune.
class BotWerewolf : public PerkHeroFixture {
 protected:
  void SetUp() override {
    In(0, [&] {
      engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
          "BotHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
          engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkWerewolf"))});
      botId = bot->GetComponent<realtime::NetworkView>()->viewID();
      bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
    });
    // The bot is created on client 0 and has to appear on client 1 before either copy is set up,
    // because Bot dereferences the view it finds.
    ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(botId) != nullptr; }); }));
    Wait(0.5);
    for (int client : {0, 1}) {
      In(client, [&] {
        // Called by hand on both clients once the power level has been set and had time to spread.
        // The asserts below expect the bot perks to be present right after it.
        Bot(client).GetComponent<perks::HeroPerks>()->OnPhotonInstantiate({});
        auto* swipe = Bot(client).GetComponent<perks::HeroPerkBotWerewolfClawsAttack>();
        ASSERT_NE(swipe, nullptr) << client;
        ASSERT_NE(Bot(client).GetComponent<perks::HeroPerkBotWerewolfVitality>(), nullptr) << client;
        claws[client] = *dynamic_cast<const perks::HeroPerkConfigWerewolfClawsAttack*>(perks::HeroStartPerksMap::Get().Find("WerewolfClawsAttack"));
        claws[client].baseDamage = 9;
        claws[client].chance = 1.0f;
        claws[client].cd = 0.0f;
        swipe->SetConfig(claws[client]);
        vitality[client] = *dynamic_cast<const perks::HeroPerkConfigWerewolfVitality*>(perks::HeroStartPerksMap::Get().Find("WerewolfVitality"));
        vitality[client].healDropChance = 1.0f;
        Bot(client).GetComponent<perks::HeroPerkBotWerewolfVitality>()->SetConfig(vitality[client]);
      });
    }
  }
  engine::GameObject& Bot(int client) { return room.client(client).FindView(botId)->gameObject(); }

  std::int32_t botId = 0;
  perks::HeroPerkConfigWerewolfClawsAttack claws[2];
  perks::HeroPerkConfigWerewolfVitality vitality[2];
};

TEST_F(BotWerewolf, OnlyTheMasterSwipesCreditingNobodyAndALuckyKillHealsTheBotWithoutARune) {
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 5), "PerkTestMobBody");
  In(1, [&] { Bot(1).GetComponent<perks::HeroPerkBotWerewolfClawsAttack>()->OnMainSkillCastEnd(); });
  Wait(0.3);
  EXPECT_EQ(MobHealthOn(0, mob), 1000) << "not the master";
  In(0, [&] {
    // Behind the mob, facing it.
    Bot(0).transform().set_position(engine::Vector3(0, 0, 1));
    Bot(0).transform().set_rotation(engine::Quat::identity());
    Bot(0).GetComponent<perks::HeroPerkBotWerewolfClawsAttack>()->OnMainSkillCastEnd();
  });
  Wait(0.3);
  for (int client : {0, 1}) {
    EXPECT_EQ(MobHealthOn(client, mob), 991) << client;
    EXPECT_EQ(In(client, [&] { return room.client(client).FindView(mob)->GetComponent<RecordingMobHealth>()->lastPlayerId(); }), -1);
  }
  const int max = In(0, [&] { return static_cast<int>(Bot(0).GetComponent<player::PlayerParams>()->maxHp.GetValue()); });
  // Health is halved first so that there is room to heal.
  In(0, [&] { Bot(0).GetComponent<player::PlayerHealth>()->SetHealth(max / 2); });
  In(0, [&] {
    auto* killed = room.client(0).FindView(mob)->GetComponent<player::MobHealth>();
    Bot(0).GetComponent<perks::HeroPerkBotWerewolfVitality>()->OnMobDie(killed, botId);
  });
  Wait(0.2);
  const int healed = In(0, [&] { return Bot(0).GetComponent<player::PlayerHealth>()->health(); });
  EXPECT_GT(healed, max / 2);
  // With a maximum of 1000, for example, the bot starts at 500 and may end at 551 at most: 50 for
  // the five percent and 1 for rounding.
  EXPECT_LE(healed, max / 2 + static_cast<int>(max * 0.05f) + 1) << "five percent, under the heal's own rules";
  EXPECT_EQ(In(0, [] { return HealRunes(); }), 0);
}

}  // namespace
}  // namespace perks_tests
