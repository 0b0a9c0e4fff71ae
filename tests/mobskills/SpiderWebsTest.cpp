/*
 * Checks how webs hide a spider and how a thrown ball turns into a web, on both clients of a room
 * whose master is client 0. Some tests call Hide and Show on client 1 with plain objects as webs,
 * to pin down the fade and the bookkeeping. Others let real webs find the spider through their own
 * range test, where each client judges its own copies. Webs and balls are made by the master, and
 * the end of a fight, published there, removes them everywhere. Fades and removals take time, so
 * the waits between steps are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Color.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/MeshShape.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/ProjectileSpiderWeb.h"
#include "src/mobskills/SpiderInviseController.h"
#include "src/mobskills/SpiderWebController.h"
#include "src/player/health/MobHealth.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/scenes/MobFeatureTemplates.h"
#include "src/scenes/SpiderBossTemplates.h"
#include "src/skills/attackobjects/SpiderWebPlayerCollider.h"
#include "src/skills/attackobjects/ThrowingObjectController.h"
#include "tests/mobskills/CastFixture.h"
#include "tests/support/Allocations.h"

namespace mobskills_tests {
namespace {

using mobskills::ProjectileSpiderWeb;
using mobskills::SpiderInviseController;
using mobskills::SpiderWebController;

// The channels differ, so a fade that touched more than alpha would show.
constexpr engine::Color kBody{0.3f, 0.2f, 0.1f, 1.0f};

// A spider on both clients with one body shape, and the shipped web objects.
class SpiderWebs : public CastFixture {
 protected:
  SpiderWebs() {
    // Each client builds its own copy of a networked object by template name, so the templates are
    // registered on both.
    for (int i = 0; i < 2; ++i) {
      In(i, [] {
        scenes::RegisterMobFeatureTemplates();
        scenes::RegisterSpiderBossTemplates();
      });
    }
    Caster("Spider", [](engine::GameObject& go) {
      engine::GameObject& body = engine::GameObject::Create("Body", &go.transform());
      body.AddComponent<engine::MeshShape>().Set(engine::MeshShape::Shape::Sphere, engine::Vector3(2), kBody);
      go.AddComponent<SpiderInviseController>().SetFadeTime(0.5f);
    });
    spider = SpawnCaster({}, "Spider");
  }
  SpiderInviseController& Invise(int client) { return *Caster(client, spider).GetComponent<SpiderInviseController>(); }
  bool Invisible(int client) {
    return In(client, [&] { return Caster(client, spider).GetComponent<player::PlayerPerks>()->HavePerk(player::PerkType::mob_invisible); });
  }
  bool BarShown(int client) {
    return In(client, [&] { return Caster(client, spider).GetComponent<player::MobHealth>()->isHpBarShown(); });
  }
  float Alpha(int client) { return In(client, [&] { return Invise(client).alpha(); }); }
  engine::Color BodyColor(int client) {
    return In(client, [&] { return Caster(client, spider).gameObject().GetComponentInChildren<engine::MeshShape>()->color(); });
  }
  // Returns once client 1 has its copy too, so the id can be used on either client. The check is
  // an EXPECT because gtest's ASSERT cannot stand in a function that returns a value.
  std::int32_t SpawnWeb(engine::Vector3 at) {
    const std::int32_t id = In(0, [&] {
      return room.client(0).InstantiateSceneObject("SpiderWebZone", at, engine::Quaternion(1, 0, 0, 0))
          ->GetComponent<realtime::NetworkView>()
          ->viewID();
    });
    EXPECT_TRUE(room.RunUntil([&] { return room.client(1).FindView(id) != nullptr; }));
    return id;
  }
  // Null once the web's view is gone, which is also how a test sees that it was removed.
  SpiderWebController* Web(int client, std::int32_t id) {
    realtime::NetworkView* view = room.client(client).FindView(id);
    return view ? view->GetComponent<SpiderWebController>() : nullptr;
  }
  void EndFight() {
    In(0, [] {
      dungeon::FightStatusEventArgs args{};
      core::GlobalEventManager::Get().GetEvent<dungeon::FightEndEvent>().Publish(&args);
    });
  }

  std::int32_t spider = 0;
};

TEST_F(SpiderWebs, TheSpiderStaysHiddenAcrossOverlappingWebsAndFadesInAfterTheLast) {
  engine::GameObject* webs[2] = {};
  In(1, [&] {
    webs[0] = &engine::GameObject::Create("WebA");
    webs[1] = &engine::GameObject::Create("WebB");
    Invise(1).Hide(*webs[0]);
  });
  // Perk and bar change within the call; the alpha alone takes the 0.5 s fade, which is over after
  // 0.6 s.
  EXPECT_TRUE(Invisible(1));
  EXPECT_FALSE(BarShown(1));
  Wait(0.6);
  EXPECT_NEAR(Alpha(1), 0.0f, 1e-4f);
  // Into B, out of A: still hidden, no fade runs.
  In(1, [&] {
    // B is entered twice and later left once, and that one Show must free the spider: webs are
    // told apart by object, not counted by call. B comes before A is left, so the spider is never
    // without a web. A fade-in started here would have alpha near 0.4 after 0.2 s.
    Invise(1).Hide(*webs[1]);
    Invise(1).Hide(*webs[1]);
    Invise(1).Show(*webs[0]);
  });
  Wait(0.2);
  EXPECT_TRUE(Invisible(1));
  EXPECT_FALSE(BarShown(1));
  EXPECT_NEAR(Alpha(1), 0.0f, 1e-4f);
  // Out of the last: bar and pets' interest back at once, the body fades in.
  In(1, [&] { Invise(1).Show(*webs[1]); });
  EXPECT_FALSE(Invisible(1));
  EXPECT_TRUE(BarShown(1));
  // Half of the 0.5 s fade, so alpha is near 0.5. With 0.4 s more, 0.65 s in all, the fade is over
  // and the body must have its own colour back.
  Wait(0.25);
  EXPECT_GT(Alpha(1), 0.2f);
  EXPECT_LT(Alpha(1), 0.8f);
  Wait(0.4);
  const engine::Color back = BodyColor(1);
  EXPECT_FLOAT_EQ(back.r, kBody.r);
  EXPECT_FLOAT_EQ(back.a, kBody.a);
  EXPECT_FALSE(In(1, [&] { return Invise(1).isHidden(); }));
}

TEST_F(SpiderWebs, LeavingDuringTheHideFadeStartsTheShowFromNothingAndADeadSpiderIsNotHidden) {
  engine::GameObject* web = nullptr;
  In(1, [&] {
    web = &engine::GameObject::Create("Web");
    Invise(1).Hide(*web);
  });
  // After 0.1 of 0.5 s the body is still mostly visible. Show does not turn the fade round from
  // there: alpha drops to 0 at once and rises from that.
  Wait(0.1);
  ASSERT_GT(Alpha(1), 0.1f);
  In(1, [&] { Invise(1).Show(*web); });
  EXPECT_NEAR(Alpha(1), 0.0f, 1e-4f);
  // Only the alpha moves.
  EXPECT_FLOAT_EQ(BodyColor(1).g, kBody.g);
  Wait(0.7);
  EXPECT_FLOAT_EQ(Alpha(1), kBody.a);

  // The death has to reach client 1 first, since Hide runs on that client's copy. A Hide that does
  // nothing leaves both the hidden state and the alpha as they were.
  In(0, [&] { Caster(0, spider).GetComponent<player::MobHealth>()->KillMob(engine::Vector3(0)); });
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] { return Caster(1, spider).GetComponent<player::MobHealth>()->isDead(); }); }, 1.0));
  In(1, [&] { Invise(1).Hide(*web); });
  EXPECT_FALSE(In(1, [&] { return Invise(1).isHidden(); }));
  EXPECT_FLOAT_EQ(Alpha(1), kBody.a);
}

TEST_F(SpiderWebs, AWebWeavesInHidesASpiderWalkingInOnEveryClientAndLetsItGoWhenRemoved) {
  // Made unseen, it runs as it arrives and weaves in over its appear time.
  const std::int32_t web = SpawnWeb(engine::Vector3(10, 0, 0));
  EXPECT_GT(In(1, [&] { return Web(1, web)->cutoff(); }), 0.8f);
  EXPECT_FALSE(In(1, [&] { return Web(1, web)->shown(); }));
  // A second run restarts nothing.
  In(1, [&] { Web(1, web)->Run(); });
  Wait(1.2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(In(i, [&] { return Web(i, web)->shown(); })) << i;
    EXPECT_LT(In(i, [&] { return Web(i, web)->cutoff(); }), 1.0f) << i;
  }
  // Away from it, the spider shows; walked in on every client, it hides on every client.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(In(i, [&] { return Invise(i).isHidden(); })) << i;
  // The spider is moved on each client because each copy of the web tests its own client's spider.
  // At (10, 0, 1) it stands 1 from the web's centre.
  for (int i = 0; i < 2; ++i) In(i, [&] { Caster(i, spider).transform().set_position(engine::Vector3(10, 0, 1)); });
  Wait(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(In(i, [&] { return Invise(i).isHidden(); })) << i;
    EXPECT_TRUE(Invisible(i)) << i;
  }
  EndFight();
  Wait(0.3);
  for (int i = 0; i < 2; ++i) {
    // After 0.3 s the web may be on its way out or already gone, so its state is read only where
    // it still exists.
    const SpiderWebController* w = In(i, [&] { return Web(i, web); });
    if (w) {
      EXPECT_FALSE(In(i, [&] { return w->shown(); })) << i;
    }
  }
  // Gone on every client, the web lets the spider out.
  ASSERT_TRUE(room.RunUntil([&] { return !In(0, [&] { return Web(0, web); }) && !In(1, [&] { return Web(1, web); }); }, 2.0));
  // The spider has not walked off, so it is the web's removal that frees it; a web that went
  // without letting go would leave it hidden.
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(In(i, [&] { return Invise(i).isHidden(); })) << i;
    EXPECT_FALSE(Invisible(i)) << i;
  }
}

// Frames of a web's range test with the spider in it and another out of it.
TEST_F(SpiderWebs, TheWebsSpiderTestAllocatesNothingPerFrame) {
  const std::int32_t web = SpawnWeb(engine::Vector3(0, 0, 0));
  Wait(1.2);
  In(1, [&] {
    SpiderWebController& zone = *Web(1, web);
    // One update before the count puts the spider inside, so the work of hiding it is not charged
    // to the frames.
    zone.Update();
    ASSERT_TRUE(Invise(1).isHidden());
    engine::Context& context = engine::Current();
    std::size_t allocations = 0;
    {
      CountedAllocations counted;
      for (int frame = 0; frame < 20; ++frame) {
        // The room is not stepped here, so the frame number and the frame waits are advanced by
        // hand. Routines that wait on a frame then run inside the count, along with Update.
        ++context.time().frameCount;
        context.routines().RunFrameWaits();
        zone.Update();
      }
      // Read before the counter's scope closes and compared after it, which keeps gtest's own
      // allocations out.
      allocations = counted.count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(Invise(1).isHidden());
  });
}

TEST_F(SpiderWebs, ALandedWebBallLaysARunningWebOnTheFloorForAllAndGoesLater) {
  std::int32_t ball = 0;
  In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject("SpiderWebProjectile", engine::Vector3(0, 2, 0),
                                                                    engine::Quaternion(1, 0, 0, 0));
    ball = go->GetComponent<realtime::NetworkView>()->viewID();
    // The aim is below the floor, at y = -1, yet the web must lie at kFloorHeight, with x near the
    // aimed 4.
    go->GetComponent<skills::ThrowingObjectController>()->Run(engine::Vector3(4, -1, 0), &Caster(0, spider).gameObject());
  });
  // The throw runs on the master, so landed on client 1 shows that the landing was passed on. The
  // view is tested first because client 1's copy may not have arrived yet.
  ASSERT_TRUE(room.RunUntil([&] { return In(1, [&] {
                               const realtime::NetworkView* v = room.client(1).FindView(ball);
                               return v && v->GetComponent<ProjectileSpiderWeb>()->landed();
                             }); }, 3.0));
  Wait(0.2);
  for (int i = 0; i < 2; ++i) {
    In(i, [&] {
      const auto webs = engine::FindObjectsOfType<SpiderWebController>();
      ASSERT_EQ(webs.size(), 1u) << i;
      EXPECT_NEAR(webs[0]->transform().position().y, ProjectileSpiderWeb::kFloorHeight, 1e-4f) << i;
      EXPECT_NEAR(webs[0]->transform().position().x, 4.0f, 0.05f) << i;
      EXPECT_TRUE(webs[0]->GetComponent<skills::SpiderWebPlayerCollider>()->isActive()) << i;
      // At landing the ball's first child is switched off, while the object and its view stay
      // until kRemoveDelay has passed.
      EXPECT_FALSE(room.client(i).FindView(ball)->gameObject().transform().GetChild(0).gameObject().activeSelf()) << i;
    });
  }
  EXPECT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(ball) && !room.client(1).FindView(ball); },
                            ProjectileSpiderWeb::kRemoveDelay + 0.5));
}

TEST_F(SpiderWebs, ABallInFlightWhenTheFightEndsGoesWithoutAWebAndOnlyTheMasterLaysWebs) {
  std::int32_t ball = 0;
  In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject("SpiderWebProjectile", engine::Vector3(0, 2, 0),
                                                                    engine::Quaternion(1, 0, 0, 0));
    ball = go->GetComponent<realtime::NetworkView>()->viewID();
    go->GetComponent<skills::ThrowingObjectController>()->Run(engine::Vector3(4, 0, 0), &Caster(0, spider).gameObject());
  });
  // After 0.3 s the ball is still in the air. The 1.5 s wait that follows its removal gives a late
  // landing time to lay a web, so the empty list means something.
  Wait(0.3);
  EndFight();
  EXPECT_TRUE(room.RunUntil([&] { return !room.client(0).FindView(ball) && !room.client(1).FindView(ball); }, 1.0));
  Wait(1.5);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(In(i, [] { return engine::FindObjectsOfType<SpiderWebController>().empty(); })) << i;

  // A web run sent by a client not the master is refused.
  const std::int32_t web = SpawnWeb(engine::Vector3(0, 0, 0));
  // This ball is not thrown, so it has no landing of its own, and the call sent below names a web
  // that exists. A landed ball on the master would therefore mean that the call had run.
  In(0, [&] {
    engine::GameObject* go = room.client(0).InstantiateSceneObject("SpiderWebProjectile", engine::Vector3(0, 2, 0),
                                                                    engine::Quaternion(1, 0, 0, 0));
    ball = go->GetComponent<realtime::NetworkView>()->viewID();
  });
  ASSERT_TRUE(room.RunUntil([&] { return room.client(1).FindView(ball) != nullptr; }));
  const std::int32_t stranger = In(1, [&] { return room.client(1).localActorNumber(); });
  const std::int64_t before = In(0, [&] { return room.client(0).refusedCalls().from(stranger); });
  In(1, [&] {
    room.client(1).FindView(ball)->RPC<&ProjectileSpiderWeb::RunWebZoneRPC>(realtime::RpcTarget::Others, web, std::int32_t{0});
  });
  Wait(0.3);
  EXPECT_EQ(In(0, [&] { return room.client(0).refusedCalls().from(stranger); }), before + 1);
  EXPECT_FALSE(In(0, [&] { return room.client(0).FindView(ball)->GetComponent<ProjectileSpiderWeb>()->landed(); }));
}

}  // namespace
}  // namespace mobskills_tests
