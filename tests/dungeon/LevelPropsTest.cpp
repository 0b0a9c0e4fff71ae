/*
 * Checks how breakable props, their broken copies, room clears, the fall volume and attracted
 * objects behave, mostly with two clients sharing one seeded level. The two-client tests follow
 * one pattern: act inside f.In for one client, advance the shared world with RunFor or RunUntil,
 * then read the result on each client through f.In again. Objects are matched between clients by
 * network view id, since each client has its own instances. The later tests run one client without
 * a level, where piece physics, pooling and allocations can be measured apart from everything
 * else.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/grid/Cell.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/pools/PoolsManager.h"
#include "src/dungeon/objects/ObjectDestroyEvent.h"
#include "src/dungeon/props/AttractionController.h"
#include "src/dungeon/props/BrokenObject.h"
#include "src/dungeon/props/DestroyableObject.h"
#include "src/dungeon/props/DestroyingController.h"
#include "src/dungeon/props/PropTemplates.h"
#include "src/dungeon/props/RoomProps.h"
#include "src/dungeon/rooms/RoomEvents.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/hud/WaveEvents.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/Allocations.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using dungeon::DestroyableObject;

// What one client heard of breaks and room clears.
class PropsHeard final : public engine::Component {
 public:
  // Counts instead of flags, so an event heard twice shows as 2 and fails the tests that expect
  // exactly 1.
  int destroyed = 0;
  int roomsFinished = 0;
  void Awake() override {
    subs_.Add<core::ObjectDestroyEvent>(this, &PropsHeard::OnDestroyed);
    subs_.Add<core::FinishRoomEvent>(this, &PropsHeard::OnRoomFinished);
  }

 private:
  void OnDestroyed(core::ObjectDestroyEventArgs* const&) { ++destroyed; }
  void OnRoomFinished(const core::Untyped&) { ++roomsFinished; }
  // Held as a member so that both subscriptions share the component's lifetime.
  core::Subscriptions subs_;
};

// Two clients in the seeded level with the master's props standing in its rooms.
class LevelProps : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Open();
    // A fatal failure here ends SetUp, and gtest then skips the test body, so no test goes on to
    // use the null entries of heard.
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    f.world.RunFor(0.2);  // the dressing placed its props and both clients made them
    // The listeners are added last, so nothing raised while the level was being built is in their
    // counts.
    for (int i = 0; i < 2; ++i) heard[i] = f.In(i, [] { return &engine::GameObject::Create("Heard").AddComponent<PropsHeard>(); });
  }

  // Returns view ids instead of pointers, because an id read on one client can be looked up on the
  // other. Props without a NetworkView are left out.
  std::vector<std::int32_t> Props(int i) {
    return f.In(i, [] {
      std::vector<std::int32_t> ids;
      for (DestroyableObject* prop : engine::FindObjectsOfType<DestroyableObject>()) {
        if (auto* view = prop->GetComponent<realtime::NetworkView>()) ids.push_back(view->viewID());
      }
      return ids;
    });
  }
  // Null covers three cases: no view has this id, its object is inactive, or it carries no
  // DestroyableObject. Waiting for !Prop(i, id) therefore accepts a hidden prop as well as a
  // removed one.
  DestroyableObject* Prop(int i, std::int32_t id) {
    return f.In(i, [&]() -> DestroyableObject* {
      realtime::NetworkView* view = f.client(i).FindView(id);
      return view && view->gameObject().activeInHierarchy() ? view->GetComponent<DestroyableObject>() : nullptr;
    });
  }
  // The broken copies client i shows, active ones only.
  std::vector<dungeon::BrokenObject*> Broken(int i) {
    return f.In(i, [] { return engine::FindObjectsOfType<dungeon::BrokenObject>(); });
  }
  engine::GameObject* Hero(int i) { return f.In(i, [] { return run::GameManager::Get().GetCurrentPlayer(); }); }

  dungeon_tests::SeededLevel level{2};
  // Refers into level, so it must stay declared after it: members are initialized in declaration
  // order.
  testing_support::NetFixture& f = level.f;
  PropsHeard* heard[2] = {};
};

TEST_F(LevelProps, EveryFightRoomHoldsBothPropsOfItsWorldOnBothClients) {
  const std::vector<std::int32_t> master = Props(0);
  ASSERT_FALSE(master.empty());
  // Only the number of props is compared here, not the ids or their order.
  EXPECT_EQ(Props(1).size(), master.size());
  f.In(1, [&] {
    for (DestroyableObject* prop : engine::FindObjectsOfType<DestroyableObject>()) {
      EXPECT_EQ(prop->gameObject().layer(), engine::PhysicsLayers::Destroyable);
      EXPECT_EQ(prop->gameObject().tag(), DestroyableObject::kTag);
    }
  });
  f.In(0, [&] {
    int fightRooms = 0;
    for (dungeon::RoomPlacer* room : engine::FindObjectsOfType<dungeon::RoomPlacer>()) {
      // End rooms and rooms without a grid cell are left out of the one-barrel, one-crate rule,
      // even when their type is fight.
      if (room->CurRoomType() != dungeon::RoomPlacer::RoomType::fight || room->isEndRoom() || !room->Cell()) continue;
      ++fightRooms;
      const engine::grid::Rectangle& b = room->Cell()->bounds;
      int barrels = 0;
      int crates = 0;
      for (DestroyableObject* prop : engine::FindObjectsOfType<DestroyableObject>()) {
        // Room bounds are in grid units, and one grid unit is 4 world units: a prop at world x =
        // 10 lies at grid x = 2.5.
        const engine::Vector3 p = prop->transform().position() * 0.25f;
        // The lower edge counts as inside and the upper as outside, so a prop on the border of two
        // adjoining rooms is counted for one of them. With X = 2 and width = 3, world x from 8 up
        // to but not including 20 is inside.
        if (p.x < b.X() || p.x >= b.X() + b.width() || p.z < b.Z() || p.z >= b.Z() + b.length()) continue;
        const std::string& name = prop->gameObject().name();
        barrels += name.starts_with(dungeon::PropTemplates::Barrel("Crypt"));
        crates += name.starts_with(dungeon::PropTemplates::Crate("Crypt"));
      }
      EXPECT_EQ(barrels, 1) << "room " << room->cellId();
      EXPECT_EQ(crates, 1) << "room " << room->cellId();
    }
    // Without this the test would pass with no room checked at all.
    EXPECT_GT(fightRooms, 0);
  });
}

TEST_F(LevelProps, AnExplosionOnTheNonMasterBreaksAPropOnceOnBothAndItsPiecesFlyAway) {
  const std::vector<std::int32_t> ids = Props(0);
  ASSERT_FALSE(ids.empty());
  const std::int32_t id = ids.front();
  // Read before the blast, because Prop returns null once the prop has broken. The later checks on
  // height and the repeated blast need this position.
  const engine::Vector3 at = f.In(1, [&] { return Prop(1, id)->transform().position(); });
  // Two blasts in one frame, as from two colliders or two skills: one break.
  f.In(1, [&] {
    // Both centres reach the prop within their radius of 4: this one is 0.5 to its side, the next
    // exactly on it.
    dungeon::DestroyingController::Get().ExplodeArea(at + engine::Vector3(0.5f, 0, 0), 4.0f);
    dungeon::DestroyingController::Get().ExplodeArea(at, 4.0f);
  });
  ASSERT_TRUE(f.RunUntil([&] { return !Prop(0, id) && !Prop(1, id); }));
  f.world.RunFor(0.5);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(heard[i]->destroyed, 1) << "client " << i;
    // Stricter than the wait above, which a merely inactive prop would satisfy: here the view
    // itself must be gone.
    EXPECT_EQ(f.In(i, [&] { return f.client(i).FindView(id) != nullptr; }), false) << "the master removed it everywhere";
    const std::vector<dungeon::BrokenObject*> broken = Broken(i);
    ASSERT_EQ(broken.size(), 1u) << "client " << i;
    f.In(i, [&] {
      dungeon::BrokenObject& copy = *broken.front();
      EXPECT_GT(copy.startForce(), 0.0f);
      const engine::Vector3 origin = copy.transform().position();
      EXPECT_NEAR(origin.y - at.y, DestroyableObject::kBrokenRaise, 1e-4f);
      std::vector<engine::Rigidbody*> pieces;
      copy.gameObject().GetComponentsInChildren(pieces);
      // Pieces and start positions are paired by index below, so their counts must match first. A
      // failed assertion returns from this lambda only; the test continues with the next client.
      ASSERT_EQ(pieces.size(), copy.startPositions().size());
      for (std::size_t p = 0; p < pieces.size(); ++p) {
        const engine::Vector3 start = origin + copy.startPositions()[p];
        const engine::Vector3 now = pieces[p]->transform().position();
        // Height is dropped from both vectors, so a piece that merely falls or rises does not
        // count as having flown outwards.
        const engine::Vector3 flat(now.x - origin.x, 0, now.z - origin.z);
        const engine::Vector3 startFlat(start.x - origin.x, 0, start.z - origin.z);
        EXPECT_GT(glm::length(flat), glm::length(startFlat)) << "piece " << p << " flew outwards on client " << i;
      }
    });
  }
  // Another blast finds nothing left to break.
  f.In(1, [&] { dungeon::DestroyingController::Get().ExplodeArea(at, 4.0f); });
  // Leaves time for a wrongly repeated event to reach both clients before the counts are read
  // again.
  f.world.RunFor(0.3);
  EXPECT_EQ(heard[0]->destroyed, 1);
  EXPECT_EQ(heard[1]->destroyed, 1);
}

TEST_F(LevelProps, ARepeatedOrNegativeBreakCallChangesNothingMore) {
  const std::vector<std::int32_t> ids = Props(0);
  // Two props are needed: the first is broken, the second shows at the end that the calls touched
  // only their target.
  ASSERT_GE(ids.size(), 2u);
  // A pull is sent as a negative force: it breaks the prop with none.
  f.In(1, [&] {
    auto* view = f.client(1).FindView(ids[0]);
    // The order matters. The negative call comes first and must settle the break with a start
    // force of 0; if the second call still had an effect, the force would be positive, the event
    // count 2, or a second broken copy would appear.
    view->RPC<&DestroyableObject::DestroyNowRPC>(realtime::RpcTarget::All, -300.0f);
    view->RPC<&DestroyableObject::DestroyNowRPC>(realtime::RpcTarget::All, 300.0f);
  });
  ASSERT_TRUE(f.RunUntil([&] { return !Prop(0, ids[0]) && !Prop(1, ids[0]); }));
  f.world.RunFor(0.3);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(heard[i]->destroyed, 1) << "client " << i;
    const std::vector<dungeon::BrokenObject*> broken = Broken(i);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(f.In(i, [&] { return broken.front()->startForce(); }), 0.0f);
  }
  EXPECT_TRUE(Prop(0, ids[1])) << "the other prop stands";
}

TEST_F(LevelProps, ClearingARoomTellsEachClientOnce) {
  dungeon::RoomPlacer* room = level.FightRoom();
  ASSERT_TRUE(room);
  const engine::Vector3 centre = f.In(0, [&] { return room->transform().position(); });
  // The condition runs again on each poll, so both heroes are put back at the room's centre until
  // the master reports the room spawned. Each hero is moved on its own client.
  ASSERT_TRUE(f.RunUntil([&] {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i)->transform().set_position(centre); });
    return f.In(0, [&] { return room->isSpawned(); });
  }, 10.0));
  // Clears heard before this point are subtracted, so only the room fought below is measured.
  const int before[2] = {heard[0]->roomsFinished, heard[1]->roomsFinished};
  ASSERT_TRUE(f.RunUntil([&] {
    f.In(0, [&] {
      for (engine::GameObject* mob : room->GetAllMobs()) {
        player::Health* health = player::Health::GetHealth(mob);
        // Runs on the master at each poll, so mobs that join the list later are killed too. The
        // isDead check keeps a dead mob still in the list from being hit again.
        if (health && !health->isDead()) health->Damage(1000000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      }
    });
    return f.In(0, [&] { return room->IsFinish(); });
  }, 60.0));
  // An extra second after the finish, so that the other client hears of it and a duplicate event
  // would be counted.
  f.world.RunFor(1.0);
  EXPECT_EQ(heard[0]->roomsFinished - before[0], 1);
  EXPECT_EQ(heard[1]->roomsFinished - before[1], 1);
}

TEST_F(LevelProps, TheFallVolumePutsTheOwnHeroBackOnTheFloor) {
  // Created before the hero is dropped, so the lines logged during the rescue are captured.
  testing_support::LogLines log;
  engine::GameObject* hero = Hero(1);
  const engine::Vector3 start = f.In(1, [&] { return hero->transform().position(); });
  // Only the height changes, which lets the checks below compare x and z with the starting place,
  // allowing 2 units of drift.
  f.In(1, [&] { hero->transform().set_position(engine::Vector3(start.x, -18.0f, start.z)); });
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return hero->transform().position().y > -1.0f; }); }, 2.0));
  const engine::Vector3 back = f.In(1, [&] { return hero->transform().position(); });
  EXPECT_NEAR(back.x, start.x, 2.0f);
  EXPECT_NEAR(back.z, start.z, 2.0f);
  EXPECT_TRUE(log.Has("has been fallen"));
  EXPECT_TRUE(log.Has("position: (")) << "the volume's rescue put it back";
}

TEST_F(LevelProps, AMobInTheFallVolumeDies) {
  dungeon::RoomPlacer* room = level.FightRoom();
  ASSERT_TRUE(room);
  const engine::Vector3 centre = f.In(0, [&] { return room->transform().position(); });
  ASSERT_TRUE(f.RunUntil([&] {
    for (int i = 0; i < 2; ++i) f.In(i, [&] { Hero(i)->transform().set_position(centre); });
    return f.In(0, [&] { return !room->GetAllMobs().empty(); });
  }, 20.0));
  // The mob is followed by its id, since its object may disappear when it dies and each client has
  // its own copy.
  const std::int32_t id = f.In(0, [&] { return room->GetAllMobs().front()->GetComponent<realtime::NetworkView>()->viewID(); });
  // A mob counts as dead on client i if its view is gone, it has no Health, its Health says so, or
  // its object is inactive. This way the answer does not depend on how far the removal has come on
  // that client.
  const auto dead = [&](int i) {
    return f.In(i, [&] {
      realtime::NetworkView* view = f.client(i).FindView(id);
      player::Health* health = view ? player::Health::GetHealth(&view->gameObject()) : nullptr;
      return !health || health->isDead() || !view->gameObject().activeInHierarchy();
    });
  };
  // Proves the mob was alive beforehand; otherwise the wait below could succeed without the fall
  // volume doing anything.
  ASSERT_FALSE(dead(0));
  ASSERT_TRUE(f.RunUntil([&] {
    f.In(0, [&] {
      // Set again on each poll, so the mob stays at this depth even if something moves it in
      // between. The view is looked up each time because it may already be gone.
      if (realtime::NetworkView* view = f.client(0).FindView(id)) view->transform().set_position(engine::Vector3(centre.x, -18.0f, centre.z));
    });
    return dead(0) && dead(1);
  }, 5.0));
}

TEST_F(LevelProps, AnAttractionFliesToTheOwnHeroAtMostAtFortyOnceItsWaitEnds) {
  struct Case {
    bool isBlock;
    bool wave;  // the wait ends with a wave's end, else a room's
  };
  // The wave field is read only when isBlock is set, so the unblocked case needs just one row.
  for (const Case& c : {Case{false, false}, Case{true, true}, Case{true, false}}) {
    SCOPED_TRACE(testing::Message() << "isBlock " << c.isBlock << ", wave " << c.wave);
    engine::GameObject* hero = Hero(1);
    const engine::Vector3 heroAt = f.In(1, [&] { return hero->transform().position(); });
    auto* attraction = f.In(1, [&] {
      engine::GameObject& go = engine::GameObject::Create("Attracted");
      // Kept inactive until Setup has run, so the component becomes active with its settings
      // already in place.
      go.SetActive(false);
      // Far enough that the object cannot arrive during the measurements: at 40 units a second,
      // even 2.2 s of flight covers only 88 of the 200 units.
      go.transform().set_position(heroAt + engine::Vector3(200, 0, 0));
      auto& a = go.AddComponent<dungeon::AttractionController>();
      // A maxMoveSpeed of 0 selects kDefaultMaxMoveSpeed, which the speed check below expects.
      a.Setup({.startMoveSpeed = 30, .maxMoveSpeed = 0, .speedCoef = 0.5f, .attractStartDelay = 0.5f, .isBlock = c.isBlock, .waitEndBattle = false});
      go.SetActive(true);
      return &a;
    });
    const auto at = [&] { return f.In(1, [&] { return attraction->transform().position(); }); };
    // Four times the start delay of 0.5 s: an unblocked object is flying by now, while a blocked
    // one must still be waiting.
    f.world.RunFor(2.0);
    if (c.isBlock) {
      EXPECT_FALSE(f.In(1, [&] { return attraction->isFlying(); })) << "waits for the end of a wave or room";
      f.In(1, [&] {
        if (c.wave) {
          core::GlobalEventManager::Get().GetEvent<hud::FinishWaveEvent>().Publish(5.0f);
        } else {
          core::GlobalEventManager::Get().GetEvent<core::FinishRoomEvent>().Publish();
        }
      });
      // The start delay counts from the event, not from activation, so 0.3 s is still inside its
      // 0.5 s. The wait below covers the remaining 0.2 s.
      f.world.RunFor(0.3);
      EXPECT_FALSE(f.In(1, [&] { return attraction->isFlying(); })) << "still in its start delay";
    }
    ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return attraction->isFlying(); }); }, 1.0));
    f.world.RunFor(0.2);
    EXPECT_EQ(f.In(1, [&] { return attraction->speed(); }), dungeon::AttractionController::kDefaultMaxMoveSpeed);
    const engine::Vector3 before = at();
    // The last frame's length stands for the next one, so this relies on the world stepping
    // evenly.
    const float frame = f.In(1, [] { return engine::Time::deltaTime(); });
    f.world.Step();
    const float moved = glm::length(at() - before);
    EXPECT_GT(moved, 0.0f);
    // At 40 units a second, a frame of 0.02 s would allow 0.8 units. The factor 1.001 only absorbs
    // float rounding.
    EXPECT_LE(moved, dungeon::AttractionController::kDefaultMaxMoveSpeed * frame * 1.001f);
    // The step after this lets the destruction take effect before the next case creates its own
    // object.
    f.In(1, [&] { engine::Destroy(attraction->gameObject()); });
    f.world.Step();
  }
}

// One client without a room: loose pieces and props of the Crypt's themes.
class PropsExplosion : public ::testing::Test {
 protected:
  void SetUp() override {
    world.In(0, [] {
      engine::PhysicsLayers::Register();
      dungeon::PropTemplates::RegisterTheme("CryptHall");
    });
  }
  // Creates a small loose body on the Pieces layer. Call it inside world.In, since the object is
  // created in the current client's world.
  engine::Rigidbody& Piece(engine::Vector3 at) {
    engine::GameObject& go = engine::GameObject::Create("Loose");
    go.set_layer(engine::PhysicsLayers::Pieces);
    go.transform().set_position(at);
    go.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(0.2f));
    auto& body = go.AddComponent<engine::Rigidbody>();
    // Without gravity, only the explosion can move a piece, so the tests may demand that others
    // stay within 1e-4 of their place.
    body.set_useGravity(false);
    return body;
  }
  testing_support::TestWorld world;
};

TEST_F(PropsExplosion, PiecesArePushedOutwardsButOneAtTheCentreIsNotAndAStrayColliderIsLogged) {
  testing_support::LogLines log;
  world.In(0, [&] {
    const engine::Vector3 c(10, 1, 10);
    engine::Rigidbody& centre = Piece(c);
    engine::Rigidbody& near = Piece(c + engine::Vector3(1, 0, 0));
    engine::Rigidbody& far = Piece(c + engine::Vector3(0, 0, 6));
    engine::GameObject& stray = engine::GameObject::Create("Stray");
    // On the Destroyable layer but without a DestroyableObject, and 2 units from the centre, so
    // the explosion of radius 3 finds it and has to log it instead of breaking it.
    stray.set_layer(engine::PhysicsLayers::Destroyable);
    stray.transform().set_position(c + engine::Vector3(0, 0, -2));
    stray.AddComponent<engine::BoxCollider>();
    // One frame passes first, so the blast meets bodies the world has already stepped.
    world.Step();
    auto& explosions = dungeon::DestroyingController::Get();
    explosions.ExplodeArea(c, 3.0f, 50.0f, 3.0f, 100.0f);
    {
      // The buffers of the first explosion serve the next.
      const CountedAllocations counted;
      // Centred 100 units away, out of reach of all the bodies above, so it adds no second push to
      // the positions checked below.
      explosions.ExplodeArea(c + engine::Vector3(0, 0, 100), 3.0f, 50.0f, 3.0f, 100.0f);
      EXPECT_EQ(counted.count(), 0u);
    }
    world.RunFor(0.2);
    EXPECT_LT(glm::length(centre.transform().position() - c), 1e-4f) << "no direction at the centre";
    // The piece started at c.x + 1, so it must have moved more than 0.05 outwards.
    EXPECT_GT(near.transform().position().x, c.x + 1.05f) << "pushed away from the centre";
    EXPECT_NEAR(near.transform().position().z, c.z, 1e-3f);
    EXPECT_LT(glm::length(far.transform().position() - (c + engine::Vector3(0, 0, 6))), 1e-4f) << "outside the piece radius";
  });
  EXPECT_TRUE(log.Has("cun't find DestroyableObject component"));
}

TEST_F(PropsExplosion, AReusedBrokenCopyPutsItsPiecesBackBeforeTheNextPush) {
  world.In(0, [&] {
    const std::string broken = dungeon::PropTemplates::Broken(dungeon::PropTemplates::Crate("Crypt"));
    engine::GameObject* first = core::PoolsManager::Inst(broken, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(first);
    auto* copy = first->GetComponent<dungeon::BrokenObject>();
    std::vector<engine::Rigidbody*> pieces;
    first->GetComponentsInChildren(pieces);
    ASSERT_FALSE(pieces.empty());
    std::vector<engine::Vector3> authored;
    // Taken before Init and ApplyForce, while the pieces still stand as the template placed them.
    for (engine::Rigidbody* piece : pieces) authored.push_back(piece->transform().localPosition());
    copy->Init(10.0f, nullptr, 1.0f);
    copy->ApplyForce();
    world.RunFor(1.0);
    EXPECT_GT(glm::length(pieces.back()->transform().localPosition() - authored.back()), 0.1f) << "the first break scattered them";
    core::PoolsManager::Despawn(first);
    world.Step();
    engine::GameObject* again = core::PoolsManager::Inst(broken, engine::Vector3(20, 0, 0), engine::Quaternion(1, 0, 0, 0));
    // The checks below go on using copy and pieces from the first use, which is valid only if the
    // pool returned the same object.
    ASSERT_EQ(again, first) << "the pool hands the same copy back";
    // With zero force and no ApplyForce call, any offset or velocity found below is left over from
    // the first break. Local positions are compared, so the new place at x = 20 does not matter.
    copy->Init(0.0f, nullptr, 1.0f);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_LT(glm::length(pieces[i]->transform().localPosition() - authored[i]), 1e-4f) << "piece " << i;
      EXPECT_LT(glm::length(pieces[i]->velocity()), 1e-4f) << "piece " << i;
    }
  });
}

TEST(PropsAttraction, AFlightFollowsTheHeroFrameAfterFrameAllocatingNothing) {
  testing_support::TestWorld world;
  world.In(0, [&] {
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    hero.AddComponent<player::Health>();
    auto& director = engine::GameObject::Create("GameManager").AddComponent<run::GameManager>();
    director.SetPlayer(hero);
    engine::GameObject& go = engine::GameObject::Create("Attracted");
    go.SetActive(false);
    // Far enough for the whole flight: at 20 units a second, the 2.5 s simulated here cover at
    // most 50 of the 500 units.
    go.transform().set_position(engine::Vector3(500, 0, 0));
    auto& attraction = go.AddComponent<dungeon::AttractionController>();
    // Unlike a maximum of 0, this 20 is used as given, and the speed check below relies on it.
    attraction.Setup({.startMoveSpeed = 1, .maxMoveSpeed = 20, .speedCoef = 0.1f, .attractStartDelay = 0.2f, .isBlock = false, .waitEndBattle = false});
    go.SetActive(true);
    world.RunFor(1.5);  // past its delay and up to its top speed
    ASSERT_TRUE(attraction.isFlying());
    ASSERT_EQ(attraction.speed(), 20.0f);
    const float before = go.transform().position().x;
    {
      const CountedAllocations counted;
      world.RunFor(1.0);
      EXPECT_EQ(counted.count(), 0u);
    }
    // x falls because the hero stands at the origin, on the lower side of the object.
    EXPECT_NEAR(go.transform().position().x, before - 20.0f, 0.5f) << "a second at its top speed of 20";
  });
}

}  // namespace
