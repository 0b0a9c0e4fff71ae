/*
 * Checks on two clients how a hero or bot gets its perk components, and how the retribution perk
 * switches on, halves damage and lapses. Client 0 owns the hero and client 1 holds its networked
 * copy; In runs code in one client's context, On fetches a component there, and Wait lets the room
 * run so that calls and properties reach the other side. The first tests compare the perk lists
 * that creation leaves behind, and the later ones drive a perk which that same creation installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Template.h"
#include "engine/Time.h"
#include "realtime/RealtimeClient.h"
#include "src/bots/Bot.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/perks/HeroPerkAngelJustice.h"
#include "src/perks/HeroPerkAngelRetribution.h"
#include "src/perks/HeroPerkBotAngelRetribution.h"
#include "src/perks/HeroPerks.h"
#include "src/player/health/HealthEvents.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAngelRetribution;
using perks::HeroPerks;

class HeroPerksHost : public PerkHeroFixture {};

// The true passed to CreateHero is training: it opens both perks for the owner although the hero
// has no power. The order is part of the check, retribution first and justice second.
TEST_F(HeroPerksHost, TrainingGivesTheOwnerBothPerksAtPowerZeroAndTheCopyAlwaysBoth) {
  CreateHero("tkAngel", true);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const auto& list = On<HeroPerks>(client)->heroPerks();
    // Stops the test on a wrong size, before list[0] and list[1] are indexed.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NE(dynamic_cast<HeroPerkAngelRetribution*>(list[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<perks::HeroPerkAngelJustice*>(list[1].get()), nullptr);
  }
}

// The copy's two perks say nothing about what the owner has unlocked, so game decisions have to be
// read from client 0.
TEST_F(HeroPerksHost, WithoutTrainingPowerZeroUnlocksNothingOnTheOwnerButTheCopyGetsBoth) {
  CreateHero("tkAngel", false);
  EXPECT_TRUE(On<HeroPerks>(0)->heroPerks().empty());
  EXPECT_EQ(On<HeroPerks>(1)->heroPerks().size(), 2u);
}

// Even the copy, which otherwise gets both perks regardless of power, stays empty for a name that
// has no perks configured.
TEST_F(HeroPerksHost, AHeroWithoutConfigurationGetsNoPerks) {
  CreateHero("tkNobody", true);
  EXPECT_TRUE(On<HeroPerks>(0)->heroPerks().empty());
  EXPECT_TRUE(On<HeroPerks>(1)->heroPerks().empty());
}

TEST_F(HeroPerksHost, ABotReadsItsPowerLevelAsAnUnsignedByte) {
  for (int i = 0; i < 2; ++i) {
    // Registered in each client's context, since client 1 has to build its copy of the bot from
    // the same template name.
    In(i, [] {
      engine::TemplateRegistry::Get().Register("PerkTestBot", [](engine::GameObject& go) {
        go.AddComponent<bots::Bot>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<HeroPerks>();
      });
    });
  }
  std::int32_t botId = 0;
  In(0, [&] {
    engine::GameObject* bot = realtime::RealtimeClient::Get().InstantiateSceneObject(
        "PerkTestBot", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0),
        engine::ValueArray{engine::Value(std::string()), engine::Value(0.0f), engine::Value(0.0f), engine::Value(std::string("tkMage"))});
    botId = bot->GetComponent<realtime::NetworkView>()->viewID();
    EXPECT_TRUE(bot->GetComponent<HeroPerks>()->heroPerks().empty()) << "power 0 opens no perk";
    // 255 is the top of an unsigned byte; read as a signed one it would come out as -1, fall below
    // power 0 and open nothing.
    bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::powerLevel, static_cast<std::uint8_t>(255));
    bot->GetComponent<bots::Bot>()->SetPhotonProperty(bots::BotPhotonProperty::perk2Level, static_cast<std::uint8_t>(1));
  });
  Wait(0.5);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    In(client, [&] {
      engine::GameObject& bot = room.client(client).FindView(botId)->gameObject();
      // Called again by hand because the first instantiation ran while the power was still 0. The
      // Wait before it gives client 1 time to receive both properties.
      bot.GetComponent<HeroPerks>()->OnPhotonInstantiate({});
      EXPECT_EQ(bot.GetComponent<HeroPerks>()->heroPerks().size(), 2u);
      const auto* perks = bot.GetComponent<player::PlayerPerks>();
      // A failed ASSERT leaves only this lambda; the loop still goes on to the next client.
      ASSERT_TRUE(perks->HavePerk(player::PerkType::mage_perk_boss_add_damage));
      EXPECT_FLOAT_EQ(perks->GetPerkValue(player::PerkType::mage_perk_boss_add_damage), 0.125f)
          << "the bot's perk 2 level 1 from its room property";
    });
  }
}

class AngelRetribution : public PerkHeroFixture {
 protected:
  HeroPerkAngelRetribution* Perk(int client) { return On<HeroPerkAngelRetribution>(client); }
  // Returns what the owner's health really lost, so a reduction shows as a difference from the
  // damage passed in.
  int Lost(int damage) {
    return In(0, [&] {
      auto* health = On<player::PlayerHealth>(0);
      const int before = health->health();
      health->Damage(damage, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      return before - health->health();
    });
  }
  // The call goes out from the given client to all of them, and each receiver decides whether to
  // honour it.
  void Activate(int client) {
    In(client, [&] { Perk(client)->gameObject().GetComponent<realtime::NetworkView>()->RPC<&HeroPerkAngelRetribution::ActivateRetribution>(realtime::RpcTarget::All); });
    Wait(0.2);
  }
};

TEST_F(AngelRetribution, OnlyTheOwnersCallActivatesAndItHalvesIncomingHits) {
  CreateHero("tkAngel", true);
  ASSERT_EQ(Lost(101), 101) << "no armour on this hero";
  // The copy's attempt comes first, while nothing is active, so a wrongly accepted call could not
  // hide behind the owner's own activation.
  Activate(1);
  EXPECT_FALSE(In(0, [&] { return Perk(0)->IsRetributionActive(); })) << "a copy's call is refused by the owner";
  Activate(0);
  EXPECT_TRUE(In(0, [&] { return Perk(0)->IsRetributionActive(); }));
  EXPECT_TRUE(In(1, [&] { return Perk(1)->IsRetributionActive(); }));
  // An odd hit shows the rounding: half of 101 is 50.5, cut to 50, which leaves 51. An even hit
  // could not tell cutting from rounding up.
  EXPECT_EQ(Lost(101), 51) << "50 removed, cut toward zero";
  Wait(5.5);
  EXPECT_FALSE(In(0, [&] { return Perk(0)->IsRetributionActive(); }));
  EXPECT_EQ(Lost(101), 101);
}

TEST_F(AngelRetribution, ActivationsStartAtLeastCooldownPlusDurationApart) {
  CreateHero("tkAngel", true);
  std::vector<float> starts;
  bool wasActive = false;
  // 2400 steps of 0.05 s play two minutes with a hit on each step, so a chance-based activation
  // gets many tries. A start is recorded only when the state turns from inactive to active.
  for (int step = 0; step < 120 * 20; ++step) {
    In(0, [&] {
      player::MobDamageEventArgs hit{nullptr, false, false, false, nullptr};
      core::GlobalEventManager::Get().GetEvent<player::OnMobDamageEvent>().Publish(hit);
      const bool active = Perk(0)->IsRetributionActive();
      if (active && !wasActive) starts.push_back(engine::Time::time());
      wasActive = active;
    });
    Wait(0.05);
  }
  // With fewer than two starts the loop below would compare nothing and pass.
  ASSERT_GE(starts.size(), 2u);
  // Starts are seen only once per step, so a true gap of 15 s may read as 14.95 s; the bound gives
  // way by that one step.
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], 15.0f - 0.05f) << i;
}

}  // namespace
}  // namespace perks_tests
