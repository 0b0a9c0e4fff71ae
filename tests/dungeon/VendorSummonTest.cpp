/*
 * Plays vendor summoning across two clients: client 1 uses an item, and the master decides whether
 * a vendor is made, moved or refused. Most tests place the summoner's hero, wait until the master
 * sees it there, use an item and then compare rooms, vendors, hints and the item on both sides.
 * Views are named by their network id, because each client has its own object for the same vendor
 * or hero. Other tests send the summon calls directly, move a vendor that doesn't exist, and check
 * the gold chest that a cleared room may leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/Random.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Text.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/data/InventoryItem.h"
#include "src/core/data/ItemDescriptions.h"
#include "src/core/data/SummonVendorItemDescription.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/objects/ChestController.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/dungeon/traders/TraderController.h"
#include "src/hud/HUDManager.h"
#include "src/items/DynamicItemEvents.h"
#include "src/items/usable/ItemController.h"
#include "src/items/usable/SummonVendorItemController.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/LogLines.h"

namespace {

using dungeon::RoomPlacer;
using dungeon::RoomsController;

// Both numbers also index two-element arrays in the tests below, so they have to stay 0 and 1.
constexpr int kSummonMaster = 0;
constexpr int kSummonClient = 1;  // not the master: its calls cross the network

// Counts how often the vendor's model was hidden.
class SummonModelHides final : public engine::Component {
 public:
  int hidden = 0;
  // Runs when the object it sits on is switched off, so hiding the model adds one to the count.
  void OnDisable() override { ++hidden; }
};

// The seeded level on two clients; client 1 holds the summoning items.
class VendorSummon : public ::testing::Test {
 protected:
  void SetUp() override {
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    f.In(kSummonClient, [&] {
      // Subscribed in client 1's context, so summoned lists only what is announced on the
      // summoner's side.
      core::GlobalEventManager::Get().GetEvent<core::OnVendorSummon>().Subscribe(
          core::EventHandler<std::string>::Bind(this, [this](const std::string& name) { summoned.push_back(name); }));
    });
  }

  std::int32_t SummonerHeroId() {
    return f.In(kSummonClient, [] { return run::GameManager::Get().GetCurrentPlayerView()->viewID(); });
  }
  items::ItemController* SummonerItems() {
    return f.In(kSummonClient, [] { return run::GameManager::Get().GetCurrentPlayer()->GetComponent<items::ItemController>(); });
  }
  std::shared_ptr<core::InventoryItem> Give(const char* description) {
    auto item = std::make_shared<core::InventoryItem>();
    // The description is dereferenced at once, so the name has to exist among the item
    // descriptions.
    f.In(kSummonClient, [&] { SummonerItems()->AddItem(*items::ItemDescriptions::Get().Find(description), item); });
    return item;
  }
  void Use(const std::shared_ptr<core::InventoryItem>& item) {
    f.In(kSummonClient, [&] {
      // The old hint is wiped first; otherwise HintShown could match the text left by an earlier
      // refusal.
      ClearHint();
      SummonerItems()->UseItem(*item);
    });
  }
  bool Holds(const std::shared_ptr<core::InventoryItem>& item) {
    return f.In(kSummonClient, [&] { return SummonerItems()->IsItemExist(*item); });
  }
  const items::SummonVendorItemController* Summoning(const std::shared_ptr<core::InventoryItem>& item) {
    // Gives null if the item has no controller or one of another kind, so callers check before
    // they use it.
    return f.In(kSummonClient, [&] { return dynamic_cast<const items::SummonVendorItemController*>(SummonerItems()->GetDynamicItem(*item)); });
  }
  engine::Text* HintText() {
    // The panel is found through the current context's singleton, so this has to run inside the
    // client whose hint is meant.
    auto* hud = engine::Singleton<hud::HUDManager>::Get();
    return hud->transform().Find("SafeArea/HintPanel/Text")->gameObject().GetComponent<engine::Text>();
  }
  void ClearHint() { HintText()->set_text(""); }
  // Until the summoner is shown the hint of that term.
  bool HintShown(const char* term) {
    // Compares translated text, with the term translated in the same client's context as the text
    // on display.
    return f.RunUntil([&] { return f.In(kSummonClient, [&] { return HintText()->text() == engine::Localization::Translate(term); }); }, 5.0);
  }

  // The summoner is put there as a teleport would, past the walls between; true once the master
  // sees its hero there too.
  bool PlaceSummoner(engine::Vector3 at) {
    const std::int32_t id = SummonerHeroId();
    // Collisions are switched off so that walls can't stop the hero on its way, and they stay off
    // for the rest of the test.
    f.In(kSummonClient, [] { run::GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerColisions>()->set_enabled(false); });
    const bool ok = f.RunUntil([&] {
      // The position is set again on each try until the master's copy is within 0.05 on both x and
      // z. Height is not compared.
      f.In(kSummonClient, [&] { run::GameManager::Get().GetCurrentPlayer()->transform().set_position(at); });
      return f.In(kSummonMaster, [&] {
        const engine::Vector3 p = realtime::RealtimeClient::Get().FindView(id)->transform().position();
        return std::abs(p.x - at.x) < 0.05f && std::abs(p.z - at.z) < 0.05f;
      });
    });
    return ok;
  }
  // Where the master puts a vendor summoned by the summoner's hero as it stands now.
  engine::Vector3 SpotBeforeSummoner() {
    const std::int32_t id = SummonerHeroId();
    return f.In(kSummonMaster, [&] {
      // Worked out from the master's copy of the hero, one unit ahead of it and then moved to the
      // nearest walkable point. Call it after PlaceSummoner and before the summon, while the hero
      // stands where the master will look.
      const engine::Transform& hero = realtime::RealtimeClient::Get().FindView(id)->transform();
      return engine::NavMesh::NearestWalkablePoint(hero.position() + hero.forward());
    });
  }

  RoomsController* Registry() { return f.In(kSummonMaster, [] { return engine::Singleton<RoomsController>::Get(); }); }
  RoomPlacer* StartRoom() { return f.In(kSummonMaster, [&] { return Registry()->GetStartRoomPlacer(); }); }
  std::vector<RoomPlacer*> Rooms(RoomPlacer::RoomType kind) {
    return f.In(kSummonMaster, [&] {
      std::vector<RoomPlacer*> found;
      for (const auto& [id, room] : Registry()->rooms()) {
        // Empty entries are skipped, and the end room is left out whatever its type.
        if (room && room->CurRoomType() == kind && !room->isEndRoom()) found.push_back(room.get());
      }
      return found;
    });
  }
  engine::Vector3 Centre(RoomPlacer* room) { return f.In(kSummonMaster, [&] { return room->GetCenterOfRoom(); }); }
  bool Finish(RoomPlacer* room) {
    // Ends the room on the master without a fight, then waits until it reports itself finished.
    f.In(kSummonMaster, [&] { room->ForceFinishRoom(); });
    return f.RunUntil([&] { return f.In(kSummonMaster, [&] { return room->IsFinish(); }); });
  }
  // The vendor's position on a client, found by its view id there.
  engine::Vector3 VendorOn(int client, std::int32_t viewId) {
    // The view is dereferenced, so callers first wait until that client knows the vendor.
    return f.In(client, [&] { return realtime::RealtimeClient::Get().FindView(viewId)->transform().position(); });
  }
  bool ModelShownOn(int client, std::int32_t viewId) {
    return f.In(client, [&] {
      return realtime::RealtimeClient::Get().FindView(viewId)->transform().Find("Model")->gameObject().activeInHierarchy();
    });
  }
  int TradersOn(int client) {
    return f.In(client, [] { return static_cast<int>(engine::FindObjectsOfType<dungeon::TraderController>().size()); });
  }
  // Distance on the ground, ignoring height: (0, 5, 0) and (3, 0, 4) are 5 apart.
  static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  // The vendor a summoning item calls standing in the room, or none.
  static engine::GameObject* VendorIn(RoomPlacer* room, const char* description) {
    const auto* summon = dynamic_cast<const items::SummonVendorItemDescription*>(items::ItemDescriptions::Get().Find(description));
    // The level's trader has a place of its own in the room, while other vendors are looked up by
    // their prefab name. The same description therefore decides where to search.
    if (summon->vendorType == items::SummonVendorItemDescription::kLevelTrader) return room->SpawnedVendor();
    return room->FindAdditionalVendor(summon->vendorPrefab);
  }
  // Summons with a new item into the room the summoner stands in; the vendor's view id.
  std::int32_t SummonInto(RoomPlacer* room, const char* description) {
    const auto item = Give(description);
    Use(item);
    // These are expectations, not assertions, because the method has to return a value. If no
    // vendor comes the test is already marked as failed and the result is 0.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(kSummonMaster, [&] { return VendorIn(room, description) != nullptr; }); })) << description;
    // The vendor is seen on the master, but the item is used up on the summoner's side, so this
    // takes a second wait.
    EXPECT_TRUE(f.RunUntil([&] { return !Holds(item); })) << "accepted: the item is used up";
    return f.In(kSummonMaster, [&] {
      engine::GameObject* vendor = VendorIn(room, description);
      return vendor ? vendor->GetComponent<realtime::NetworkView>()->viewID() : 0;
    });
  }
  std::int32_t SummonIntoStartRoom() { return SummonInto(StartRoom(), "SummonTrader"); }

  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
  std::vector<std::string> summoned;
};

TEST_F(VendorSummon, TheTraderSummonedFromTheStartRoomStandsBeforeTheHeroAndTheLevelsVendorRoomFightsOnly) {
  ASSERT_TRUE(PlaceSummoner(Centre(StartRoom())));
  // Collected before the summon, because the summon turns the level's vendor room into a fight
  // room and this search would no longer find it.
  const std::vector<RoomPlacer*> vendorRooms = Rooms(RoomPlacer::RoomType::vendor);
  ASSERT_FALSE(vendorRooms.empty()) << "the seeded level has a vendor room";
  ASSERT_EQ(TradersOn(kSummonMaster), 0) << "no vendor stands anywhere yet";
  // Taken before the summon so that the vendor is measured against a place worked out without it.
  const engine::Vector3 spot = SpotBeforeSummoner();

  const std::int32_t vendor = SummonIntoStartRoom();
  EXPECT_EQ(summoned, std::vector<std::string>{"Trader"});
  f.In(kSummonMaster, [&] {
    EXPECT_EQ(StartRoom()->CurRoomType(), RoomPlacer::RoomType::vendor);
    EXPECT_TRUE(StartRoom()->IsFinish());
    // Once the start room has become the vendor's room, the room that was planned for it falls
    // back to a plain fight.
    EXPECT_EQ(vendorRooms.front()->CurRoomType(), RoomPlacer::RoomType::fight);
  });
  for (int client : {kSummonMaster, kSummonClient}) {
    ASSERT_TRUE(f.RunUntil([&] { return f.In(client, [&] { return realtime::RealtimeClient::Get().FindView(vendor) != nullptr; }); }));
    EXPECT_LT(Flat(VendorOn(client, vendor), spot), 0.05f) << client;
  }
  const engine::Vector3 hero = Centre(StartRoom());
  // The spot is the hero's forward step of one unit; the 0.2 allows for the shift to the nearest
  // walkable point.
  EXPECT_NEAR(Flat(spot, hero), 1.0f, 0.2f) << "one unit before the hero";

  // The room that was to hold the vendor is cleared and leaves none.
  ASSERT_TRUE(Finish(vendorRooms.front()));
  f.In(kSummonMaster, [&] { EXPECT_EQ(vendorRooms.front()->SpawnedVendor(), nullptr); });
  EXPECT_EQ(TradersOn(kSummonMaster), 1);
  EXPECT_EQ(TradersOn(kSummonClient), 1);
}

// The first summon brings the vendor to the start room, the second moves that one on.
TEST_F(VendorSummon, AStandingVendorSummonedIntoAClearedRoomMovesThereOnBothClients) {
  RoomPlacer* cleared = level.FightRoom();
  ASSERT_TRUE(cleared);
  // The target has to be finished first, as a summon into a room still to be fought is refused.
  ASSERT_TRUE(Finish(cleared));
  // The two descriptions cover both kinds of vendor that VendorIn tells apart, the level's trader
  // and an additional one.
  for (const char* description : {"SummonTrader", "SummonPotionTrader"}) {
    SCOPED_TRACE(description);
    ASSERT_TRUE(PlaceSummoner(Centre(StartRoom())));
    const std::int32_t vendor = SummonInto(StartRoom(), description);
    ASSERT_NE(vendor, 0);
    SummonModelHides* hides[2] = {};
    for (int client : {kSummonMaster, kSummonClient}) {
      ASSERT_TRUE(f.RunUntil([&] { return f.In(client, [&] { return realtime::RealtimeClient::Get().FindView(vendor) != nullptr; }); }));
      hides[client] = f.In(client, [&] {
        // The counter is added after the first summon, so it starts at 0 and sees only the move.
        // Each client gets its own, since each hides its own model.
        return &realtime::RealtimeClient::Get().FindView(vendor)->transform().Find("Model")->gameObject().AddComponent<SummonModelHides>();
      });
    }
    ASSERT_TRUE(PlaceSummoner(Centre(cleared)));
    const engine::Vector3 spot = SpotBeforeSummoner();
    // The same view id means the standing vendor was moved; a newly made one would have another
    // id.
    EXPECT_EQ(SummonInto(cleared, description), vendor) << "moved, not made anew";
    f.In(kSummonMaster, [&] { EXPECT_EQ(VendorIn(StartRoom(), description), nullptr); });
    for (int client : {kSummonMaster, kSummonClient}) {
      EXPECT_TRUE(f.RunUntil([&] { return Flat(VendorOn(client, vendor), spot) < 0.05f; })) << client;
      // Exactly one hide per move: 0 would mean it moved in plain sight, 2 that the model was
      // switched off twice.
      EXPECT_EQ(hides[client]->hidden, 1) << client << ": hidden over the move";
      EXPECT_TRUE(ModelShownOn(client, vendor)) << client << ": and shown again";
    }
  }
  f.In(kSummonMaster, [&] { EXPECT_EQ(StartRoom()->CurRoomType(), RoomPlacer::RoomType::vendor) << "made so by the trader"; });
  // One trader and one potion trader, each summoned twice, leave two vendors and not four.
  EXPECT_EQ(TradersOn(kSummonMaster), 2);
  EXPECT_EQ(TradersOn(kSummonClient), 2);
}

// Each refusal gives the same item back with its hint, usable for the next try.
TEST_F(VendorSummon, ASummonRefusedOutsideARoomInAFightOrInTheVendorsRoomKeepsTheItem) {
  ASSERT_TRUE(PlaceSummoner(Centre(StartRoom())));
  // Puts a trader in the start room, which the third case needs in order to be refused there.
  const std::int32_t vendor = SummonIntoStartRoom();
  const engine::Vector3 corridor = f.In(kSummonMaster, [&] {
    for (const engine::grid::Cell& cell : Registry()->allCells()) {
      // The first cell without a room serves as the corridor.
      if (!Registry()->HasRoom(cell.id)) {
        const engine::grid::Rectangle& b = cell.bounds;
        // The middle of the cell in grid units, times 4 to get world units. A cell at X = 10 with
        // width 3 gives (10 + 1.5) * 4 = 46.
        return engine::Vector3((static_cast<float>(b.X()) + static_cast<float>(b.width()) / 2.0f) * 4.0f, 0.0f,
                               (static_cast<float>(b.Z()) + static_cast<float>(b.length()) / 2.0f) * 4.0f);
      }
    }
    // Used if every cell has a room: a point far off the level, which is outside any room as well.
    return engine::Vector3(-1000.0f, 0.0f, -1000.0f);
  });
  RoomPlacer* fighting = level.FightRoom();
  ASSERT_TRUE(fighting);
  struct Case {
    const char* where;
    engine::Vector3 at;
    const char* hint;
  };
  const Case cases[] = {
      {"a corridor", corridor, RoomsController::kCantUseNotInRoom},
      {"a fight room not yet cleared", Centre(fighting), RoomsController::kCantUseInBattle},
      {"the vendor's own room", Centre(StartRoom()), RoomsController::kTraderInThatRoom},
  };
  const auto item = Give("SummonTrader");
  for (const Case& c : cases) {
    ASSERT_TRUE(PlaceSummoner(c.at)) << c.where;
    // The same item serves all the cases, so a refusal that used it up or left it busy would also
    // break the next one.
    Use(item);
    EXPECT_TRUE(HintShown(c.hint)) << c.where;
    EXPECT_TRUE(Holds(item)) << c.where;
    ASSERT_NE(Summoning(item), nullptr);
    EXPECT_FALSE(Summoning(item)->isUsing()) << c.where << ": usable again";
  }
  f.In(kSummonMaster, [&] {
    EXPECT_EQ(StartRoom()->SpawnedVendor()->GetComponent<realtime::NetworkView>()->viewID(), vendor);
    EXPECT_EQ(fighting->SpawnedVendor(), nullptr);
  });
  // The one entry comes from the summon into the start room at the top of the test.
  EXPECT_EQ(summoned.size(), 1u) << "only the accepted summon is announced";
}

// Calls a client may send by hand: another player's hero, or a vendor the level does not list.
// The sender is given its item back with a hint, and no vendor comes.
TEST_F(VendorSummon, ASummonForAnotherPlayersHeroOrAnUnlistedVendorIsRefusedAndTheItemGivenBack) {
  ASSERT_TRUE(PlaceSummoner(Centre(StartRoom())));
  const std::int32_t masterHero = f.In(kSummonMaster, [] { return run::GameManager::Get().GetCurrentPlayerView()->viewID(); });
  const std::int32_t own = SummonerHeroId();
  struct Case {
    const char* what;
    bool additional;
    std::int32_t hero;
    const char* vendor;
    const char* logged;
  };
  const Case cases[] = {
      {"the master's hero", false, masterHero, "Trader", "is no hero of actor"},
      {"a hero that does not exist", true, 987654, "PotionTrader", "is no hero of actor"},
      {"a main vendor the level does not have", false, own, "PotionTrader", "is no vendor of this level"},
      {"an additional vendor the level does not list", true, own, "Trader", "is no vendor of this level"},
  };
  for (const Case& c : cases) {
    // A new log for each case, so a line written for an earlier case can't satisfy this one.
    testing_support::LogLines log;
    f.In(kSummonClient, [&] {
      ClearHint();
      auto* view = engine::Singleton<RoomsController>::Get()->GetComponent<realtime::NetworkView>();
      // Sent from client 1 straight to the master without using an item, so only the master's own
      // checks decide. The flag picks the call, and the last two cases give each call a name that
      // belongs to the other kind.
      if (c.additional) {
        view->RPC<&RoomsController::SummonAdditionalVendorRPC>(realtime::RpcTarget::MasterClient, c.hero, std::string(c.vendor));
      } else {
        view->RPC<&RoomsController::SummonVendorRPC>(realtime::RpcTarget::MasterClient, c.hero, std::string(c.vendor));
      }
    });
    EXPECT_TRUE(HintShown(RoomsController::kCantUseNotInRoom)) << c.what;
    EXPECT_TRUE(log.Has(c.logged)) << c.what;
  }
  EXPECT_EQ(TradersOn(kSummonMaster), 0);
  // A refused summon must not turn the start room into a vendor room either.
  f.In(kSummonMaster, [&] { EXPECT_EQ(StartRoom()->CurRoomType(), RoomPlacer::RoomType::start); });
}

TEST_F(VendorSummon, AMoveForNoVendorIsLoggedAndMovesNothing) {
  testing_support::LogLines log;
  // Called directly on the master with an id that no view has, so only the lookup's failure path
  // runs.
  f.In(kSummonMaster, [&] { StartRoom()->MoveVendorRPC(987654, engine::Vector3(1.0f, 0.0f, 1.0f)); });
  EXPECT_TRUE(log.Has("MoveVendorRPC: no vendor with view id 987654"));
}

// A seed whose first draw on the shared stream lies at or below chance, or above it.
std::uint32_t GoldChestSeedDrawing(float chance, bool atOrBelow) {
  // Tries seeds from 1 upwards and returns the first that fits. With a chance of 0.3, a first draw
  // of 0.25 fits atOrBelow and 0.7 fits the opposite. The chance must leave both outcomes
  // possible, since the loop has no other end. The search itself uses up a draw, so the caller has
  // to set the seed again.
  for (std::uint32_t seed = 1;; ++seed) {
    engine::Random::InitState(seed);
    if ((engine::Random::value() <= chance) == atOrBelow) return seed;
  }
}

TEST_F(VendorSummon, AClearedFightRoomLeavesAGoldChestAtDrawsUpToItsChanceAndEachPlayerOpensItsOwn) {
  const std::vector<RoomPlacer*> fights = Rooms(RoomPlacer::RoomType::fight);
  std::vector<RoomPlacer*> withChance;
  for (RoomPlacer* room : fights) {
    // Rooms without a definition or with a chance of 0 are passed over, because no draw could be
    // relied on to leave a chest there.
    const bool chance = f.In(kSummonMaster, [&] { return room->roomDefenition() && room->roomDefenition()->goldChestSpawnChance > 0.0f; });
    if (chance) withChance.push_back(room);
  }
  // One room is needed for each outcome.
  ASSERT_GE(withChance.size(), 2u);
  RoomPlacer* lucky = withChance[0];
  RoomPlacer* unlucky = withChance[1];
  for (auto [room, atOrBelow] : {std::pair{lucky, true}, std::pair{unlucky, false}}) {
    f.In(kSummonMaster, [&] {
      // Setting the seed again rewinds the stream, so the first draw while finishing the room is
      // the one the search tested. Nothing may draw in between.
      engine::Random::InitState(GoldChestSeedDrawing(room->roomDefenition()->goldChestSpawnChance, atOrBelow));
      room->ForceFinishRoom();
    });
  }
  f.In(kSummonMaster, [&] {
    EXPECT_NE(lucky->goldChest(), nullptr);
    EXPECT_EQ(unlucky->goldChest(), nullptr);
  });
  const std::int32_t chestId = f.In(kSummonMaster, [&] { return lucky->goldChest()->GetComponent<realtime::NetworkView>()->viewID(); });
  const std::int32_t roomId = f.In(kSummonMaster, [&] { return lucky->cellId(); });
  const auto chestOn = [&](int client) {
    return f.In(client, [&] {
      const realtime::NetworkView* view = realtime::RealtimeClient::Get().FindView(chestId);
      // Null until the chest has reached that client, which the wait below relies on.
      return view ? view->GetComponent<dungeon::ChestController>() : nullptr;
    });
  };
  ASSERT_TRUE(f.RunUntil([&] { return chestOn(kSummonClient) != nullptr; }));
  dungeon::ChestController* chests[2] = {chestOn(kSummonMaster), chestOn(kSummonClient)};
  for (int client : {kSummonMaster, kSummonClient}) {
    EXPECT_EQ(chests[client]->chestType(), dungeon::ChestController::ChestType::goldChest);
    EXPECT_EQ(chests[client]->roomId(), roomId) << client;
  }
  // Each player opens the chest on its own screen, for its own hero's gold; the other's stays shut.
  for (int client : {kSummonMaster, kSummonClient}) {
    const int other = client == kSummonMaster ? kSummonClient : kSummonMaster;
    // Recorded instead of expected to be false: on the second pass the master's chest is already
    // open and has to stay so.
    const bool otherOpened = chests[other]->isOpened();
    f.In(client, [&] {
      const auto* gold = run::GameManager::Get().GetCurrentPlayer()->GetComponent<shop::GoldController>();
      const int before = gold->goldval();
      chests[client]->OnOpen();
      EXPECT_TRUE(chests[client]->isOpened());
      // The chest pays at least 20, to the hero of the client that opened it.
      EXPECT_GE(gold->goldval(), before + 20) << client;
    });
    EXPECT_EQ(chests[other]->isOpened(), otherOpened) << client;
  }
  EXPECT_TRUE(chests[kSummonMaster]->isOpened() && chests[kSummonClient]->isOpened());
}

}  // namespace
