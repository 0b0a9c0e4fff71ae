/*
 * Tests the Pumpkin's two perks in a two-client room: the trick, which puts horror on nearby
 * common mobs so that hits on them deal more, and the treat, which throws candies that boost the
 * hero they are meant for. SetUp gives both clients equal configs, because each client works out
 * its own result and the tests compare them. The casts start on client 0; waits then cover the
 * network link, a candy's flight or the length of a buff.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/mobs/MobController.h"
#include "src/mobs/MobType.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/perks/HeroPerkConfigPumpkinTreat.h"
#include "src/perks/HeroPerkConfigPumpkinTrick.h"
#include "src/perks/HeroStartPerksMap.h"
#include "src/perks/PumpkinCandy.h"
#include "src/perks/PumpkinTreat.h"
#include "src/perks/PumpkinTrick.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PerkType.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "tests/perks/PerkHeroFixture.h"

namespace perks_tests {
namespace {

using perks::PumpkinCandy;
using perks::PumpkinTreat;
using perks::PumpkinTrick;

class PumpkinPerks : public PerkHeroFixture {
 protected:
  // The mob template is registered on both clients, as a spawn by client 0 is also built on client
  // 1. A mob without CurrentBuffs could not carry the horror that these tests look for.
  void SetUp() override {
    CreateHero("tkPumpkin", true);
    for (int client : {0, 1}) {
      In(client, [&] {
        // A mob that takes buffs, as the game's mobs do.
        engine::TemplateRegistry::Get().Register("PumpkinTestMob", [](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<effects::CurrentBuffs>();
          go.AddComponent<player::MobHealth>();
        });
        const auto& map = perks::HeroStartPerksMap::Get();
        tricks[client] = *dynamic_cast<const perks::HeroPerkConfigPumpkinTrick*>(map.Find("PumpkinTrick"));
        // Fixed numbers for the assertions: 5 extra damage per hit, a trick on every eligible cast
        // and four seconds of horror. The treat keeps its shipped config.
        tricks[client].baseDamage = 5;
        tricks[client].chance = 1.0f;
        tricks[client].buffDuration = 4.0f;
        treats[client] = *dynamic_cast<const perks::HeroPerkConfigPumpkinTreat*>(map.Find("PumpkinTreat"));
        ASSERT_NE(On<PumpkinTrick>(client), nullptr);
        ASSERT_NE(On<PumpkinTreat>(client), nullptr);
        On<PumpkinTrick>(client)->SetConfig(tricks[client]);
        On<PumpkinTreat>(client)->SetConfig(treats[client]);
      });
    }
  }
  engine::Vector3 HeroAt() {
    return In(0, [&] { return Hero(0).transform().position(); });
  }
  // Reads the perk on the given client's own copy of the mob, so a trick that reached only the
  // owner would show.
  bool Horror(int client, std::int32_t mob) {
    return In(client, [&] { return room.client(client).FindView(mob)->GetComponent<player::PlayerPerks>()->HavePerk(player::PerkType::horror); });
  }
  // What a 100 hit from the Pumpkin takes from the mob on the owner's client.
  int HitFor(std::int32_t mob) {
    // The hit is real and lowers the mob's health. With a plain hit of 100, the near mob loses 105
    // + 105 + 100 = 310 of its 1000 over the test, so it stays alive and no difference is cut
    // short at zero.
    return In(0, [&] {
      auto* health = room.client(0).FindView(mob)->GetComponent<player::MobHealth>();
      const int before = health->health();
      health->Damage(100, 1, &Hero(0), engine::Vector3(0), false, false, nullptr);
      return before - health->health();
    });
  }
  // Includes inactive candies, so one that was taken or has expired is still found and can be
  // checked as hidden. Those without a hero are skipped. The pointers belong to that client's
  // world and are to be used inside In for the same client.
  std::vector<const PumpkinCandy*> Candies(int client) {
    return In(client, [&] {
      std::vector<const PumpkinCandy*> out;
      for (const PumpkinCandy* candy : engine::FindObjectsOfType<PumpkinCandy>(true)) {
        if (candy->hero()) out.push_back(candy);
      }
      return out;
    });
  }

  perks::HeroPerkConfigPumpkinTrick tricks[2];
  perks::HeroPerkConfigPumpkinTreat treats[2];
};

TEST_F(PumpkinPerks, ATrickScaresEveryCommonMobWithinThirtyForItsDurationAndEachHitOnThemDealsMore) {
  Wait(5.0);
  // One unit outside the reach of 30 and the only mob in the room, so the first cast finds nobody.
  // The mobs in reach must therefore be spawned after that cast.
  const std::int32_t far = SpawnMob(HeroAt() + engine::Vector3(31, 0, 0), "PumpkinTestMob");
  In(0, [&] { On<PumpkinTrick>(0)->OnMainSkillCastEnd(); });
  Wait(0.5);
  EXPECT_FALSE(Horror(0, far));
  const std::int32_t near = SpawnMob(HeroAt() + engine::Vector3(10, 0, 0), "PumpkinTestMob");
  const std::int32_t edge = SpawnMob(HeroAt() + engine::Vector3(0, 0, 29), "PumpkinTestMob");
  const std::int32_t elite = SpawnMob(HeroAt() + engine::Vector3(-10, 0, 0), "PumpkinTestMob");
  for (int client : {0, 1}) {
    // The type is set on each client's copy, so that both see an elite.
    In(client, [&] { room.client(client).FindView(elite)->GetComponent<mobs::MobController>()->SetType(mobs::MobType::elite); });
  }
  // The cast that found nobody left the cooldown unspent.
  In(0, [&] { On<PumpkinTrick>(0)->OnMainSkillCastEnd(); });
  Wait(0.5);
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    EXPECT_TRUE(Horror(client, near));
    EXPECT_TRUE(Horror(client, edge));
    EXPECT_FALSE(Horror(client, elite)) << "elites are never tricked";
    EXPECT_FALSE(Horror(client, far));
  }
  // The elite was in reach but not tricked, so a hit on it gives the damage without the bonus to
  // compare with.
  const int plain = HitFor(elite);
  EXPECT_EQ(HitFor(near), plain + 5);
  EXPECT_EQ(HitFor(near), plain + 5) << "every hit";
  // Together with the 0.5 s already waited this makes 4.5 s since the cast, past the four seconds
  // of horror.
  Wait(4.0);
  EXPECT_FALSE(Horror(0, near));
  EXPECT_EQ(HitFor(near), plain) << "the trick is over";
}

TEST_F(PumpkinPerks, TheSameSeedLandsTheSameCandiesOnBothClientsAndAnUnknownHeroShiftsNobody) {
  const engine::Vector3 at = HeroAt();
  // The RPC carries the position in the network's short form, so the throw is made from a
  // converted point. The 0.05 of slack in the distance checks leaves room for the difference from
  // the exact one.
  const auto x = static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.x));
  const auto z = static_cast<std::int32_t>(net::PhotonNetworkManager::ConvertFloatToShort(at.z));
  // The listed hero 4000 exists on no client: its draws are still made.
  In(0, [&] {
    Hero(0).GetComponent<realtime::NetworkView>()->RPC<&PumpkinTreat::CastPumpkinTreat>(
        realtime::RpcTarget::All, std::vector<std::int32_t>{4000, heroId}, std::uint8_t{7}, x, z);
  });
  Wait(4.0);
  engine::Vector3 landed[2];
  for (int client : {0, 1}) {
    const auto candies = Candies(client);
    // Two heroes are listed but only one candy appears: the unknown hero uses up its random draws
    // and gets nothing.
    ASSERT_EQ(candies.size(), 1u) << client;
    In(client, [&] {
      EXPECT_TRUE(candies[0]->isCandyActive());
      landed[client] = candies[0]->transform().position();
      const float d = std::hypot(landed[client].x - at.x, landed[client].z - at.z);
      EXPECT_GE(d, 5.0f - 0.05f);
      EXPECT_LE(d, 20.0f + 0.05f);
    });
  }
  EXPECT_FLOAT_EQ(landed[0].x, landed[1].x);
  EXPECT_FLOAT_EQ(landed[0].z, landed[1].z);
  // The same seed with the Pumpkin second in a list whose first hero is known lands its candy alike.
  In(0, [&] { On<PumpkinTreat>(0)->CastPumpkinTreat({heroId, heroId}, 7, x, z); });
  // Long enough for the second throw to land, yet only 8 s after the first, whose candy must still
  // be lying there to be counted.
  Wait(4.0);
  int alike = 0;
  In(0, [&] {
    for (const PumpkinCandy* candy : engine::FindObjectsOfType<PumpkinCandy>()) {
      const engine::Vector3 p = candy->endPoint();
      if (std::abs(p.x - landed[0].x) < 1e-4f && std::abs(p.z - landed[0].z) < 1e-4f) ++alike;
    }
  });
  EXPECT_EQ(alike, 2) << "the first throw's candy and the second throw's second candy";
}

TEST_F(PumpkinPerks, OnlyTheIntendedHeroTakesItsCandyWhichBoostsItAndAnUntakenOneLeavesAfterTenSeconds) {
  const float baseSpeed = In(0, [&] { return Hero(0).GetComponent<player::PlayerParams>()->speed.baseValue; });
  const float castSpeedBefore = In(0, [&] { return Hero(0).GetComponent<player::PlayerParams>()->castSpeed().GetValue(); });
  // With any cast speed of its own the hero would not get the half share checked below, so the
  // test stops here.
  ASSERT_FLOAT_EQ(castSpeedBefore, 0.0f) << "the boost's half share needs a hero without cast speed";
  In(0, [&] { On<PumpkinTreat>(0)->CastTreat(); });
  Wait(4.0);
  ASSERT_EQ(Candies(0).size(), 1u);
  const engine::Vector3 candyAt = In(0, [&] { return Candies(0)[0]->transform().position(); });
  // A mob standing on it takes nothing; the Pumpkin within the 2 x 2 square does.
  SpawnMob(candyAt);
  Wait(0.5);
  EXPECT_TRUE(In(0, [&] { return Candies(0)[0]->gameObject().activeSelf(); }));
  // An offset of 0.9 on both axes is within the square's half-width of 1 but about 1.27 from its
  // centre, so a round pickup area of radius 1 would miss the hero.
  In(0, [&] { Hero(0).transform().set_position(candyAt + engine::Vector3(0.9f, 0, -0.9f)); });
  Wait(0.2);
  EXPECT_FALSE(In(0, [&] { return Candies(0)[0]->gameObject().activeSelf(); }));
  In(0, [&] {
    const auto* params = Hero(0).GetComponent<player::PlayerParams>();
    EXPECT_NEAR(params->speed.GetValue(), baseSpeed * 1.3f, 1e-3f);
    // The hero's cast speed is 0, so the coefficient of 0.1 is halved to 0.05.
    EXPECT_NEAR(params->castSpeed().GetValue(), 0.1f * 0.5f, 1e-4f) << "half the coefficient for a cast speed of 0";
  });
  // By now more than 6 s have passed since the candy was taken, and the speed must be back at
  // exactly its base.
  Wait(6.0);
  In(0, [&] { EXPECT_FLOAT_EQ(Hero(0).GetComponent<player::PlayerParams>()->speed.GetValue(), baseSpeed); });
  // Nobody comes for the next one.
  In(0, [&] { On<PumpkinTreat>(0)->CastTreat(); });
  // The count stays at 1 because the hidden candy is used again, so index 0 now means the new
  // throw.
  ASSERT_EQ(Candies(0).size(), 1u) << "the pooled candy again";
  // Waiting for the landing itself makes the ten seconds count from there, whatever the flight
  // takes: the candy is still out at 9.5 s and gone at 10.5 s.
  ASSERT_TRUE(room.RunUntil([&] { return In(0, [&] { return Candies(0)[0]->isCandyActive(); }); }));
  Wait(9.5);
  EXPECT_TRUE(In(0, [&] { return Candies(0)[0]->gameObject().activeSelf(); })) << "9.5 s after landing";
  Wait(1.0);
  EXPECT_FALSE(In(0, [&] { return Candies(0)[0]->gameObject().activeSelf(); }));
}

}  // namespace
}  // namespace perks_tests
