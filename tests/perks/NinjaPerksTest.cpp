/*
 * Checks the ninja's suriken perk on a player's hero and on a bot, with two clients in one room.
 * Most tests publish a critical hit straight on a client's event bus, then compare the projectile
 * id counter before and after, inspect the projectiles in flight or read mob health. Client 0 acts
 * as the master, and both clients are expected to show the same fan under the same ids. Throw
 * chance is raised to 1 in copies of the shipped config, so a qualifying crit has to throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Quat.h"
#include "engine/World.h"
#include "src/core/events/GlobalEventManager.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/perks/HeroPerkBotNinjaSuriken.h"
#include "src/perks/HeroPerkConfigNinjaSuriken.h"
#include "src/perks/HeroPerks.h"
#include "src/perks/HeroPerkNinjaSuriken.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/hero/PlayerController.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/Projectile.h"
#include "src/skills/projectiles/ProjectileIdCounter.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkNinjaSuriken;

// The rows follow one rule: the gap is angle / (count - 1), the first offset is minus the gap, and
// each later one adds the gap rounded half to even. Five suriken at 10 degrees have a gap of 2.5,
// so they start at -2.5 and climb by 2. Counts of 1 and 0 both give a single offset of 0.
TEST(NinjaFanOffsets, TheFirstOffsetIsUnroundedTheStepRoundedHalvesToEvenAndOneSurikenFliesStraight) {
  struct Case {
    int count;
    float angle;
    std::vector<float> offsets;
  };
  for (const Case& c : {Case{3, 22.5f, {-11.25f, -0.25f, 10.75f}}, Case{2, 22.5f, {-22.5f, -0.5f}}, Case{5, 10.0f, {-2.5f, -0.5f, 1.5f, 3.5f, 5.5f}},
                        Case{1, 22.5f, {0.0f}}, Case{0, 22.5f, {0.0f}}}) {
    SCOPED_TRACE(c.count);
    perks::HeroPerkConfigNinjaSuriken fan;
    fan.projectilesCount = c.count;
    fan.angle = c.angle;
    // Stops on a mismatch, because the loop below indexes the expected offsets up to ThrownCount.
    ASSERT_EQ(fan.ThrownCount(), static_cast<int>(c.offsets.size()));
    for (int i = 0; i < fan.ThrownCount(); ++i) EXPECT_FLOAT_EQ(fan.FanOffset(i), c.offsets[static_cast<std::size_t>(i)]) << i;
  }
}

class NinjaPerks : public PerkHeroFixture {
 protected:
  void SetUp() override {
    CreateHero("tkNinja", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        // Copied, so the changes below leave the entry in the shared perk map as it was.
        configs[client] = *dynamic_cast<const perks::HeroPerkConfigNinjaSuriken*>(perks::HeroStartPerksMap::Get().Find("NinjaSuriken"));
        configs[client].baseDamage = 40;
        configs[client].chance = 1.0f;
        ASSERT_NE(On<HeroPerkNinjaSuriken>(client), nullptr);
        On<HeroPerkNinjaSuriken>(client)->SetConfig(configs[client]);
      });
    }
  }
  std::int32_t Counter() {
    return In(0, [] { return skills::ProjectileIdCounter::Get().value(); });
  }
  // Publishes the hit event on client 0 without dealing damage itself, so the test alone decides
  // whether the perk sees a crit.
  void Damage(std::int32_t mob, bool critical) {
    In(0, [&] {
      engine::GameObject* go = &room.client(0).FindView(mob)->gameObject();
      core::GlobalEventManager::Get().GetEvent<player::OnMobDamageEvent>().Publish({go, critical, false, false, nullptr});
    });
  }
  // (id, yaw) of the live suriken above the id, by id.
  std::vector<std::pair<std::int32_t, float>> Fan(int client, std::int32_t above) {
    return In(client, [&] {
      std::vector<std::pair<std::int32_t, float>> fan;
      for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        // Skipping ids up to the given one keeps earlier throws out of the count.
        if (p->ID() > above && p->isRunning()) fan.emplace_back(p->ID(), engine::Quat::EulerAngles(p->transform().rotation()).y);
      }
      // Pairs compare by id first, so index i holds the i-th id of the fan.
      std::sort(fan.begin(), fan.end());
      return fan;
    });
  }

  perks::HeroPerkConfigNinjaSuriken configs[2];
};

TEST_F(NinjaPerks, ACritThrowsThreeSurikenWithTheNextIdsInAnAsymmetricFanOnBothClients) {
  // Lets the 10 s between fans, which the last check relies on, run out before the first hit.
  Wait(10.0);
  const engine::Vector3 at = In(0, [&] { return Hero(0).transform().position(); });
  const std::int32_t mob = SpawnMob(at + engine::Vector3(0, 0, 30), "PerkTestMobBody");
  const std::int32_t before = Counter();
  Damage(mob, false);
  EXPECT_EQ(Counter(), before) << "a plain hit throws nothing";
  Damage(mob, true);
  // With the counter at 7, the suriken take 8, 9 and 10 and the counter ends at 11.
  EXPECT_EQ(Counter(), before + 4) << "three suriken and a spare id";
  Wait(0.3);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const auto fan = Fan(client, before);
    ASSERT_EQ(fan.size(), 3u);
    // The mob stands straight along +z, so yaw equals the fan offset, with negative offsets
    // wrapped into 0 to 360: -11.25 reads as 348.75.
    const float expected[] = {360.0f - 11.25f, 360.0f - 0.25f, 10.75f};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(fan[i].first, before + 1 + static_cast<std::int32_t>(i));
      EXPECT_NEAR(fan[i].second, expected[i], 0.02f);
    }
  }
  Wait(1.0);
  // The fan is only 1.3 s old here, so the counter must stay where the first crit left it.
  Damage(mob, true);
  EXPECT_EQ(Counter(), before + 4) << "a crit within 10 s of the fan";
}

TEST_F(NinjaPerks, SurikenPassThroughTheFirstMobToTheOneBehind) {
  Wait(10.0);
  // In line with the cast point, at its height.
  const engine::Vector3 at = In(0, [&] { return On<player::PlayerController>(0)->castPoint(); });
  // At 9 units the middle suriken, turned by -0.25 degrees, is about 0.04 off the line, while the
  // outer ones are already more than 1.7 aside. The middle one therefore has to go through the
  // front mob to reach the one behind.
  const std::int32_t front = SpawnMob(at + engine::Vector3(0, 0, 4), "PerkTestMobBody");
  const std::int32_t behind = SpawnMob(at + engine::Vector3(0, 0, 9), "PerkTestMobBody");
  Damage(front, true);
  Wait(1.5);
  for (int client : {0, 1}) {
    EXPECT_LT(MobHealthOn(client, front), 1000) << client;
    // No hit event names this mob, so its loss must come from a suriken.
    EXPECT_LT(MobHealthOn(client, behind), 1000) << client;
    EXPECT_EQ(MobHealthOn(client, behind), MobHealthOn(0, behind)) << client;
  }
}

TEST_F(NinjaPerks, TheSecondPerkGivesTheOwnHeroItsCriticalDamageValue) {
  In(0, [&] {
    const auto* perks = Hero(0).GetComponent<player::PlayerPerks>();
    // SetUp alters only baseDamage and chance, so the 10 below is not a number the fixture put in.
    ASSERT_TRUE(perks->HavePerk(player::PerkType::ninja_perk_add_crit_damage));
    EXPECT_FLOAT_EQ(perks->GetPerkValue(player::PerkType::ninja_perk_add_crit_damage), 10.0f) << "the shipped base at level 0";
  });
}

}  // namespace
}  // namespace perks_tests

namespace perks_tests {
namespace {

// A bot Ninja throws on the master from its own critical hits only.
class BotNinja : public PerkHeroFixture {};

TEST_F(BotNinja, OnlyTheMasterThrowsAndOnlyForTheBotsOwnCrits) {
  const std::int32_t mob = SpawnMob(engine::Vector3(0, 0, 20), "PerkTestMobBody");
  std::int32_t botId = 0;
  In(0, [&] {
    engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "BotHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkNinja"))});
    botId = bot->GetComponent<realtime::NetworkView>()->viewID();
    bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
  });
  // The bot is spawned on client 0 and must have arrived on client 1 before its view can be looked
  // up there.
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return room.client(1).FindView(botId) != nullptr; }); }));
  Wait(0.5);
  perks::HeroPerkConfigNinjaSuriken configs[2];
  for (int client : {0, 1}) {
    In(client, [&] {
      engine::GameObject& bot = room.client(client).FindView(botId)->gameObject();
      bot.GetComponent<perks::HeroPerks>()->OnPhotonInstantiate({});
      auto* suriken = bot.GetComponent<perks::HeroPerkBotNinjaSuriken>();
      ASSERT_NE(suriken, nullptr) << client;
      configs[client] = *dynamic_cast<const perks::HeroPerkConfigNinjaSuriken*>(perks::HeroStartPerksMap::Get().Find("NinjaSuriken"));
      configs[client].chance = 1.0f;
      suriken->SetConfig(configs[client]);
    });
  }
  Wait(10.0);
  const auto counter = [&](int client) { return In(client, [] { return skills::ProjectileIdCounter::Get().value(); }); };
  const auto crit = [&](int client, bool byTheBot) {
    In(client, [&] {
      engine::GameObject& bot = room.client(client).FindView(botId)->gameObject();
      engine::GameObject& struck = room.client(client).FindView(mob)->gameObject();
      // The last field names the attacker. For a crit that is not the bot's own, the struck mob
      // itself fills that place.
      core::GlobalEventManager::Get().GetEvent<player::OnMobBotDamageEvent>().Publish(
          {&struck, true, false, false, byTheBot ? &bot : &struck});
    });
  };
  const std::int32_t before[2] = {counter(0), counter(1)};
  // The two crits that must be refused come first, so an earlier fan cannot be the reason why
  // nothing is thrown.
  crit(1, true);
  EXPECT_EQ(counter(1), before[1]) << "not the master";
  crit(0, false);
  EXPECT_EQ(counter(0), before[0]) << "another bot's crit";
  crit(0, true);
  EXPECT_EQ(counter(0), before[0] + 4);
  Wait(0.3);
  const int thrown = In(1, [&] {
    int count = 0;
    for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
      // The ids are counted from client 0's counter though the projectiles are client 1's, so a
      // match shows that both use the same ids. The spare fourth id lies outside the range.
      if (p->isRunning() && p->ID() > before[0] && p->ID() <= before[0] + 3) ++count;
    }
    return count;
  });
  EXPECT_EQ(thrown, 3) << "the other client throws the same fan";
}

}  // namespace
}  // namespace perks_tests
