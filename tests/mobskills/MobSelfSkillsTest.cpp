/*
 * Runs a mob's self-targeted skills in a room of two simulated clients and checks that both end in
 * the same state. The fixture registers the mob's template on each client, spawns a hero for each,
 * then spawns the mob from client 0 and waits for its view on client 1. Tests act inside
 * In(client, ...), let the room run with Wait or RunUntil, and use On<T>(client, id) to reach a
 * client's own copy, since the view id is what the two copies share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/DamageUI.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/MobExplosion.h"
#include "src/mobskills/MobSkillImmortal.h"
#include "src/mobskills/MobSkillKamikadze.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// A mob with the three self skills on both clients, and a hero of each client.
class MobSelfSkills : public BossRoomFixture {
 protected:
  MobSelfSkills() {
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        engine::TemplateRegistry::Get().Register("Blaster", [](engine::GameObject& go) {
          auto& params = go.AddComponent<player::PlayerParams>();
          params.maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
          go.AddComponent<mobskills::MobExplosion>().SetValues({"", 20, 3.0f, ""});
          go.AddComponent<mobskills::MobSkillKamikadze>().SetValues(30, "");
          engine::GameObject& shield = engine::GameObject::Create("Shield", &go.transform());
          // Starts hidden, so a shield seen later can only have been shown by the skill.
          shield.SetActive(false);
          go.AddComponent<mobskills::MobSkillImmortal>().SetShieldFx(&shield);
        });
      });
    }
    // The distances straddle the blast radius of 3.0: hero 0 stands exactly on the edge and must
    // be hurt, hero 1 at 3.5 is just outside and must not be.
    heroes[0] = SpawnHero(0, engine::Vector3(3.0f, 0, 0));
    heroes[1] = SpawnHero(1, engine::Vector3(0, 0, 3.5f));
    mob = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject("Blaster", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    // EXPECT, because gtest's ASSERT macros cannot be used in a constructor.
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(mob) != nullptr; }));
  }
  template <class T>
  T* On(int client, std::int32_t id) {
    // Null when this client has no view with that id. Most callers dereference the result
    // directly, so the object must already exist on that client.
    return In(client, [&] {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? view->GetComponent<T>() : nullptr;
    });
  }
  // Reads a hero on the client that owns it.
  int HeroHealth(int owner) { return On<player::PlayerHealth>(owner, heroes[owner])->health(); }

  std::int32_t heroes[2] = {0, 0};
  std::int32_t mob = 0;
};

TEST_F(MobSelfSkills, TheBlastHurtsEachClientsOwnHeroWithinItsRadiusEdgeIncluded) {
  const int before[2] = {HeroHealth(0), HeroHealth(1)};
  In(0, [&] { On<mobskills::MobExplosion>(0, mob)->StartExplosion(); });
  Wait(0.5);
  EXPECT_LT(HeroHealth(0), before[0]);
  EXPECT_EQ(HeroHealth(1), before[1]);
  // The blast alone leaves the mob alive; in the kamikaze test its death comes along with the
  // explosion.
  EXPECT_FALSE(On<player::MobHealth>(0, mob)->isDead());
}

TEST_F(MobSelfSkills, AKamikazeAtItsTargetHitsOnceExplodesAndDiesEverywhere) {
  const int before = HeroHealth(1);
  In(0, [&] { On<mobskills::MobSkillKamikadze>(0, mob)->SetTarget(heroes[1]); });
  // The target is set on client 0 by view id; waiting here proves that client 1 resolved it to an
  // object of its own.
  ASSERT_TRUE(room.RunUntil([&] { return On<mobskills::MobSkillKamikadze>(1, mob)->GetTarget() != nullptr; }));
  // The target is 3.5 away: nothing yet.
  Wait(0.3);
  EXPECT_EQ(HeroHealth(1), before);
  MoveHero(1, heroes[1], engine::Vector3(0, 0, 1.9f));
  ASSERT_TRUE(room.RunUntil([&] { return HeroHealth(1) < before; }, 2.0));
  // Taken as soon as health first drops. A second loss during the next second would make the
  // comparison below fail.
  const int hit = HeroHealth(1);
  Wait(1.0);
  EXPECT_EQ(HeroHealth(1), hit);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On<player::MobHealth>(i, mob)->isDead()) << i;
    EXPECT_FALSE(On<mobskills::MobSkillKamikadze>(i, mob)->isActive()) << i;
  }
}

TEST_F(MobSelfSkills, ImmortalityFollowsTheLastCallOnBothWithItsShield) {
  In(1, [&] {
    // Called on client 1 although client 0 spawned the mob, so the state has to travel. The
    // repeated true must not stack: the single false further down has to end it.
    auto* immortal = On<mobskills::MobSkillImmortal>(1, mob);
    immortal->SetImmortal(true);
    immortal->SetImmortal(true);
  });
  const auto shieldShown = [&](int i) {
    return In(i, [&] { return room.client(i).FindView(mob)->transform().Find("Shield")->gameObject().activeSelf(); });
  };
  ASSERT_TRUE(room.RunUntil([&] { return On<player::MobHealth>(0, mob)->isImmortal(); }));
  EXPECT_TRUE(shieldShown(0));
  // A hit of the own hero meanwhile takes nothing and says so over the mob.
  const std::int32_t hero = SpawnHero(0, engine::Vector3(5, 0, 0));
  In(0, [&] {
    auto* health = On<player::MobHealth>(0, mob);
    const int before = health->health();
    health->Damage(50, room.client(0).localActorNumber(), &room.client(0).FindView(hero)->gameObject(), engine::Vector3(0),
                   false, false, nullptr);
    EXPECT_EQ(health->health(), before);
    // Compared with the translated text, so the check holds whatever language is loaded.
    const std::string immune = engine::Localization::Translate("tkImmune");
    const auto tips = engine::FindObjectsOfType<hud::DamageUI>();
    EXPECT_TRUE(std::any_of(tips.begin(), tips.end(), [&](const hud::DamageUI* tip) { return tip->text() == immune; }));
  });
  // Switched off from the other client than the one that switched it on.
  In(0, [&] { On<mobskills::MobSkillImmortal>(0, mob)->SetImmortal(false); });
  Wait(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(On<player::MobHealth>(i, mob)->isImmortal()) << i;
    EXPECT_FALSE(shieldShown(i)) << i;
  }
}

}  // namespace
}  // namespace mobskills_tests
