/*
 * Drives the run's director, GameManager, in an offline world with one client: the pool set each
 * mode gets, the calls HubDirector passes on to it, the move to the hub and the hero kept across
 * scenes. Both scenes are registered with one builder, so a load of either makes a new director
 * and raises a shared counter. Tests act on engine objects inside In, which enters the client, and
 * step the world outside it, where pending loads, timers and events get their turn. A test
 * therefore alternates between acting, stepping and checking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/pools/Pool.h"
#include "src/core/pools/PoolsManager.h"
#include "src/effects/buffs/BuffBase.h"
#include "src/effects/buffs/CurrentBuffs.h"
#include "src/items/SelectHeroController.h"
#include "src/player/roster/HeroManager.h"
#include "src/net/rooms/HubDirector.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/hero/PlayerColisions.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/shop/GoldController.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/LevelProgressSave.h"
#include "src/run/PlayerTeleportController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using run::GameManager;
using run::GameModeType;

// The name starts with the two bytes D0 A1, not with an ASCII C, so a scene name typed as plain
// Citadel would not compare equal. Use this constant wherever the scene is registered, loaded or
// compared.
constexpr const char* kCitadel = "\xD0\xA1itadel";

// One offline client whose game scenes hold the director and the teleports; the pooled template
// is registered after the director, as the level scene registers its own templates.
class DirectorHub : public ::testing::Test {
 protected:
  // The plain auto returns by value, so a call that yields a reference hands back a copy; return a
  // pointer to keep hold of an engine object.
  template <class F>
  auto In(F&& call) {
    return world.In(0, std::forward<F>(call));
  }

  // The store component comes first and is marked ready by hand, since the keys are written
  // through it right after. World 2 here is where the World2 names in the mode table come from.
  // The scenes and the hero template are registered now so that a later Load or CreatePlayer finds
  // them by name.
  void SetUp() override {
    In([this] {
      engine::DontDestroyOnLoad(engine::GameObject::Create("Net").AddComponent<backend::NetworkPrefs>().gameObject());
      engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
      backend::NetworkPrefs::SetInt("WorldNumber", 2);
      backend::NetworkPrefs::SetInt("CurrentLevelNumber", 2);
      backend::NetworkPrefs::SetString("PlayerName", "me");
      auto& sm = engine::SceneManager::Get();
      // Runs again for each load of either scene; the captured fixture pointer lets both
      // registered copies raise the same counter.
      const auto game = [this](engine::Scene&) {
        engine::GameObject::Create("GameManager").AddComponent<GameManager>();
        testing_support::InstantiatePanel<run::PlayerTeleportController>("MapBlackScreen");
        engine::TemplateRegistry::Get().Register("Skeleton", [](engine::GameObject&) {});
        ++loads;
      };
      sm.AddToBuild("Game", game);
      sm.AddToBuild(kCitadel, game);
      // The instance is marked to outlive scene loads, which is what lets a hero made in Game
      // still be there in the hub. Its collisions, gold and buffs are what the reset test looks
      // at.
      engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
        go.set_tag("Player");
        engine::DontDestroyOnLoad(go);
        go.AddComponent<player::PlayerParams>();
        go.AddComponent<player::PlayerPerks>();
        go.AddComponent<player::PlayerColisions>();
        go.AddComponent<shop::GoldController>();
        go.AddComponent<player::PlayerHealth>();
        go.AddComponent<effects::CurrentBuffs>();
      });
      realtime::RealtimeClient::Get().set_offlineMode(true);
      realtime::RealtimeClient::Get().CreateRoom("offline", {});
    });
    world.Step();
  }

  // The step after the request lets the load happen, so the next In call finds the new scene's
  // director. Look scene objects up again after this; pointers to those of the previous scene are
  // stale.
  void Load(const char* scene) {
    In([scene] { engine::SceneManager::Get().LoadScene(scene); });
    world.Step();
  }

  testing_support::TestWorld world{1};
  int loads = 0;
};

// Each row sets the tutorial flag and the mode before the load, because the director picks its
// pool set as the scene comes up. The rows share one world, so what a row leaves behind, such as
// the passed tutorial, carries over into the next.
TEST_F(DirectorHub, TheDirectorCopiesThePoolSetOfTheModeAndWorld) {
  struct Case {
    const char* name;
    bool tutorialPassed;
    GameModeType mode;
    const char* poolSet;  // empty: none
    int skeletons;
  };
  const Case cases[] = {
      {"before the tutorial any mode takes the tutorial's", false, GameModeType::hard, "TutorAndroidPool", 2},
      {"adventure takes the world's full set", true, GameModeType::adventure, "World2PoolAndroid", 6},
      {"hard mode too", true, GameModeType::hard, "World2PoolAndroid", 6},
      {"expedition takes the light set", true, GameModeType::expedition, "World2Pool", 2},
      {"trials too", true, GameModeType::trials, "World2Pool", 2},
      {"survival has none of the worlds'", true, GameModeType::survival, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    In([&] {
      // the flag is cached per account: the one case before the tutorial comes first
      if (c.tutorialPassed) {
        backend::TutorialManager::SetAsPassed();
      } else {
        backend::NetworkPrefs::SetInt("TutorialPassed", 0);
      }
      run::GameModeController::set_gameMode(c.mode);
      run::LevelProgressSave::StartSaving();
    });
    Load("Game");
    world.Step();
    In([&] {
      // Comparing the whole list proves two things: the right set was copied, and the previous
      // row's set did not survive the load.
      std::vector<std::string> sets;
      for (core::PoolsManager* manager : engine::FindObjectsOfType<core::PoolsManager>()) {
        sets.push_back(manager->gameObject().name());
      }
      // This return leaves the lambda, not the test; the same check after it skips the pool part
      // for survival, which has no manager to wait for.
      if (*c.poolSet == '\0') {
        EXPECT_TRUE(sets.empty());
        return;
      }
      ASSERT_EQ(sets, std::vector<std::string>{std::string(c.poolSet) + "(Clone)"});
      // the tutorial's run keeps no in-run save
      EXPECT_EQ(run::LevelProgressSave::canSave(), c.tutorialPassed);
    });
    if (*c.poolSet == '\0') continue;
    // The count below means something once the pools report they are filled, so the test gives
    // them up to five seconds of world time.
    ASSERT_TRUE(
        world.RunUntil([&] { return In([] { return core::PoolsManager::Get().isPoolsInitializeEnd(); }); }, 5.0));
    In([&] {
      core::Pool* skeletons = core::PoolsManager::Get().Item("Skeleton");
      ASSERT_NE(skeletons, nullptr);
      // The count tells the sets apart beyond their names: 6 skeletons in World2PoolAndroid, 2 in
      // World2Pool and in the tutorial's set.
      EXPECT_EQ(skeletons->totalCount(), c.skeletons);
    });
  }
}

// Calls go in through the installed HubDirector and most results are read from GameManager itself,
// so a call that stopped at the hub would leave the director's cursor or flag unchanged.
TEST_F(DirectorHub, TheHubsCallsReachTheScenesDirector) {
  Load("Game");
  In([] {
    net::HubDirector& hub = engine::Installed<net::HubDirector>::Get();
    GameManager& director = GameManager::Get();
    // The hotspot has to change together with the image, 0 for CursorArrow and 16 for Cursor, or
    // clicks would land beside the drawn pointer.
    hub.SetCursor(true);
    EXPECT_EQ(director.cursor(), "CursorArrow");
    EXPECT_EQ(director.cursorHotspot(), engine::Vector2(0.0f));
    hub.SetCursor(false);
    EXPECT_EQ(director.cursor(), "Cursor");
    EXPECT_EQ(director.cursorHotspot(), engine::Vector2(16.0f));

    // a kicked member's disconnect is ignored by everyone but that member
    hub.IgnorePlayerDisconnect("me");
    // Called directly, as if the message had arrived: "me" equals the PlayerName stored in SetUp,
    // so the ignored name stays empty, while "friend" differs and is kept.
    director.IgnorePlayerDisconnectRPC("me");
    EXPECT_EQ(director.ignorePlayerName(), "");
    director.IgnorePlayerDisconnectRPC("friend");
    EXPECT_EQ(director.ignorePlayerName(), "friend");

    hub.WaitForPlayerLeaveRoom();
    EXPECT_TRUE(director.isPlayerChangesRoom());
    engine::GameObject::Create("HeroManager").AddComponent<player::HeroManager>();
    auto& choice = testing_support::InstantiatePanel<items::SelectHeroController>("HeroChoice");
    // Drawing the choices is not yet a pick: IsHeroPicked stays false here and turns true after
    // SetCurrentHero.
    choice.GenerateHeroes();
    EXPECT_FALSE(hub.IsHeroPicked());
    choice.SetCurrentHero();
    EXPECT_TRUE(hub.IsHeroPicked());
  });
  // Brackets the wait at three seconds: the flag is still up at 2.9 and down by 3.1. A change to
  // the director's delay means moving both numbers.
  world.RunFor(2.9);
  EXPECT_TRUE(In([] { return GameManager::Get().isPlayerChangesRoom(); }));
  world.RunFor(0.2);
  EXPECT_FALSE(In([] { return GameManager::Get().isPlayerChangesRoom(); }));
}

TEST_F(DirectorHub, ASecondCitadelLoadWhileTheFirstWaitsDoesNothing) {
  Load("Game");
  int sceneChanges = 0;
  // Both LoadCitadel calls are made in one In with no step between them, so the second arrives
  // while the first load is still pending.
  In([&] {
    core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&sceneChanges, [&sceneChanges] { ++sceneChanges; }));
    engine::Installed<net::HubDirector>::Get().LoadCitadel();
    engine::Installed<net::HubDirector>::Get().LoadCitadel();
  });
  // Read after both requests but before any step, so it is 1 from the Game load; the single hub
  // load then brings it to 2.
  const int before = loads;
  ASSERT_TRUE(world.RunUntil([&] { return In([] { return engine::SceneManager::Get().GetActiveScene().name; }) == kCitadel; }, 5.0));
  // Gives a duplicate load time to show up; checked at once, the counts could look right too
  // early.
  world.RunFor(1.0);
  EXPECT_EQ(loads, before + 1);
  EXPECT_EQ(sceneChanges, 1);
}

// A position saved in one scene would seat the hero in the next one where it stood in the last,
// outside the hub's square or inside a wall of the next level: the run's moves forget it.
TEST_F(DirectorHub, TheHerosSavedPositionIsForgottenOnTheWayToTheHubAndToTheNextLevel) {
  // The lambdas capture nothing, so they convert to plain function pointers. They fetch the
  // director when called, since each pass of the loop loads a scene with a new one.
  const std::vector<std::pair<const char*, void (*)()>> moves = {
      {"to the hub", [] { GameManager::Get().ReturnToCitadel(0); }},
      {"to the next level", [] { GameManager::Get().StartLevelRPC("Level_1", false); }},
  };
  for (const auto& [name, move] : moves) {
    Load("Game");
    engine::Vector3 saved(0);
    In([&] {
      run::GameModeController::SetAdventureMode();
      run::LevelProgressSave::StartSaving();
      run::LevelProgressSave::SaveHeroPosition(261, 0, 149);
      // Proves a position was stored before the move; otherwise the failed load at the end would
      // also pass with nothing saved.
      ASSERT_TRUE(run::LevelProgressSave::LoadHeroPosition(saved)) << name;
      move();
    });
    world.Step();
    EXPECT_FALSE(In([&] { return run::LevelProgressSave::LoadHeroPosition(saved); })) << name;
  }
}

// The hero outlives the scene that made it, but the director does not. The hub's director has to
// adopt it, announce it as not new, and let go of it when a party is joined.
TEST_F(DirectorHub, TheKeptHeroIsReseatedAtTheReturnPointAndResetOnJoiningAParty) {
  Load("Game");
  In([] {
    engine::GameObject* hero = GameManager::Get().CreatePlayer("Hero", "model", 100, 10, "hero");
    ASSERT_NE(hero, nullptr);
    // The return point is saved at (3, 0, 4) and the hero then goes off to (50, 0, 50), so finding
    // it at (3, 0, 4) in the hub can only come from the reseating.
    hero->transform().set_position(engine::Vector3(3, 0, 4));
    engine::Singleton<run::PlayerTeleportController>::Get()->SaveTeleportPoint();
    hero->transform().set_position(engine::Vector3(50, 0, 50));
  });
  Load(kCitadel);
  std::vector<bool> created;
  int returns = 0;
  int leftRooms = 0;
  // Subscribed after the hub has loaded and before the spawn, so the creation in Game is not
  // recorded and the list should hold a single false.
  In([&] {
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<core::PlayerCreateEvent>().Subscribe(core::EventHandler<core::PlayerCreateEventArgs*>::Bind(
        &created, [&created](core::PlayerCreateEventArgs* const& args) { created.push_back(args->isNewPlayer); }));
    bus.GetEvent<core::ReturnToCitadelEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&returns, [&returns] { ++returns; }));
    bus.GetEvent<core::PlayerLeftRoomEvent>().Subscribe(
        core::EventHandler<core::Untyped>::Bind(&leftRooms, [&leftRooms] { ++leftRooms; }));
    engine::Installed<net::HubDirector>::Get().SpawnCurrentHero();
    GameManager& director = GameManager::Get();
    ASSERT_TRUE(director.GetCurrentPlayer());
    EXPECT_EQ(director.GetCurrentPlayer()->transform().position(), engine::Vector3(3, 0, 4));
    EXPECT_TRUE(director.GetCurrentPlayer()->GetComponent<player::PlayerColisions>()->enabled());
  });
  world.Step();
  In([&] {
    GameManager& director = GameManager::Get();
    EXPECT_EQ(created, std::vector<bool>{false});
    EXPECT_EQ(director.GetPlayersCount(), 1);  // registered through its own AddCurPlayerRPC
    EXPECT_EQ(director.playerCount(), 1);
  });
  // Gives the return event time to arrive; the count of 1 also rules out a repeat within that
  // time.
  world.RunFor(2.1);
  EXPECT_EQ(returns, 1);

  In([&] {
    GameManager& director = GameManager::Get();
    engine::GameObject* hero = director.GetCurrentPlayer();
    hero->GetComponent<shop::GoldController>()->set_goldval(35);
    // The buff has no end of its own, so if it is gone afterwards, the reset ended it and not the
    // clock.
    effects::BuffBase lasting;
    lasting.name = "LastingBuff";
    lasting.infinityDuration = true;
    ASSERT_TRUE(effects::BuffBase::AddBuff(lasting, *hero, nullptr, nullptr));
    engine::Installed<net::HubDirector>::Get().ResetCurHero();
    EXPECT_FALSE(hero->GetComponent<effects::CurrentBuffs>()->HaveBuff("LastingBuff"));  // its buffs end
    EXPECT_EQ(leftRooms, 1);
    // The director forgets the hero but the object lives on, which is why the pointer taken
    // earlier can still be read below.
    EXPECT_FALSE(director.GetCurrentPlayer());
    EXPECT_EQ(director.GetPlayersCount(), 0);
    EXPECT_EQ(director.playerCount(), 0);
    EXPECT_FALSE(hero->GetComponent<player::PlayerColisions>()->enabled());
    EXPECT_EQ(hero->GetComponent<shop::GoldController>()->goldval(), 0);  // the run's gold goes with it
  });
}

}  // namespace
