/*
 * Checks who may use the boss door's zone and what its triggers run with, first on one offline
 * client, then between a host and a guest. Entering the zone opens the hero's
 * PlayerInteractController; a key press then finishes the interaction, and the master's zone runs
 * its finish trigger with the hero's view id. The tests call OnTriggerEnter and OnTriggerExit
 * themselves, which fixes the order of steps exactly. Each client has its own copies of the zone
 * and the heroes, so lookups must run inside In for the client meant.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/InputActions.h"
#include "engine/input/InputState.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/SphereCollider.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/DoorBossInteractObject.h"
#include "src/dungeon/Trigger.h"
#include "src/player/PlayerInteractController.h"
#include "src/run/GameManagerEvents.h"
#include "tests/support/NetFixture.h"

namespace {

using dungeon::DoorBossInteractObject;
using player::PlayerInteractController;

// Each client: a hero with the interaction gate, and the boss door's zone with its two triggers.
class BossDoorZone : public ::testing::Test {
 protected:
  // Both clients register the same template names, because a client builds its copy of a networked
  // object from its own registry.
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::PhysicsLayers::Register();
        engine::InputActions::Get().AddAction(PlayerInteractController::kInteractAction, engine::KeyCode::E);
        auto& templates = engine::TemplateRegistry::Get();
        templates.Register("InteractHero", [](engine::GameObject& go) {
          go.set_tag("Player");
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::SphereCollider>().set_radius(0.5f);
          go.AddComponent<PlayerInteractController>();
        });
        // One object carries two Trigger components, so a lookup by type could not tell them
        // apart; Setup gets the finish trigger first and the exit trigger second. The prompt
        // starts hidden, so a visible one later is the zone's doing.
        templates.Register("BossDoorZone", [](engine::GameObject& go) {
          auto& zone = go.AddComponent<DoorBossInteractObject>();
          auto& finish = go.AddComponent<dungeon::Trigger>();
          auto& exit = go.AddComponent<dungeon::Trigger>();
          engine::GameObject& prompt = engine::GameObject::Create("Prompt", &go.transform());
          prompt.SetActive(false);
          zone.Setup({&finish, &exit, &prompt});
        });
      });
    }
  }

  // The master's zone records what its triggers ran with.
  void ListenOnMaster() {
    // Needs the zone to exist already, since the result of Zone is used without a check. The
    // handlers write into the fixture's vectors, which the tests read outside In.
    f.In(0, [&] {
      DoorBossInteractObject* zone = Zone();
      zone->runTriggerWhenInteractFinish()->Subscribe(
          dungeon::Trigger::Handler::Bind(&finished, [r = &finished](const std::int32_t& id) { r->push_back(id); }));
      zone->runTriggerWhenExit()->Subscribe(
          dungeon::Trigger::Handler::Bind(&exited, [r = &exited](const std::int32_t& id) { r->push_back(id); }));
    });
  }
  // Finds the zone of the client whose context is current, or null while none has arrived there.
  static DoorBossInteractObject* Zone() { return engine::FindObjectOfType<DoorBossInteractObject>(); }
  static engine::GameObject* MakeHero() {
    return realtime::RealtimeClient::Get().Instantiate("InteractHero", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
  }
  // The hero of the given owner as this client sees it.
  static engine::GameObject* HeroOf(int actor) {
    // The view's owner number tells a client's own hero from the copy of a remote one. Null means
    // that owner's hero has not reached this client yet, which the two-client test polls for.
    for (PlayerInteractController* gate : engine::FindObjectsOfType<PlayerInteractController>()) {
      if (gate->GetComponent<realtime::NetworkView>()->ownerActorNr() == actor) return &gate->gameObject();
    }
    return nullptr;
  }
  static engine::Collider& ColliderOf(engine::GameObject& hero) { return *hero.GetComponent<engine::SphereCollider>(); }
  // One press and release of the interact key on client i.
  void Press(int i) {
    // The key is held for 0.1 seconds and then left up for as long, so the world steps through
    // both states and two calls in a row count as two presses.
    f.In(i, [] { engine::InputState::Get().PressKey(engine::KeyCode::E); });
    f.world.RunFor(0.1);
    f.In(i, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::E); });
    f.world.RunFor(0.1);
  }

  testing_support::NetFixture f;
  // View ids in the order the finish trigger ran, one entry per run.
  std::vector<std::int32_t> finished;
  // The same for the exit trigger, which runs with 0 and not with a hero's id.
  std::vector<std::int32_t> exited;
};

TEST_F(BossDoorZone, OfflineTheHeroInTheZoneFinishesItOncePerPressUntilItLeaves) {
  engine::GameObject* hero = nullptr;
  std::int32_t heroId = 0;
  f.In(0, [&] {
    f.client(0).set_offlineMode(true);
    f.client(0).CreateRoom("offline");
    f.client(0).InstantiateSceneObject("BossDoorZone", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    hero = MakeHero();
    heroId = hero->GetComponent<realtime::NetworkView>()->viewID();
  });
  // The zone's triggers are recorded on the master, so the offline client has to count as one
  // before the test goes on.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return f.client(0).isMasterClient(); }); }));
  ListenOnMaster();
  Press(0);  // outside the zone the control does nothing
  EXPECT_TRUE(finished.empty());

  f.In(0, [&] { Zone()->OnTriggerEnter(ColliderOf(*hero)); });
  f.In(0, [&] {
    EXPECT_TRUE(hero->GetComponent<PlayerInteractController>()->canInteract());
    EXPECT_TRUE(Zone()->interactUI()->activeSelf());
  });
  Press(0);
  // The hero has stayed in the zone, so a second press finishes again without a new entry.
  Press(0);
  EXPECT_EQ(finished, (std::vector<std::int32_t>{heroId, heroId}));

  f.In(0, [&] { Zone()->OnTriggerExit(ColliderOf(*hero)); });
  Press(0);
  EXPECT_EQ(finished.size(), 2u);
  EXPECT_EQ(exited, std::vector<std::int32_t>{0});
  f.In(0, [&] {
    EXPECT_FALSE(hero->GetComponent<PlayerInteractController>()->canInteract());
    EXPECT_TRUE(Zone()->interactUI()->activeSelf()) << "only the door's fight state hides the prompt";
  });

  // During a fight the zone takes nobody, and a late finish runs nothing.
  f.In(0, [&] {
    // While inactive, the zone gives an entering hero no controller, and a finish with a valid
    // hero id adds no entry. Activate(0) then reopens it and the hero steps in again, which the
    // scene change check below depends on.
    Zone()->SetIsActive(false);
    Zone()->OnTriggerEnter(ColliderOf(*hero));
    EXPECT_EQ(Zone()->currInteractController(), nullptr);
    Zone()->FinishInteractRPC(heroId);
    Zone()->Activate(0);
    Zone()->OnTriggerEnter(ColliderOf(*hero));
  });
  // Still the two entries from the presses; a late finish that ran would have made three.
  EXPECT_EQ(finished.size(), 2u);

  // A scene change drops the hung handlers; the gate no longer starts the zone.
  f.In(0, [] { core::GlobalEventManager::Get().GetEvent<core::SceneChangeEvent>().Publish(); });
  // The hero is back inside an active zone, so without the scene change this press would have
  // finished a third time.
  Press(0);
  EXPECT_EQ(finished.size(), 2u);
}

TEST_F(BossDoorZone, ARemoteHeroHoldsTheZoneUntilItLeavesAndAGuestFinishesOnTheMaster) {
  f.GatherInRun(2);
  const int guest = f.client(1).localActorNumber();
  const int host = f.client(0).localActorNumber();
  f.In(0, [] { realtime::RealtimeClient::Get().InstantiateSceneObject("BossDoorZone", engine::Vector3(0), engine::Quaternion(1, 0, 0, 0)); });
  f.In(0, [] { MakeHero(); });
  f.In(1, [] { MakeHero(); });
  // The objects need some steps to reach the other client. HeroOf and Zone are dereferenced below,
  // so the test must not go on until they are found.
  ASSERT_TRUE(f.RunUntil([&] {
    return f.In(0, [&] { return HeroOf(guest) != nullptr; }) &&
           f.In(1, [&] { return HeroOf(host) != nullptr && Zone() != nullptr; });
  }));
  ListenOnMaster();

  // On the host's client the guest's hero steps in first and blocks the host's prompt.
  f.In(0, [&] {
    Zone()->OnTriggerEnter(ColliderOf(*HeroOf(guest)));
    Zone()->OnTriggerEnter(ColliderOf(*HeroOf(host)));
    EXPECT_FALSE(HeroOf(host)->GetComponent<PlayerInteractController>()->canInteract());
    // Once the guest's hero has left, the same entry opens the host's gate, so the earlier refusal
    // came from the zone being held and not from the host's hero.
    Zone()->OnTriggerExit(ColliderOf(*HeroOf(guest)));
    Zone()->OnTriggerEnter(ColliderOf(*HeroOf(host)));
    EXPECT_TRUE(HeroOf(host)->GetComponent<PlayerInteractController>()->canInteract());
  });

  // The guest finishes on its own client; the master runs the trigger with the guest hero's id.
  std::int32_t guestHeroId = 0;
  // The entry is made on the guest's client because its key press is read there. The id is taken
  // there too and must equal what the master records, as a view has the same id on both sides.
  f.In(1, [&] {
    Zone()->OnTriggerEnter(ColliderOf(*HeroOf(guest)));
    guestHeroId = HeroOf(guest)->GetComponent<realtime::NetworkView>()->viewID();
  });
  Press(1);
  ASSERT_TRUE(f.RunUntil([&] { return !finished.empty(); }));
  EXPECT_EQ(finished, std::vector<std::int32_t>{guestHeroId});
}

}  // namespace
