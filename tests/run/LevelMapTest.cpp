/*
 * Plays the level map panel on simulated clients and follows a choice of level from the slot to
 * the room's properties. The fixture gathers two clients, has client 0 act as the master and puts
 * the panel on client 1, so what client 0 reads has travelled through the room. Stored branch
 * progress is in place before the panel is instantiated, and two frames pass before a slot is
 * queried. The closing test does without the fixture and makes its choice before a room is joined.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/Value.h"
#include "engine/ui/Layouts.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/AtlasEvents.h"
#include "src/net/rooms/HubMenu.h"
#include "src/run/LevelController.h"
#include "src/run/LevelCreateController.h"
#include "src/scenes/Panels.h"
#include "src/ui/MainMenuControler.h"
#include "tests/support/LogLines.h"
#include "tests/support/NetFixture.h"

namespace {

using run::LevelController;
using run::LevelCreateController;

// Counts start requests instead of carrying them out, so a test can tell how often the member
// itself started the level. The master's start is observed through its active scene instead.
struct RecordingMenu final : net::HubMenu {
  int started = 0;
  void StartLevel() override { ++started; }
};

// Two players in one run room; the member opens the level map with the first branch open to its
// second slot and the second branch's progress past its end.
class LevelMap : public ::testing::Test {
 protected:
  void SetUp() override {
    f.GatherInRun(2);
    f.In(0, [] {
      engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
      engine::SceneManager::Get().AddToBuild("Generated", [](engine::Scene&) {});
      engine::GameObject::Create("Menu").AddComponent<ui::MainMenuControler>();
      core::GlobalEventManager::Get().GetEvent<core::CardsEndLoadEvent>().Publish(nullptr);
    });
    f.In(1, [&] {
      engine::Installed<net::HubMenu>::Install(menu);
      engine::DeviceSettings::SetInt("Branch_1open_level_index", 2);
      engine::DeviceSettings::SetInt("Branch_2open_level_index", 6);
      scenes::RegisterLayouts();
      map = engine::Layouts::Instantiate("LevelMapPanel", nullptr)->GetComponent<LevelCreateController>();
    });
    // The map lays its slots out as it starts; they find their places as they start.
    f.world.Step();
    f.world.Step();
  }
  LevelController& Slot(int branch, int slot) {
    return *map->branches().at(static_cast<std::size_t>(branch)).levelSlots.at(static_cast<std::size_t>(slot))->GetComponent<LevelController>();
  }
  const engine::Value* RoomProperty(int i, const char* key) {
    return realtime::Properties::Find(f.client(i).roomProperties(), std::string(key));
  }

  testing_support::NetFixture f;
  RecordingMenu menu;
  LevelCreateController* map = nullptr;
};

TEST_F(LevelMap, TheStoredBranchProgressOpensItsSlots) {
  f.In(1, [&] {
    ASSERT_EQ(map->branches().size(), 2u);
    // The stored number is the last open slot, counted from one. Branch 1 holds 2, so index 1
    // (level 2) is open and index 2 (level 3) is blocked; branch 2 holds 6, is cut to 4, and so
    // index 3 (level 4) is open.
    const struct {
      int branch, slot;
      bool blocked;
    } cases[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {0, 3, true}, {1, 0, false}, {1, 3, false}};
    for (const auto& c : cases) {
      LevelController& slot = Slot(c.branch, c.slot);
      SCOPED_TRACE(slot.ProgressKey() + " slot " + std::to_string(slot.LevelIndex()));
      EXPECT_EQ(slot.branchIndex(), c.branch + 1);
      EXPECT_EQ(slot.LevelIndex(), c.slot + 1);
      EXPECT_EQ(slot.isBlocked(), c.blocked);
      EXPECT_EQ(slot.gameObject().transform().Find("hover")->gameObject().activeSelf(), c.blocked);
    }
    EXPECT_EQ(Slot(0, 0).ProgressKey(), "Branch_1open_level_index");
    EXPECT_EQ(engine::DeviceSettings::GetInt("Branch_2open_level_index"), 4) << "a progress past the branch's end is cut";
  });
}

TEST_F(LevelMap, AnOpenSlotsChoiceReachesTheRoomAndALockedOneDoesNothing) {
  f.In(1, [&] { Slot(0, 2).SelectLevel(); });
  // An absence cannot be waited for, so half a second is given in which a wrong write would have
  // time to reach client 0.
  f.world.RunFor(0.5);
  EXPECT_EQ(RoomProperty(0, "levelIndex"), nullptr) << "a locked slot is no choice";
  EXPECT_FALSE(f.In(1, [&] { return Slot(0, 2).isSelected(); }));
  f.In(1, [&] { Slot(0, 0).SelectLevel(); });
  f.In(1, [&] { Slot(0, 1).SelectLevel(); });
  EXPECT_FALSE(f.In(1, [&] { return Slot(0, 0).isSelected(); })) << "one frame at a time";
  // The properties are read on client 0, so the write from client 1 needs time to arrive. Only
  // levelIndex is awaited; the lines below dereference the other two lookups unchecked and so
  // count on all three arriving together.
  ASSERT_TRUE(f.RunUntil([&] { return RoomProperty(0, "levelIndex") != nullptr; }));
  EXPECT_EQ(*RoomProperty(0, "levelMap"), engine::Value(std::int32_t{1}));
  EXPECT_EQ(*RoomProperty(0, "levelProgressKey"), engine::Value(std::string("Branch_1open_level_index")));
  EXPECT_EQ(*RoomProperty(0, "levelIndex"), engine::Value(std::int32_t{2}));
}

TEST_F(LevelMap, ASlotWhoseLevelsAreNoLevelMapWritesTheFirstMap) {
  testing_support::LogLines log;
  f.In(1, [&] {
    // Without a level map the slot still counts as a choice: the map index falls back to 0 while
    // the level index stays the slot's own, index 2 giving level 3.
    Slot(1, 2).set_levelMap(nullptr);
    Slot(1, 2).SelectLevel();
    EXPECT_EQ(map->levelMapIndex(), 0);
    EXPECT_EQ(map->levelIndex(), 3);
  });
  EXPECT_TRUE(log.Has("no level map of the game"));
}

TEST_F(LevelMap, AMembersStartAsksTheMasterWhichStartsAndTheMemberFollowsLater) {
  f.In(1, [&] { map->ApplyLevel(); });
  EXPECT_TRUE(f.In(1, [&] { return map->gameObject().transform().Find("loadingPanel")->gameObject().activeSelf(); }));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::SceneManager::Get().GetActiveScene().name; }) == "Generated"; }, 3.0))
      << "event 0 from a member starts the master";
  // At this moment the master has already switched scenes while the member's menu is still
  // untouched, which fixes the order: master first, member later.
  EXPECT_EQ(menu.started, 0) << "the member waits";
  f.world.RunFor(5.0);
  EXPECT_EQ(menu.started, 1);
  f.In(1, [&] { map->ApplyLevel(); });
  f.world.RunFor(6.0);
  EXPECT_EQ(menu.started, 1) << "once";
}

// Outside a room a choice writes nothing; joining one writes the choice, and without one the defaults.
TEST(LevelMapOutsideARoom, JoiningWritesTheChoiceMadeBefore) {
  for (const bool chosen : {true, false}) {
    SCOPED_TRACE(chosen ? "chosen" : "nothing chosen");
    // Built anew for each pass, so the second pass starts with no room and no choice left from the
    // first.
    testing_support::NetFixture f;
    f.ConnectAll();
    f.In(0, [&] {
      engine::DeviceSettings::SetInt("Branch_1open_level_index", 2);
      scenes::RegisterLayouts();
      engine::Layouts::Instantiate("LevelMapPanel", nullptr);
    });
    f.world.Step();
    f.world.Step();
    if (chosen) {
      f.In(0, [] {
        auto* map = engine::FindObjectOfType<LevelCreateController>();
        map->branches()[0].levelSlots[1]->GetComponent<LevelController>()->SelectLevel();
      });
    }
    f.JoinRoom(0, "level_3");
    ASSERT_TRUE(f.RunUntil([&] {
      return realtime::Properties::Find(f.client(0).roomProperties(), std::string("levelIndex")) != nullptr;
    }));
    const engine::ValueDict& room = f.client(0).roomProperties();
    // Slot index 1 was chosen, hence level 2 with map index 1; with no choice the room gets level
    // 1 with map index 0. The progress key is the first branch's in both passes.
    EXPECT_EQ(*realtime::Properties::Find(room, std::string("levelIndex")), engine::Value(std::int32_t{chosen ? 2 : 1}));
    EXPECT_EQ(*realtime::Properties::Find(room, std::string("levelMap")), engine::Value(std::int32_t{chosen ? 1 : 0}));
    EXPECT_EQ(*realtime::Properties::Find(room, std::string("levelProgressKey")),
              engine::Value(std::string("Branch_1open_level_index")));
  }
}

}  // namespace
