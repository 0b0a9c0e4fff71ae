/*
 * Checks on two clients how a mob passes effects to players and raises shields on itself and on
 * another mob. Each client registers the same mob, shield and ray templates, and client 0 spawns
 * both mobs and, as master, raises the shields. The three recording effects are fixture members
 * shared by both clients' templates, so one list collects the applications of both. Game objects
 * differ per client, so tests carry view ids and resolve them with Object and Controller inside
 * the client concerned. A given shield is read from the wearer's controller, its ray from the
 * giver's.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/GameEffect.h"
#include "src/mobs/MobController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/health/ShildHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/skills/projectiles/LightningPoints.h"
#include "tests/mobskills/BossRoomFixture.h"

namespace mobskills_tests {
namespace {

// Notes every application with the objects and data it got.
class RecordingEffect final : public effects::GameEffect {
 public:
  struct Applied {
    engine::GameObject* affected = nullptr;
    engine::GameObject* affecting = nullptr;
    engine::GameObject* owner = nullptr;
    // Stays -1 when the data held no 32-bit integer, which sets such a call apart from a real
    // amount such as 7.
    int amount = -1;
  };
  void Apply(engine::GameObject& affectedObject, engine::GameObject* affectingObject, engine::GameObject* owner,
             const std::any& data) const override {
    // The pointer form of any_cast yields null on an empty or differently typed value instead of
    // throwing.
    const auto* amount = std::any_cast<std::int32_t>(&data);
    applied.push_back({&affectedObject, affectingObject, owner, amount ? *amount : -1});
  }
  // Mutable because Apply is const and still has to record.
  mutable std::vector<Applied> applied;
};

// Two mobs that shield themselves and each other, on both clients, and a hero of client 1.
class MobShields : public BossRoomFixture {
 protected:
  MobShields() {
    other_.name = "Other";
    chill_.name = "Chill";
    unlisted_.name = "Unlisted";
    for (int i = 0; i < 2; ++i) {
      In(i, [this] {
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("Shielder", [this](engine::GameObject& go) {
          go.AddComponent<player::PlayerParams>().maxHp.baseValue = 100;
          go.AddComponent<player::PlayerPerks>();
          auto& controller = go.AddComponent<mobs::MobController>();
          go.AddComponent<player::MobHealth>();
          mobs::MobController::ShieldLooks looks;
          looks.selfShild = "TestShield";
          looks.mobShild = "TestShield";
          looks.shieldRay = "TestRay";
          controller.SetShieldLooks(looks);
          // The order gives the indices: other_ is 0 and chill_ is 1, so 2 is the first index out
          // of range. unlisted_ is left out on purpose.
          controller.SetEffectsToPlayers({&other_, &chill_});
          engine::GameObject& point = engine::GameObject::Create("ShildPoint", &go.transform());
          point.transform().set_localPosition(engine::Vector3(0, 1, 0));
          // One point serves for both roles, so own and given shields are alike expected under
          // "ShildPoint".
          controller.SetShieldPoints(&point, &point);
        });
        templates.Register("TestShield", [](engine::GameObject& go) {
          go.AddComponent<engine::SphereCollider>().set_radius(1.4f);
          go.AddComponent<player::ShildHealth>();
        });
        templates.Register("TestRay", [](engine::GameObject& go) {
          // Must be the ray's first child: the ray test reads the stretch from GetChild(0).
          engine::GameObject& look = engine::GameObject::Create("Look", &go.transform());
          look.AddComponent<engine::MeshShape>();
          go.AddComponent<skills::LightningPoints>();
        });
      });
    }
    hero = SpawnHero(1, engine::Vector3(0, 0, 3));
    giver = Spawn(engine::Vector3(0));
    // Six units from the giver along x; the ray's expected length comes from this.
    wearer = Spawn(engine::Vector3(6, 0, 0));
  }

  // Spawns from client 0 and returns once client 1 has the view too, so tests may use the id on
  // either client at once.
  std::int32_t Spawn(engine::Vector3 at) {
    const std::int32_t id = In(0, [&] {
      return room.client(0)
          .InstantiateSceneObject("Shielder", at, engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  // Null once the view is gone, which the tests use to see that an object has left a client.
  engine::GameObject* Object(int client, std::int32_t id) {
    return In(client, [&]() -> engine::GameObject* {
      realtime::NetworkView* view = room.client(client).FindView(id);
      return view ? &view->gameObject() : nullptr;
    });
  }
  mobs::MobController* Controller(int client, std::int32_t id) {
    return In(client, [&] { return mobs::MobController::GetMobController(Object(client, id)); });
  }
  // Treats a missing object and a hidden one alike as down, including one hidden through its
  // parent.
  static bool Up(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

  RecordingEffect other_;
  RecordingEffect chill_;
  RecordingEffect unlisted_;
  std::int32_t hero = 0;
  std::int32_t giver = 0;
  std::int32_t wearer = 0;
};

TEST_F(MobShields, AnEffectReachesEveryClientWithItsOwnObjectsAndData) {
  In(0, [&] {
    // The pointers passed are client 0's. Client 1 has to find its own counterparts, which the
    // loop below compares one by one.
    Controller(0, giver)->ApplyEffect(chill_, *Object(0, hero), Object(0, wearer), engine::Value(std::int32_t{7}), "");
  });
  ASSERT_TRUE(room.RunUntil([&] { return chill_.applied.size() == 2; }));
  Wait(0.2);
  // Counted again after the extra wait, so that a late duplicate would be caught.
  ASSERT_EQ(chill_.applied.size(), 2u);
  EXPECT_TRUE(other_.applied.empty());
  for (int i = 0; i < 2; ++i) {
    const auto& entry = chill_.applied[static_cast<std::size_t>(i)];
    // The sender applies at once, inside the call: client 0 first.
    EXPECT_EQ(entry.affected, Object(i, hero)) << i;
    EXPECT_EQ(entry.affecting, Object(i, wearer)) << i;
    EXPECT_EQ(entry.owner, Object(i, giver)) << i;
    EXPECT_EQ(entry.amount, 7) << i;
  }
}

TEST_F(MobShields, AnUnlistedEffectOrAForeignIndexAppliesNothing) {
  In(0, [&] { Controller(0, giver)->ApplyEffect(unlisted_, *Object(0, hero), nullptr, engine::Value(), ""); });
  In(1, [&] {
    // Sent to all from client 1 with index 2, past the two listed effects, so both clients have to
    // ignore it.
    room.client(1).FindView(giver)->RPC<&mobs::MobController::ApplyEffectRPC>(realtime::RpcTarget::All, std::int32_t{2},
                                                                              hero, std::int32_t{0}, giver,
                                                                              engine::Value(), std::string());
  });
  Wait(0.3);
  EXPECT_TRUE(unlisted_.applied.empty());
  EXPECT_TRUE(other_.applied.empty());
  EXPECT_TRUE(chill_.applied.empty());
}

TEST_F(MobShields, TheMasterRaisesOneOwnShieldSeenOnBoth) {
  In(0, [&] { Controller(0, giver)->MakeSelfShild(80); });
  ASSERT_TRUE(room.RunUntil([&] { return Up(In(1, [&] { return Controller(1, giver)->currSelfShild(); })); }));
  Wait(0.2);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::GameObject* shield = Controller(i, giver)->currSelfShild();
      // A failed ASSERT leaves only this lambda: it guards the dereferences below, and the loop
      // still goes on to the next client.
      ASSERT_TRUE(shield) << i;
      EXPECT_EQ(shield->transform().parent(), Object(i, giver)->transform().Find("ShildPoint")) << i;
      EXPECT_EQ(shield->GetComponent<player::ShildHealth>()->maxHp(), 80) << i;
      EXPECT_EQ(shield->GetComponent<player::ShildHealth>()->health(), 80) << i;
    });
  }
  // The view id identifies the shield on both clients, so an unchanged id later proves that it was
  // not replaced.
  const std::int32_t first = In(0, [&] { return Controller(0, giver)->currSelfShild()->GetComponent<realtime::NetworkView>()->viewID(); });
  // A second ask while it holds, and a master-only call heard by another client, raise nothing.
  In(0, [&] { Controller(0, giver)->MakeSelfShild(80); });
  In(1, [&] { Controller(1, giver)->MakeSelfShildRPC(80); });
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(In(i, [&] { return Controller(i, giver)->currSelfShild()->GetComponent<realtime::NetworkView>()->viewID(); }), first);
    // Counts every shield in the client's world, which also catches an extra one that the
    // controller does not refer to.
    EXPECT_EQ(In(i, [&] { return engine::FindObjectsOfType<player::ShildHealth>().size(); }), 1u) << i;
  }
  // The shield dies with its mob and leaves the network.
  In(0, [&] { Object(0, giver)->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  // Both lookups must come back null: the shield has to vanish from each client, not just from the
  // one where the mob was killed.
  EXPECT_TRUE(room.RunUntil([&] { return !Object(0, first) && !Object(1, first); }, 2.0));
}

// The shield links its ray: the wearer's death takes the ray down with it, the giver living on.
TEST_F(MobShields, AGivenShieldsRayGoesWhenItsWearerDies) {
  In(0, [&] { Controller(0, giver)->MakeOthersShild(50, *Object(0, wearer)); });
  ASSERT_TRUE(room.RunUntil([&] { return Up(In(1, [&] { return Controller(1, giver)->RayTo(wearer); })); }));
  // Noted before the kill, because afterwards the giver no longer hands out the ray to ask for its
  // id.
  const std::int32_t ray = In(0, [&] { return Controller(0, giver)->RayTo(wearer)->GetComponent<realtime::NetworkView>()->viewID(); });
  In(0, [&] { Object(0, wearer)->GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  EXPECT_TRUE(room.RunUntil([&] { return !Object(0, ray) && !Object(1, ray); }, 2.0));
  // Exactly null, not merely hidden: the giver must have let go of the ray on both clients.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(In(i, [&] { return Controller(i, giver)->RayTo(wearer); }), nullptr) << i;
  EXPECT_FALSE(In(0, [&] { return Object(0, giver)->GetComponent<player::MobHealth>()->isDead(); }));
}

TEST_F(MobShields, AGivenShieldSitsOnTheWearerWithARayThatGoesWhenItBreaks) {
  In(0, [&] { Controller(0, giver)->MakeOthersShild(50, *Object(0, wearer)); });
  ASSERT_TRUE(room.RunUntil([&] { return Up(In(1, [&] { return Controller(1, giver)->RayTo(wearer); })); }));
  Wait(0.2);
  // The giver keeps the count of shields it has given; it returns to 0 once this one breaks.
  EXPECT_EQ(In(0, [&] { return Controller(0, giver)->shieldsCount(); }), 1);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      engine::GameObject* shield = Controller(i, wearer)->currShild();
      ASSERT_TRUE(Up(shield)) << i;
      EXPECT_EQ(shield->transform().parent(), Object(i, wearer)->transform().Find("ShildPoint")) << i;
      EXPECT_EQ(shield->GetComponent<player::ShildHealth>()->maxHp(), 50) << i;
      // The ray runs from the giver to the wearer, its look stretched over the 6 units.
      engine::GameObject* ray = Controller(i, giver)->RayTo(wearer);
      ASSERT_TRUE(Up(ray)) << i;
      // The giver is at x 0 and the wearer at x 6, with both points one unit up, so the distance
      // is 6 and the look's z scale must match it.
      EXPECT_NEAR(ray->transform().GetChild(0).localScale().z, 6.0f, 1e-3f) << i;
    });
  }
  // Hits on the shield count on the master, which owns it.
  In(0, [&] {
    // 60 against a shield of 50 is enough to break it in one hit.
    Controller(0, wearer)->currShild()->GetComponent<player::ShildHealth>()->Damage(60, -1, nullptr, engine::Vector3(0), false,
                                                                                     false, nullptr);
  });
  // Waits on client 1, which learns of the break over the network; the master's count is read
  // after that.
  ASSERT_TRUE(room.RunUntil([&] { return !Up(In(1, [&] { return Controller(1, giver)->RayTo(wearer); })); }, 2.0));
  EXPECT_EQ(In(0, [&] { return Controller(0, giver)->shieldsCount(); }), 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Up(In(i, [&] { return Controller(i, wearer)->currShild(); }))) << i;
  }
  // Losing the shield must not count as the wearer's death, so the ray went because of the break
  // alone.
  EXPECT_FALSE(In(0, [&] { return Object(0, wearer)->GetComponent<player::MobHealth>()->isDead(); }));
}

}  // namespace
}  // namespace mobskills_tests
