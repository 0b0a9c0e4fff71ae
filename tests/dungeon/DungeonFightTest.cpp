/*
 * Plays one fight from start to end with two clients and real input. Once the level is ready, a
 * published drop event puts a spell in each player's first slot, the heroes are moved into the
 * fight room until it spawns, and both fire buttons are held until the room finishes. Each stage
 * waits for the one before it, since state has to travel between the clients. At the end both
 * heroes must have dealt damage and the doors must be open on both clients.
 */
#include <gtest/gtest.h>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/grid/Dungeon.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/LevelMap.h"
#include "src/core/data/SkillDescriptions.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/DungeonScene.h"
#include "src/dungeon/build/LevelBuildDirector.h"
#include "src/dungeon/hostages/HostagesController.h"
#include "src/dungeon/rooms/RoomDoor.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/rooms/RoomsController.h"
#include "src/hud/FireButton.h"
#include "src/player/health/HealthEvents.h"
#include "src/hud/HUDManager.h"
#include "src/mobs/PoolBridge.h"
#include "src/run/GameManager.h"
#include "src/scenes/RunTemplates.h"
#include "src/skills/SkillEvents.h"
#include "src/skills/core/SkillController.h"
#include "src/skills/core/UISpellDatabase.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace {

using dungeon::RoomDoor;
using dungeon::RoomPlacer;

// Two clients in the seeded level with the game's own heroes, each holding its fire button.
class DungeonFight : public ::testing::Test {
 protected:
  void SetUp() override { level.Open(); }

  dungeon_tests::SeededLevel level{2};
  // A reference into level, so level has to be declared before it.
  testing_support::NetFixture& f = level.f;
};

TEST_F(DungeonFight, TwoHeroesHoldingFireClearTheFirstFightRoomAndItsDoorsUnlockOnBoth) {
  ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
  // Each player drops a projectile spell on the action bar's first slot.
  const skills::UISpellInfo* bolt = skills::UISpellDatabase::FindByDescription(
      skills::UISpellDatabase::Get().spells(), skills::SkillDescriptions::Get().Find("HolyBolt"));
  ASSERT_NE(bolt, nullptr);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] {
      core::SkillDroppedOnMainSlotEventArgs dropped(bolt, 1);
      core::GlobalEventManager::Get().GetEvent<core::SkillDroppedOnMainSlotEvent>().Publish(&dropped);
    });
  }
  ASSERT_TRUE(f.RunUntil([&] {
    for (int i = 0; i < 2; ++i) {
      // Looks at both heroes on both clients, so it also waits for the other player's slot to
      // arrive over the network.
      const bool armed = f.In(i, [&] {
        for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
          const auto* skills = hero->GetComponent<skills::SkillController>();
          if (!skills || !skills->slot(skills::SkillController::mainSlotId)) return false;
        }
        return true;
      });
      if (!armed) return false;
    }
    return true;
  }));
  RoomPlacer* room = level.FightRoom();
  ASSERT_TRUE(room);
  const engine::Vector3 center = f.In(0, [&] { return room->transform().position(); });
  // Each client walks the heroes in until the fight starts; a late spawn teleport may move them back.
  const auto walkIn = [&] {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&] {
        for (engine::GameObject* hero : run::GameManager::Get().GetAllPlayersCloneList()) {
          hero->transform().set_position(center);
        }
      });
    }
  };
  ASSERT_TRUE(f.RunUntil([&] {
    walkIn();
    return room->isSpawned();
  }, 10.0));
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return !room->GetAllMobs().empty(); }); }, 10.0));
  // Hits each client's own hero dealt.
  int dealt[2] = {0, 0};
  // Subscribes before pressing, so the first hit counts. The button is then held for the whole
  // fight; nothing presses it again.
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&, i] {
      core::GlobalEventManager::Get().GetEvent<core::DamageDealEvent>().Subscribe(
          core::EventHandler<core::DamageDealEventArgs*>::Bind(&dealt[i], [hits = &dealt[i]] { ++*hits; }));
      level.button(i)->Press();
    });
  }
  EXPECT_TRUE(f.RunUntil([&] { return room->IsFinish(); }, 90.0));
  // Both counts must be above zero: a room cleared by one hero alone would finish but fail here.
  EXPECT_GT(dealt[0], 0);
  EXPECT_GT(dealt[1], 0);
  for (int i = 0; i < 2; ++i) {
    f.In(i, [&] { level.button(i)->Release(); });
    // The finish was read from the master's room. The other client may hear of the unlocking
    // later, so each one is waited for.
    EXPECT_TRUE(f.RunUntil([&] { return f.In(i, [] { return !RoomDoor::isDoorsBlocked(); }); }, 5.0)) << i;
  }
}

}  // namespace
