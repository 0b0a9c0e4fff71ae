/*
 * Runs two simulated clients in one seeded level and checks how chests behave on each of them,
 * with client 0 as the master. Objects are handed around as view ids, because each client holds
 * its own copy of an object; f.In runs a piece of code as the chosen client. Effects that should
 * appear are awaited with RunUntil, while effects that must not appear get a fixed RunFor before
 * the check. Five tests cover mob chests (breaking, the destroy-all signal, the landing blow,
 * refused calls), and two cover the loot of chests that are opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/LevelDefinition.h"
#include "src/core/data/PortalStonesMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/objects/ChestLoot.h"
#include "src/dungeon/objects/ChestMobSpawner.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/mobs/LootPickup.h"
#include "src/mobs/MobController.h"
#include "src/mobskills/BossEvents.h"
#include "src/net/rooms/GameSearcher.h"
#include "src/player/health/Health.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/run/PortalStone.h"
#include "src/run/GameManager.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/LogLines.h"

namespace {

using dungeon::ChestMobSpawner;
using dungeon::RoomPlacer;

// Two clients in the seeded level; the master places mob chests.
class MobChestLevel : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so the tests can take a
  // built level with both heroes for granted.
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
  }

  // The pointer belongs to client i's copy. It is null when that client has no such view, which is
  // how the tests notice that a chest is gone, so look it up afresh after stepping the world
  // instead of keeping it.
  engine::GameObject* Object(int i, std::int32_t id) {
    return f.In(i, [&] {
      realtime::NetworkView* view = f.client(i).FindView(id);
      return view ? &view->gameObject() : nullptr;
    });
  }
  // The master's chest at p, seen by both clients; its view id.
  std::int32_t PlaceChest(engine::Vector3 p) {
    // An id of 0 stands for a failed instantiation. The helper returns a value, so it cannot use
    // ASSERT; it records the failure and carries on.
    const std::int32_t id = f.In(0, [&] {
      engine::GameObject* go = f.client(0).InstantiateSceneObject(ChestMobSpawner::kTemplate, p, engine::Quaternion(1, 0, 0, 0));
      return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
    EXPECT_NE(id, 0);
    EXPECT_TRUE(f.RunUntil([&] { return Object(1, id) != nullptr; }));
    f.world.RunFor(0.1);  // both started: hooked to their health and the bus
    return id;
  }
  // The damage is applied to client i's own copy of the object, so i decides whether the hit comes
  // from the master or from the other player. If that copy is already gone, nothing happens and
  // nothing is reported.
  void Hit(int i, std::int32_t id, int damage) {
    f.In(i, [&] {
      if (engine::GameObject* go = Object(i, id)) {
        player::Health::GetHealth(go)->Damage(damage, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      }
    });
  }
  // View ids of the chest mobs client i sees.
  std::set<std::int32_t> ChestMobs(int i) {
    return f.In(i, [] {
      std::set<std::int32_t> ids;
      for (mobs::MobController* mob : engine::FindObjectsOfType<mobs::MobController>()) {
        const std::string& name = mob->gameObject().name();
        // The name prefix is the only filter, so a room mob with such a name would be counted too.
        // The first test checks that the set is empty before it breaks its chest.
        if (name.starts_with("SkeletonMob") || name.starts_with("SkeletonArcherMob")) {
          ids.insert(mob->GetComponent<realtime::NetworkView>()->viewID());
        }
      }
      return ids;
    });
  }
  engine::GameObject* Hero(int i) { return f.In(i, [] { return run::GameManager::Get().GetCurrentPlayer(); }); }
  int HeroHp(int i) { return f.In(i, [&] { return player::Health::GetHealth(Hero(i))->health(); }); }
  void PutHero(int i, engine::Vector3 p) {
    f.In(i, [&] { Hero(i)->transform().set_position(p); });
  }
  engine::Vector3 HeroAt(int i) { return f.In(i, [&] { return Hero(i)->transform().position(); }); }
  // The heroes walked into the master's first fight room until it fights; its centre.
  engine::Vector3 StartFight(RoomPlacer*& room) {
    // The room is client 0's object. When there is none, the origin is returned with a null room,
    // so callers assert the room before they use either.
    room = level.FightRoom();
    EXPECT_TRUE(room);
    if (!room) return engine::Vector3(0);
    const engine::Vector3 centre = f.In(0, [&] { return room->transform().position(); });
    // The condition has a side effect: both heroes are put back at the centre each time it is
    // evaluated, so they cannot drift out of the room before it spawns.
    EXPECT_TRUE(f.RunUntil([&] {
      for (int i = 0; i < 2; ++i) PutHero(i, centre);
      return room->isSpawned();
    }, 10.0));
    // Spawning and having mobs are awaited separately, so that callers take their mob count from a
    // room that already lists some.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 10.0));
    return centre;
  }
  // The master kills every room mob but those kept.
  void KillRoomMobs(RoomPlacer* room, const std::set<std::int32_t>& kept) {
    // Dead mobs may still be in the list, hence the isDead test. A kept mob is recognised by its
    // view id, which holds on either client, unlike a pointer.
    f.In(0, [&] {
      for (engine::GameObject* mob : room->GetAllMobs()) {
        if (kept.contains(mob->GetComponent<realtime::NetworkView>()->viewID())) continue;
        player::Health* health = player::Health::GetHealth(mob);
        if (health && !health->isDead()) health->Damage(1000000, -1, nullptr, engine::Vector3(0), false, false, nullptr);
      }
    });
  }

  // Must stay declared before f: members are initialised in declaration order, and f refers into
  // level.
  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
};

TEST_F(MobChestLevel, ABrokenChestBecomesOneOfItsMobsOnBothAndTheRoomStaysLockedUntilItDies) {
  RoomPlacer* room = nullptr;
  const engine::Vector3 centre = StartFight(room);
  ASSERT_TRUE(room);
  const std::int32_t chest = PlaceChest(centre + engine::Vector3(1, 0, 1));
  // Taken with the chest already placed but still whole, so the later comparison with counted + 1
  // measures the break alone.
  const int counted = f.In(0, [&] { return room->mobCount(); });

  Hit(1, chest, 1000000);  // not the chest's owner: nothing happens
  // Nothing is expected to happen, so there is no condition to wait for; half a second gives a
  // wrong reaction time to show.
  f.world.RunFor(0.5);
  ASSERT_NE(Object(0, chest), nullptr);
  EXPECT_TRUE(ChestMobs(0).empty());

  Hit(0, chest, 1000000);
  // Comparing the id sets, not just their sizes, proves that both clients see the same networked
  // mob and not one made separately on each.
  ASSERT_TRUE(f.RunUntil([&] { return ChestMobs(0).size() == 1 && ChestMobs(1) == ChestMobs(0); }));
  EXPECT_TRUE(f.RunUntil([&] { return Object(0, chest) == nullptr && Object(1, chest) == nullptr; }));
  const std::set<std::int32_t> fromChest = ChestMobs(0);
  EXPECT_EQ(f.In(0, [&] { return room->mobCount(); }), counted + 1);
  f.world.RunFor(1.0);
  EXPECT_EQ(ChestMobs(0), fromChest) << "a chest turns into one mob only";

  // Everything else dead: the chest's mob still holds the room.
  for (int n = 0; n < 40 && !f.In(0, [&] { return room->IsFinish(); }); ++n) {
    // Repeated so that mobs joining the room between rounds die as well. Forty rounds of 0.25 give
    // at most 10 seconds, and the loop stops early if the room finishes, which the next check then
    // reports as a failure.
    KillRoomMobs(room, fromChest);
    f.world.RunFor(0.25);
  }
  EXPECT_FALSE(f.In(0, [&] { return room->IsFinish(); }));
  // The door state is read on client 1, so this also shows that the lock holds away from the
  // master.
  EXPECT_TRUE(f.In(1, [] { return dungeon::RoomDoor::isDoorsBlocked(); }));

  EXPECT_TRUE(f.RunUntil([&] {
    // With nothing kept, the chest's mob dies too, and the room can finish. The other client's
    // doors are awaited separately below, since they may open a little later than the master's
    // room ends.
    KillRoomMobs(room, {});
    return f.In(0, [&] { return room->IsFinish(); });
  }, 20.0));
  EXPECT_TRUE(f.RunUntil([&] { return f.In(1, [] { return !dungeon::RoomDoor::isDoorsBlocked(); }); }, 5.0));
}

TEST_F(MobChestLevel, InATournamentTheChestsMobJoinsNoCount) {
  RoomPlacer* room = nullptr;
  const engine::Vector3 centre = StartFight(room);
  ASSERT_TRUE(room);
  const std::int32_t chest = PlaceChest(centre + engine::Vector3(1, 0, 1));
  // The tournament flag is set on the master only, after the fight has begun but before the chest
  // breaks, so the break is the step that meets it.
  f.In(0, [] { engine::GameObject::Create("Searcher").AddComponent<net::GameSearcher>().SetTournament(true); });
  const int counted = f.In(0, [&] { return room->mobCount(); });

  Hit(0, chest, 1000000);
  ASSERT_TRUE(f.RunUntil([&] { return ChestMobs(1).size() == 1; }));
  // The id is copied out before the temporary set is destroyed. Reading the first element relies
  // on the master having the mob that client 1 was just seen to have.
  const std::int32_t mob = *ChestMobs(0).begin();
  EXPECT_EQ(f.In(0, [&] { return room->mobCount(); }), counted);
  // An unchanged count could also come from one mob leaving as another joins, so the list itself
  // is searched for the chest's mob.
  for (engine::GameObject* fought : f.In(0, [&] { return room->GetAllMobs(); })) {
    EXPECT_NE(f.In(0, [&] { return fought->GetComponent<realtime::NetworkView>()->viewID(); }), mob);
  }
}

// Outside any fight: the mobs come all the same, counted nowhere.
TEST_F(MobChestLevel, TheDestroyAllSignalTurnsOnlyLiveChestsAndOnlyOnTheMaster) {
  ASSERT_EQ(f.In(0, [] { return RoomPlacer::currentRoomPlacer(); }), nullptr);
  // Created before the first chest is broken, so that it is listening when the message about the
  // missing room is written.
  testing_support::LogLines log;
  const engine::Vector3 at = HeroAt(0) + engine::Vector3(4, 0, 0);
  const std::int32_t broken = PlaceChest(at);
  const std::int32_t whole = PlaceChest(at + engine::Vector3(0, 0, 3));
  Hit(0, broken, 1000000);
  ASSERT_TRUE(f.RunUntil([&] { return ChestMobs(0).size() == 1; }));
  EXPECT_TRUE(log.Has("no current room"));

  // Publishes on client i's own event bus, then waits a fixed time, because two of the three
  // signals are expected to change nothing.
  const auto signal = [&](int i) {
    f.In(i, [] { core::GlobalEventManager::Get().GetEvent<core::DestroyAllBossChestsEvent>().Publish(); });
    f.world.RunFor(0.5);
  };
  // The other client has to go first: once the master's signal has turned the whole chest, there
  // would be nothing left for this one to leave alone.
  signal(1);
  EXPECT_EQ(ChestMobs(0).size(), 1u) << "the other client's signal turns nothing";
  ASSERT_NE(Object(0, whole), nullptr);

  signal(0);
  // One mob came from the chest broken earlier and one comes from the whole chest. A third would
  // mean that the broken chest had turned again.
  EXPECT_TRUE(f.RunUntil([&] { return ChestMobs(1).size() == 2; }));
  EXPECT_EQ(Object(0, whole), nullptr);
  signal(0);
  EXPECT_EQ(ChestMobs(0).size(), 2u) << "a chest already turned makes no second mob";
}

// Where client i's pickups of each kind lie.
using ChestPickupSpots = std::multiset<std::pair<std::string, std::vector<float>>>;
ChestPickupSpots ChestPickups(testing_support::NetFixture& f, int i) {
  return f.In(i, [] {
    ChestPickupSpots found;
    for (mobs::LootPickup* pickup : engine::FindObjectsOfType<mobs::LootPickup>()) {
      const engine::Vector3 p = pickup->transform().position();
      // A multiset keeps two equal pickups on the same spot apart, and a vector of floats brings
      // the ordering it needs. Positions are compared exactly, so a pickup that moves between two
      // snapshots counts as a new one.
      found.emplace(pickup->kind(), std::vector<float>{p.x, p.y, p.z});
    }
    return found;
  });
}

TEST_F(MobChestLevel, ARoomChestGivesEachPlayerItsOwnRollFromItsSlots) {
  const std::int32_t chest = f.In(0, [&] {
    engine::GameObject* go = f.client(0).InstantiateSceneObject("IronChest", HeroAt(0) + engine::Vector3(0, 0, 20),
                                                                engine::Quaternion(1, 0, 0, 0));
    return go ? go->GetComponent<realtime::NetworkView>()->viewID() : 0;
  });
  ASSERT_NE(chest, 0);
  ASSERT_TRUE(f.RunUntil([&] { return Object(1, chest) != nullptr; }));
  const dungeon::ChestLoot* loot = dungeon::ChestLoots::Get().Find("IronChest");
  ASSERT_NE(loot, nullptr);
  // Collects each object that a slot's table could give, whatever its odds, to tell slot loot from
  // whatever else the chest may drop.
  std::set<std::string> fromSlots;
  for (const dungeon::LootSlot& slot : loot->slots) {
    for (const mobs::Loot& row : slot.table) fromSlots.insert(row.lootObject);
  }
  // Opens the chest on client i's copy and returns only the pickups that are new on that client's
  // screen.
  const auto open = [&](int i) {
    const auto before = ChestPickups(f, i);
    f.In(i, [&] { Object(i, chest)->GetComponent<dungeon::ChestController>()->OnOpen(); });
    f.world.RunFor(0.1);
    const ChestPickupSpots after = ChestPickups(f, i);
    ChestPickupSpots added;
    // Needs sorted ranges, which multisets provide, and it respects repeats: two equal entries
    // after and one before leave one added.
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(added, added.end()));
    return added;
  };
  // Snapshot of the second client before the first one opens the chest; equality afterwards shows
  // that nothing appeared there and nothing moved.
  const auto other = ChestPickups(f, 1);
  const auto first = open(0);
  EXPECT_EQ(ChestPickups(f, 1), other) << "the opener's loot lands on the opener's screen only";
  const auto second = open(1);
  for (const auto* roll : {&first, &second}) {
    int slotted = 0;
    // Loot from outside the slots is allowed in a roll; only one slotted pickup is required.
    for (const auto& [kind, at] : *roll) slotted += fromSlots.contains(kind) ? 1 : 0;
    EXPECT_GE(slotted, 1) << "the first slot always gives";
  }
  // Kinds and positions are compared together, so the same kinds lying on different spots already
  // count as different.
  EXPECT_NE(first, second) << "each player draws apart";
  EXPECT_TRUE(f.In(0, [&] { return Object(0, chest)->GetComponent<dungeon::ChestController>()->isOpened(); }));
}

TEST_F(MobChestLevel, AGoldenChestDropsTheLevelsPortalStoneOnlyToAHeroWithoutOneWhosePortalMasterIsFree) {
  const core::PortalStonesMap& map = core::PortalStonesMap::Get();
  const std::string levelName = f.In(0, [] {
    return engine::Singleton<dungeon::LevelBuildDirector>::Get()->GetCurrentLevelDefinition()->levelName;
  });
  // The level has to be named in the map; without an entry, the checks below would have no portal
  // name to compare with.
  const auto entry = std::find_if(map.portalsStonesData.begin(), map.portalsStonesData.end(),
                                  [&](const auto& data) { return data.dropInLevel == levelName; });
  ASSERT_NE(entry, map.portalsStonesData.end()) << levelName << " drops no stone";
  int opened = 0;
  // The stones client 0 sees after opening n more golden chests.
  const auto stonesAfter = [&](int n) {
    // The opened counter lives outside the lambda and keeps growing across calls, so chests never
    // share a spot: the first twelve stand at x offsets 0 to 33, the next twelve at 36 to 69.
    for (int k = 0; k < n; ++k, ++opened) {
      f.In(0, [&] {
        engine::GameObject* go = f.client(0).InstantiateSceneObject(
            "GoldenChest", HeroAt(0) + engine::Vector3(3.0f * static_cast<float>(opened), 0, 20), engine::Quaternion(1, 0, 0, 0));
        go->GetComponent<dungeon::ChestController>()->OnOpen();
      });
    }
    f.world.RunFor(0.1);
    // Returns all stones present, not just those of the latest batch, so callers compare totals.
    return f.In(0, [] { return engine::FindObjectsOfType<run::PortalStone>(); });
  };
  const std::string master = "hostage_" + map.hostagePortalMaster;
  // Starts with the master at 0, so the first batch leaves no stones and the next total counts the
  // second batch alone.
  f.In(0, [&] { backend::NetworkPrefs::SetInt(master, 0); });
  EXPECT_TRUE(stonesAfter(12).empty()) << "no stone while the portal master is caged";

  f.In(0, [&] { backend::NetworkPrefs::SetInt(master, 1); });
  const std::vector<run::PortalStone*> stones = stonesAfter(12);
  ASSERT_FALSE(stones.empty()) << "twelve chests at a chance of " << map.spawnChance;
  // An upper bound as well as a lower one: twelve stones from twelve chests would mean that the
  // chance is ignored.
  EXPECT_LT(stones.size(), 12u) << "on the map's chance, not every time";
  f.In(0, [&] {
    EXPECT_EQ(stones.front()->GetPortalName(), entry->portalName);
    EXPECT_NE(stones.front()->tooltipText().find(engine::Localization::Translate(entry->portalName)), std::string::npos);
  });

  f.In(0, [&] { Hero(0)->GetComponent<player::PlayerPortalStone>()->SetPortalNameToPlayer(entry->portalName); });
  // Equal totals mean that this batch added nothing: if the previous batch left 3 stones, there
  // must still be 3.
  EXPECT_EQ(stonesAfter(12).size(), stones.size()) << "a hero who carries a stone finds no other";
}

TEST_F(MobChestLevel, TheDroppedChestsBlowHurtsOwnHeroesWithinItsRadiusNeverADeadOneAndGoesWithItsOwner) {
  const engine::Vector3 start = HeroAt(0);
  // Height adds to the distance from the chest. With a gap below 0.5, the hero placed 1.9 away is
  // at most about 1.97 away in space, and the one at 2.1 can only be farther, so the two stay on
  // either side of the radius.
  ASSERT_LT(std::abs(start.y - ChestMobSpawner::kLandingHeight), 0.5f) << "the heroes stand near the chest's landing height";
  const std::int32_t chest = PlaceChest(start + engine::Vector3(0, 0, 6));
  engine::Vector3 end = start + engine::Vector3(6, 0, 0);
  // The blow measures from the chest, which lands at a fixed height.
  end.y = ChestMobSpawner::kLandingHeight;
  // Held in place: the heroes' own movement and the chest's body would nudge them.
  const auto hold = [&] {
    // Adding start.y - end.y to end.y gives start.y again, so the heroes keep their standing
    // height although end lies at the landing height.
    PutHero(0, end + engine::Vector3(1.9f, start.y - end.y, 0));
    PutHero(1, end + engine::Vector3(-2.1f, start.y - end.y, 0));
  };
  hold();
  // Past the heroes' spawn shields, with room for a blow.
  const auto hero = [&](int i) { return static_cast<player::PlayerHealth*>(player::Health::GetHealth(Hero(i))); };
  // An immortal hero would lose no health, and the blow would seem to have missed. Each shield is
  // read on the hero's own client.
  ASSERT_TRUE(f.RunUntil([&] { return !f.In(0, [&] { return hero(0)->isImmortal(); }) && !f.In(1, [&] { return hero(1)->isImmortal(); }); }, 10.0));
  for (int i = 0; i < 2; ++i) f.In(i, [&] { hero(i)->SetHealth(1000); });
  f.world.RunFor(0.3);
  // Both baselines are read after the health is raised and has had time to settle, so that a later
  // drop can be put down to the blow.
  const int hp0 = HeroHp(0);
  const int hp1 = HeroHp(1);

  // The owner: the other player's hero, as the master sees it.
  const std::int32_t owner = f.In(1, [&] { return Hero(1)->GetComponent<realtime::NetworkView>()->viewID(); });
  f.In(0, [&] { Object(0, chest)->GetComponent<ChestMobSpawner>()->StartDropAnimation(end, false, *Object(0, owner)); });
  EXPECT_TRUE(f.RunUntil([&] {
    hold();
    return HeroHp(0) < hp0;
  }, 5.0));
  // The wait above ends as soon as hero 0 is hurt; this extra time lets a wrong hit on hero 1 show
  // before its health is compared.
  f.world.RunFor(0.5);
  EXPECT_EQ(HeroHp(1), hp1) << "2.1 units away is outside the blow";
  const engine::Vector3 landed = f.In(1, [&] { return Object(1, chest)->transform().position(); });
  EXPECT_FLOAT_EQ(landed.y, ChestMobSpawner::kLandingHeight);
  // Height is zeroed on both sides, because it was checked exactly above; only the horizontal
  // landing spot gets a tolerance.
  EXPECT_LT(glm::distance(engine::Vector3(landed.x, 0, landed.z), engine::Vector3(end.x, 0, end.z)), 0.2f);

  // A dead hero takes no blow.
  f.In(0, [&] { player::Health::GetHealth(Hero(0))->Damage(1000000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  ASSERT_TRUE(f.In(0, [&] { return player::Health::GetHealth(Hero(0))->isDead(); }));
  const int deadHp = HeroHp(0);
  int hurt = 0;
  f.In(0, [&] {
    // Health alone might stay the same even if a dead hero were struck, so damage events are
    // counted too. The subscription is made after the killing hit, which therefore is not counted.
    player::Health::GetHealth(Hero(0))->onGetDamaged.Subscribe([&hurt](int, engine::GameObject*, const std::any*) { ++hurt; });
    Object(0, chest)->GetComponent<realtime::NetworkView>()->RPC<&ChestMobSpawner::AoeDamageRPC>(realtime::RpcTarget::All);
  });
  f.world.RunFor(0.5);
  EXPECT_EQ(hurt, 0);
  EXPECT_EQ(HeroHp(0), deadHp);

  // The owner's death takes the chest with it, on both.
  f.In(1, [&] { hero(1)->Damage(1000000, -1, nullptr, engine::Vector3(0), false, false, nullptr); });
  EXPECT_TRUE(f.RunUntil([&] { return Object(0, chest) == nullptr && Object(1, chest) == nullptr; }));
  // The chest vanishes when it turns into a mob as well, so the missing mob is what tells the two
  // endings apart.
  EXPECT_TRUE(ChestMobs(0).empty()) << "a chest whose owner died turns into nothing";
}

TEST_F(MobChestLevel, ABlowOrZoneFromAnotherThanTheMasterIsRefused) {
  const engine::Vector3 at = HeroAt(0) + engine::Vector3(1, 0, 0);
  const std::int32_t chest = PlaceChest(at);
  const std::int32_t sender = f.client(1).localActorNumber();
  const auto refused = [&] { return f.In(0, [&] { return f.client(0).refusedCalls().from(sender); }); };
  // Refusals are counted per sender and compared with this starting value, so any earlier ones
  // from client 1 do no harm.
  const std::int64_t before = refused();
  f.In(1, [&] {
    auto* view = Object(1, chest)->GetComponent<realtime::NetworkView>();
    // Others leaves out the sender, so with two clients both calls go to the master alone: one
    // refusal each, hence before + 2.
    view->RPC<&ChestMobSpawner::ShowAlertZoneRPC>(realtime::RpcTarget::Others, at);
    view->RPC<&ChestMobSpawner::AoeDamageRPC>(realtime::RpcTarget::Others);
  });
  EXPECT_TRUE(f.RunUntil([&] { return refused() == before + 2; }));
}

}  // namespace
