/*
 * Puts the Angel's and the Demon's perks to work in a two-client room and checks which mobs are
 * hit, which projectiles fly and who gets the credit. Client 0 owns the hero and starts an
 * activation or a hit by an RPC to all, a short wait lets it cross the link, and the results are
 * then read on each client from that client's own objects. Mobs come from the recording template,
 * because the assertions need the hit count and credit that it keeps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "src/core/data/GameEffects.h"
#include "src/perks/HeroPerkAngelRetribution.h"
#include "src/perks/HeroPerkBotDemonCastMeteor.h"
#include "src/perks/HeroPerkConfigDemonCastMeteor.h"
#include "src/perks/HeroPerkDemonCastMeteor.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/projectiles/Projectile.h"
#include "tests/perks/PerkHeroFixture.h"
#include "tests/perks/RecordingMobHealth.h"

namespace perks_tests {
namespace {

using perks::HeroPerkAngelRetribution;

class PerkDamage : public PerkHeroFixture {
 protected:
  // Must be called inside In(client), with the id of a mob spawned from "PerkTestMobBody": neither
  // the view nor the component is checked before it is dereferenced.
  RecordingMobHealth& Mob(int client, std::int32_t id) {
    return *room.client(client).FindView(id)->GetComponent<RecordingMobHealth>();
  }
  // Needs CreateHero to have run, since the hero is looked up by the id which that call stores.
  std::int32_t OwnerActor() {
    return In(0, [&] { return Hero(0).GetComponent<realtime::NetworkView>()->ownerActorNr(); });
  }
};

TEST_F(PerkDamage, ARetributionBlastHitsTheMobsOnItsFourBeamsOnceEach) {
  // The bystander at (6, 6) is about 8.5 from the target, hardly farther than the one at 8 on Z,
  // so what spares it is its direction and not the range. The one at 16 lies on the X beam's line
  // and is spared by distance alone.
  const engine::Vector3 at(30, 0, 0);
  const std::int32_t target = SpawnMob(at, "PerkTestMobBody");
  const std::int32_t onX = SpawnMob(at + engine::Vector3(7, 0, 0), "PerkTestMobBody");
  const std::int32_t onZ = SpawnMob(at + engine::Vector3(0, 0, -8), "PerkTestMobBody");
  const std::int32_t between = SpawnMob(at + engine::Vector3(6, 0, 6), "PerkTestMobBody");
  const std::int32_t beyond = SpawnMob(at + engine::Vector3(16, 0, 0), "PerkTestMobBody");
  CreateHero("tkAngel", true);
  In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&HeroPerkAngelRetribution::ActivateRetribution>(realtime::RpcTarget::All); });
  Wait(0.2);
  const std::int32_t owner = OwnerActor();
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    // Each client applies the blast with its own effect copy to its own mobs, so every recorder
    // must show exactly one hit for its client.
    In(client, [&] {
      const effects::GameEffect* blast = On<HeroPerkAngelRetribution>(client)->GetRetributionEffect();
      ASSERT_NE(blast, nullptr);
      EXPECT_NE(blast, effects::GameEffects::Get().Find("RetributionExplosion")) << "each Angel blasts with its own copy";
      blast->Apply(room.client(client).FindView(target)->gameObject(), nullptr, &Hero(client), {});
      for (std::int32_t hit : {target, onX, onZ}) {
        EXPECT_EQ(Mob(client, hit).hits(), 1) << "view " << hit;
        EXPECT_EQ(Mob(client, hit).lastPlayerId(), owner);
        EXPECT_TRUE(Mob(client, hit).lastIsHeroSkill());
      }
      EXPECT_EQ(Mob(client, between).hits(), 0) << "between two beams";
      EXPECT_EQ(Mob(client, beyond).hits(), 0) << "past the beam's end";
    });
  }
  EXPECT_EQ(MobHealthOn(0, onX), MobHealthOn(1, onX));
}

TEST_F(PerkDamage, DuringRetributionTheMainSkillShootsRetributionProjectilesOnEveryClient) {
  CreateHero("tkAngel", true);
  const auto shotNames = [&](int client) {
    return In(client, [] {
      std::vector<std::string> names;
      for (const skills::Projectile* p : engine::FindObjectsOfType<skills::Projectile>()) {
        // Counts only projectiles in flight, so idle ones can't add their names to the result.
        if (p->isRunning()) names.push_back(p->gameObject().name());
      }
      return names;
    });
  };
  const auto castMain = [&] {
    In(0, [&] { On<skills::SkillController>(0)->UseSkill(skills::SkillController::mainSlotId); });
    Wait(0.2);
  };
  castMain();
  // An empty list would let the name loop below pass without checking anything.
  ASSERT_FALSE(shotNames(0).empty());
  for (const std::string& name : shotNames(0)) EXPECT_NE(name, "RetributionProjectile");
  // The later check wants every running projectile to be a retribution one, so the first cast's
  // shots must be gone by then.
  Wait(2.0);
  In(0, [&] { Hero(0).GetComponent<realtime::NetworkView>()->RPC<&HeroPerkAngelRetribution::ActivateRetribution>(realtime::RpcTarget::All); });
  Wait(0.2);
  castMain();
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const std::vector<std::string> names = shotNames(client);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_EQ(name, "RetributionProjectile");
  }
}

TEST_F(PerkDamage, APlayersPerkCreditsItsOwnerAsAHeroSkillAndABotsPerkNobody) {
  const std::int32_t mob = SpawnMob(engine::Vector3(10, 0, 0), "PerkTestMobBody");
  CreateHero("tkDemon", true);
  perks::HeroPerkConfigDemonCastMeteor botConfig;
  struct Case {
    const char* what;
    bool bot;
    std::int32_t playerId;
    bool isHeroSkill;
  };
  // The order matters: the bot case destroys the owner's perk on both clients, so it has to come
  // last. Its expected -1 and false also differ from what the first case leaves in the recorder,
  // so a second RPC that hit nothing would not pass.
  for (const Case& c : {Case{"the owner's meteor", false, OwnerActor(), true}, Case{"a bot's meteor", true, -1, false}}) {
    SCOPED_TRACE(c.what);
    if (c.bot) {
      for (int client : {0, 1}) {
        In(client, [&] {
          // The swap is made on both clients because the damage RPC goes to both. The RPC is the
          // same in either case, so only the component on the hero decides the credit.
          engine::Destroy(*On<perks::HeroPerkDemonCastMeteor>(client));
          Hero(client).AddComponent<perks::HeroPerkBotDemonCastMeteor>().SetConfig(botConfig);
        });
      }
      Wait(0.1);
    }
    In(0, [&] {
      Hero(0).GetComponent<realtime::NetworkView>()->RPC<&perks::HeroPerkDemonCastMeteor::DemonMeteorDamageRPC>(
          realtime::RpcTarget::All, std::vector<std::int32_t>{mob});
    });
    Wait(0.3);
    for (int client : {0, 1}) {
      SCOPED_TRACE(client);
      In(client, [&] {
        EXPECT_EQ(Mob(client, mob).lastPlayerId(), c.playerId);
        EXPECT_EQ(Mob(client, mob).lastIsHeroSkill(), c.isHeroSkill);
      });
    }
  }
}

}  // namespace
}  // namespace perks_tests
