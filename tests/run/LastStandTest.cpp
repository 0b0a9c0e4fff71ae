#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/npcs/GirlEvents.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PhotonPlayerExtensions.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/LevelProgressSave.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "tests/support/NetFixture.h"

namespace {

using eventmodes::LastStandLevelController;

// Two clients with the run scenes and the hero template; client 0 makes the last-stand room,
// which is created closed, and loads "LastStand" in it.
class LastStand : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::PhysicsLayers::Register();
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(engine::SceneManager::Get());
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          engine::DontDestroyOnLoad(go);
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
        });
        realtime::RealtimeClient::Get().automaticallySyncScene = true;
      });
    }
    f.ConnectAll();
    f.JoinRoom(0, "last_stand");
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).inRoom(); }));
    EXPECT_FALSE(f.client(0).roomIsOpen());
    f.In(0, [] { realtime::RealtimeClient::Get().LoadLevel("LastStand"); });
  }

  bool InLastStand(int i) {
    return f.In(i, [] {
      engine::SceneManager& sm = engine::SceneManager::Get();
      return sm.GetActiveScene().name == "LastStand" && sm.GetSceneByName("SurvivalMode") != nullptr;
    });
  }
  LastStandLevelController* Controller(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<LastStandLevelController>(); });
  }
  void GirlFinished(int i) {
    f.In(i, [] { core::GlobalEventManager::Get().GetEvent<dungeon::OnGirlInteractFinishEvent>().Publish(); });
  }
  bool Ready(int viewer, int player) {
    const int actor = f.client(player).localActorNumber();
    return f.In(viewer, [actor] {
      return net::PhotonPlayerExtensions::Get<bool>(realtime::RealtimeClient::Get().FindPlayer(actor), net::PlayerProperty::isReady);
    });
  }

  testing_support::NetFixture f;
};

TEST_F(LastStand, TheArenaComesInBesideTheLevelAndTheMasterOpensTheRoom) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  EXPECT_TRUE(f.RunUntil([&] { return f.client(0).roomIsOpen(); }));
  f.WaitForOpenListing(1);
  f.JoinRoom(1, "last_stand");
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(1); }, 10.0)) << "the newcomer follows the room's scene";
  f.In(0, [] { EXPECT_NE(engine::GameObject::Find("SurvivalArena"), nullptr); });
}

TEST_F(LastStand, EachPlayersGirlFinishMarksThemReadyAndTheCheckEndsWhenAllAre) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0) && f.client(0).roomIsOpen(); }));
  f.WaitForOpenListing(1);
  f.JoinRoom(1, "last_stand");
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(1); }, 10.0));

  GirlFinished(1);
  ASSERT_TRUE(f.RunUntil([&] { return Ready(0, 1); }));
  EXPECT_FALSE(Ready(1, 0));
  f.world.RunFor(1.0);
  EXPECT_TRUE(f.In(1, [&] { return Controller(1)->isCheckingReady(); }));
  EXPECT_FALSE(f.In(1, [&] { return Controller(1)->allReady(); })) << "the master has not chosen yet";

  GirlFinished(0);
  EXPECT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Controller(0)->allReady(); }) && f.In(1, [&] { return Controller(1)->allReady(); }); }));
}

TEST_F(LastStand, TheInRunSaveGoesWhenTheAppPausesAndWhenTheLevelIsLeft) {
  ASSERT_TRUE(f.RunUntil([&] { return InLastStand(0); }));
  auto saved = [&] { return f.In(0, [] { return run::LevelProgressSave::IsSaveExists(); }); };
  f.In(0, [] { run::LevelProgressSave::SetSaveExists(1); });
  ASSERT_TRUE(saved());
  f.ctx(0).SetPaused(true);
  f.ctx(0).SetPaused(false);
  EXPECT_FALSE(saved());

  f.In(0, [] { run::LevelProgressSave::SetSaveExists(1); });
  ASSERT_TRUE(saved());
  f.In(0, [] { engine::SceneManager::Get().LoadScene("SurvivalMode"); });
  f.world.Step();
  EXPECT_FALSE(saved());
}

}  // namespace
