/*
 * Plays the rescue of a caged hostage on two clients: the party enters the room, holds the cage,
 * sits through the cinematic, beats the guards and gets the freed vendor's thanks. Client 0 is the
 * master and makes the decisions, while client 1 shows that the result arrives. The fixture's
 * helpers run in one client's context each, and Open must come first because it sets the guild
 * level, the log listeners and the dialogue windows. A second fixture builds a cage without
 * guards, to reach the release directly and to test who may trigger it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "realtime/NetworkView.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/EventHandler.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/dungeon/build/CageTemplates.h"
#include "src/dungeon/hostages/GuardAppearController.h"
#include "src/dungeon/hostages/Hostage.h"
#include "src/dungeon/hostages/HostageCageController.h"
#include "src/dungeon/hostages/HostageCageData.h"
#include "src/dungeon/hostages/HostageEvents.h"
#include "src/dungeon/hostages/HostageTeleport.h"
#include "src/dungeon/rooms/RoomPlacer.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/dungeon/traders/VendorPotionDialogueController.h"
#include "src/dungeon/traders/VendorVoice.h"
#include "src/player/health/Health.h"
#include "src/run/GameManager.h"
#include "src/run/LevelEndPointInteract.h"
#include "src/run/PlayerVisibilityController.h"
#include "src/ui/DialogueWindowController.h"
#include "tests/dungeon/SeededLevel.h"
#include "tests/support/PanelLayouts.h"

namespace {

using dungeon::GuardAppearController;
using dungeon::HostageCageController;
using dungeon::RoomPlacer;
using run::GameManager;

// The first hostage of the map, which guild level 1 lets into a cage.
constexpr const char* kFirstHostage = "BlacksmithHostage";
// The template name that MakeGuardlessCage registers on both clients and the master then
// instantiates.
constexpr const char* kGuardlessCage = "GuardlessCage";

// Two clients in the seeded level, whose first build holds the run's first cage room.
class HostageCage : public ::testing::Test {
 protected:
  // The guild level decides which hostages may be caged, so it is stored before the level opens;
  // the log listeners are added then too, to catch errors from the build itself. The windows and
  // event handlers follow once the level is ready.
  void Open(int guildLevel) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        backend::NetworkPrefs::SetInt("GuildLevel", guildLevel);
        // Captures i by value because the listener lives on long after the loop variable is gone.
        logListener[i] = engine::Log::AddListener([this, i](const engine::LogMessage& line) {
          if (line.type == engine::LogType::Error) errors[i].emplace_back(line.message);
        });
      });
    }
    level.Open();
    ASSERT_TRUE(f.RunUntil([&] { return level.Ready(); }, 20.0));
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        window[i] = &testing_support::InstantiatePanel<ui::DialogueWindowController>("DialogueWindow");
        // Each client has its own event bus, so each counts its releases separately and a double
        // release shows up as 2.
        core::GlobalEventManager::Get().GetEvent<dungeon::OnHostageReleaseEvent>().Subscribe(
            core::EventHandler<dungeon::Hostage*>::Bind(&releases[i], [count = &releases[i]] { ++*count; }));
      });
    }
  }
  // Returns the master's room object, or null when the build has no hostage room. Use it in client
  // 0's context.
  RoomPlacer* HostageRoom() {
    return f.In(0, [] {
      for (RoomPlacer* room : engine::FindObjectsOfType<RoomPlacer>()) {
        if (room->CurRoomType() == RoomPlacer::RoomType::hostage) return room;
      }
      return static_cast<RoomPlacer*>(nullptr);
    });
  }
  void MoveHeroes(engine::Vector3 to) {
    for (int i = 0; i < 2; ++i) {
      // Both clients move every hero, their own and the copies, so that the two agree on the
      // positions without waiting for them to be sent.
      f.In(i, [&] {
        for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) hero->transform().set_position(to);
      });
    }
  }
  // The party walks into the hostage room until the master has made its cage; both clients see it.
  void EnterHostageRoom() {
    // An ASSERT that fails in this helper ends only the helper, not the calling test, which then
    // goes on without a cage.
    RoomPlacer* room = HostageRoom();
    ASSERT_TRUE(room) << "the first build holds no cage room";
    EXPECT_TRUE(f.In(0, [&] { return room->spawnedCagePlace() != nullptr; }));
    const engine::Vector3 center = f.In(0, [&] { return room->transform().position(); });
    // The heroes are set on the centre again at each check, so the wait does not depend on a
    // single move holding.
    ASSERT_TRUE(f.RunUntil([&] {
      MoveHeroes(center);
      return f.In(0, [&] { return room->spawnedCage() != nullptr; });
    }, 10.0));
    EXPECT_FALSE(f.In(0, [&] { return room->spawnedCagePlace() != nullptr; })) << "the mark stays after the cage came";
    // The master has its cage first; client 1 gets its copy over the network, so both are waited
    // for.
    ASSERT_TRUE(f.RunUntil([&] { return Cage(0) && Cage(1); }, 5.0));
  }
  // Client i's caged hostage's component, once its cage has set it up.
  template <class T>
  T* Vendor(int i) {
    // Null until the test has filled hostage[i]. Callers dereference the result, so they have to
    // come after that.
    return hostage[i] ? hostage[i]->GetComponentInChildren<T>() : nullptr;
  }
  // Null when the client has no cage, which the tests use both to wait for it to arrive and to see
  // that it is gone.
  HostageCageController* Cage(int i) { return f.In(i, [] { return engine::FindObjectOfType<HostageCageController>(); }); }
  // The player uses the cage's prompt.
  void Press(int i) {
    // Starts the use of the prompt without ending it, so the player goes on holding the cage. The
    // short run lets the press reach the other client.
    f.In(i, [&] { Cage(i)->GetComponent<run::LevelEndPointInteract>()->PlayerInteractStart(); });
    f.world.RunFor(0.1);
  }
  // Both heroes stand at the cage and hold it.
  void HoldCage() {
    // The cage has to notice the heroes beside it before the prompts are used, hence the run
    // between the move and the presses.
    MoveHeroes(f.In(0, [&] { return Cage(0)->transform().position(); }));
    f.world.RunFor(0.2);
    Press(0);
    Press(1);
  }
  std::vector<GuardAppearController*> Guards(int i) {
    return f.In(i, [] { return engine::FindObjectsOfType<GuardAppearController>(); });
  }
  // Whether client i shows every hero of the party.
  bool HeroesShown(int i) {
    // A hero without a model counts as not shown here, yet HeroesHidden does not count it as
    // hidden, so the two are not exact opposites.
    return f.In(i, [] {
      for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
        const auto* visibility = hero->GetComponent<run::PlayerVisibilityController>();
        if (!visibility || !visibility->playerModel() || !visibility->playerModel()->activeSelf()) return false;
      }
      return true;
    });
  }
  int HeroesHidden(int i) {
    return f.In(i, [] {
      int hidden = 0;
      for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
        const auto* visibility = hero->GetComponent<run::PlayerVisibilityController>();
        if (visibility && visibility->playerModel() && !visibility->playerModel()->activeSelf()) ++hidden;
      }
      return hidden;
    });
  }
  // Reads the stored mark of the first hostage: 0 while it is caged, 1 after its release.
  std::int32_t Released(int i) { return f.In(i, [] { return backend::NetworkPrefs::GetInt(std::string("hostage_") + kFirstHostage); }); }

  dungeon_tests::SeededLevel level{2};
  testing_support::NetFixture& f = level.f;
  // The listeners write into errors, which is destroyed before level, so they are taken off while
  // both still exist. An ID of 0 means that Open never added one.
  void TearDown() override {
    for (int i = 0; i < 2; ++i) {
      if (logListener[i]) f.In(i, [&, i] { engine::Log::RemoveListener(logListener[i]); });
    }
  }

  std::uint64_t logListener[2] = {0, 0};
  ui::DialogueWindowController* window[2] = {nullptr, nullptr};
  // Taken while the cage still holds the hostage, since the cage, and the way to the hostage
  // through it, is gone after the release.
  engine::Ref<engine::GameObject> hostage[2];
  int releases[2] = {0, 0};
  std::vector<std::string> errors[2];
};

TEST_F(HostageCage, ThePartyFreesTheHostageAfterTheCinematicAndTheGuardsFall) {
  Open(1);
  EnterHostageRoom();
  // The hostage is set up some time after the cage appears, and on each client separately.
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Cage(0)->hostage(); }) && f.In(1, [&] { return Cage(1)->hostage(); }); }, 5.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [&] { return Cage(i)->hostage()->GetName(); }), kFirstHostage);
    EXPECT_TRUE(f.In(i, [&] { return Cage(i)->hostage()->gameObject().activeSelf(); })) << "the caged hostage is hidden on " << i;
    hostage[i] = f.In(i, [&] { return &Cage(i)->hostage()->gameObject(); });
    EXPECT_FALSE(f.In(i, [&] { return Vendor<dungeon::VendorPotionDialogueController>(i)->isMarkShown(); })) << "marked in its cage";
  }
  HoldCage();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Cage(0)->isCinematic(); }) && f.In(1, [&] { return Cage(1)->isCinematic(); }); }, 5.0));
  for (int i = 0; i < 2; ++i) {
    // Two is the whole party: each client must hide its own hero and its copy of the other.
    EXPECT_EQ(HeroesHidden(i), 2) << "client " << i << " hides only some heroes";
    const std::vector<GuardAppearController*> guards = Guards(i);
    EXPECT_EQ(guards.size(), dungeon::HostageCageData::Get().guards.size()) << i;
    // The guards already exist during the cinematic, but none has finished appearing.
    for (GuardAppearController* guard : guards) EXPECT_FALSE(f.In(i, [&] { return guard->IsAppearEnd(); }));
    EXPECT_TRUE(f.In(i, [] { return GameManager::Get().IsCutSceneActive(); }));
  }
  EXPECT_EQ(f.In(0, [&] { return Cage(0)->guardsCount(); }), dungeon::HostageCageData::Get().guards.size());
  EXPECT_EQ(f.In(1, [&] { return Cage(1)->guardsCount(); }), 0u) << "only the master holds the guards";
  // Checks one second before the end that the heroes are still hidden, then allows 2 seconds for
  // them to return, so the cinematic may be neither cut short nor left running.
  f.world.RunFor(HostageCageController::kCinematicSeconds - 1.0);
  EXPECT_EQ(HeroesHidden(1), 2) << "the cinematic ended early";
  ASSERT_TRUE(f.RunUntil([&] { return HeroesShown(0) && HeroesShown(1); }, 2.0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(f.In(i, [] { return GameManager::Get().IsCutSceneActive(); }));
    EXPECT_TRUE(f.RunUntil([&] {
      for (GuardAppearController* guard : Guards(i)) {
        if (!f.In(i, [&] { return guard->IsAppearEnd(); })) return false;
      }
      return true;
    }, 2.0)) << "a guard stays unseen on " << i;
  }
  // The cinematic alone does not free the hostage while guards are alive.
  EXPECT_EQ(Released(0), 0);
  // The master's hero beats the guards one by one; the cage waits for the last.
  std::vector<GuardAppearController*> guards = Guards(0);
  ASSERT_FALSE(guards.empty());
  // The damage is far above what a guard is expected to survive, so each pass kills one. The count
  // must follow at once: 1 after the first guard, 2 after the second, and so on.
  for (std::size_t g = 0; g < guards.size(); ++g) {
    f.In(0, [&] {
      player::Health::GetHealth(&guards[g]->gameObject())
          ->Damage(1000000, -1, GameManager::Get().GetCurrentPlayer(), engine::Vector3(0), false, false, nullptr);
    });
    f.world.RunFor(0.5);
    EXPECT_EQ(f.In(0, [&] { return Cage(0)->deadGuards(); }), static_cast<int>(g + 1));
  }
  // The master saw the guards die, but the release has to be stored on both clients.
  ASSERT_TRUE(f.RunUntil([&] { return Released(0) == 1 && Released(1) == 1; }, 10.0));
  EXPECT_TRUE(f.RunUntil([&] { return !Cage(0) && !Cage(1); }, 5.0)) << "the cage stays after its release";
  EXPECT_EQ(releases[0], 1);
  EXPECT_EQ(releases[1], 1);

  // Each client's freed vendor offers its thanks and says its saving line a little later.
  const float delay = f.In(0, [] { return engine::FindObjectOfType<dungeon::VendorVoice>()->savingVoiceDelay(); });
  // Stops 0.7 seconds short of the delay, because part of it has already passed while the test
  // waited for the cage to go. The next run of 1 second ends 0.3 past the full delay, when the
  // line must have been spoken.
  f.world.RunFor(delay - 0.7);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(f.In(i, [&] { return Vendor<dungeon::VendorVoice>(i)->curVoiceName(); }), "") << "said early on " << i;
    EXPECT_TRUE(f.In(i, [&] { return Vendor<dungeon::VendorPotionDialogueController>(i)->isMarkShown(); })) << i;
  }
  f.world.RunFor(1.0);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(f.In(i, [&] { return Vendor<dungeon::VendorVoice>(i)->curVoiceName(); }), "vendorSaving") << i;
  // The player uses the vendor's zone twice: one dialogue.
  f.In(1, [&] {
    // Only client 1 thanks its vendor. The first use opens the dialogue; after Hide the mark is
    // gone and a second use must open nothing.
    auto* zone = Vendor<dungeon::VendorInteract>(1);
    zone->FinishInteracting();
    EXPECT_TRUE(window[1]->isShown());
    window[1]->Hide();
    zone->FinishInteracting();
    EXPECT_FALSE(window[1]->isShown()) << "the rescue dialogue started again";
    EXPECT_FALSE(Vendor<dungeon::VendorPotionDialogueController>(1)->isMarkShown());
  });
  // Allows for the teleport effect and some slack. The vendor's leaving is local to each client:
  // client 1's is gone, while client 0's waits for its own player.
  f.world.RunFor(dungeon::HostageTeleport::kEffectLifetime + 2.0);
  EXPECT_FALSE(f.In(1, [&] { return hostage[1]->activeSelf(); })) << "the thanked vendor stays";
  EXPECT_TRUE(f.In(0, [&] { return hostage[0]->activeSelf(); })) << "the other player's vendor left unthanked";
}

// A cage made without guards, and without a hostage that may be freed, in the master's room.
class GuardlessCage : public HostageCage {
 protected:
  void MakeGuardlessCage() {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [] {
        engine::TemplateRegistry::Get().Register(kGuardlessCage, [](engine::GameObject& go) {
          // The cage is given a pointer to this data and may read it after the lambda has
          // returned, so it is static. Its guard list is empty.
          static const dungeon::HostageCageData none;
          dungeon::BuildHostageCage(go, &none);
        });
      });
    }
    // Only the master creates the scene object; client 1 builds its copy from its own registered
    // template, which is why the registration comes first.
    f.In(0, [] {
      const engine::Vector3 at = GameManager::Get().GetCurrentPlayer()->transform().position() + engine::Vector3(0, 0, 2.0f);
      realtime::RealtimeClient::Get().InstantiateSceneObject(kGuardlessCage, at, engine::Quaternion(1, 0, 0, 0));
    });
    ASSERT_TRUE(f.RunUntil([&] { return Cage(0) && Cage(1); }, 5.0));
  }
};

TEST_F(GuardlessCage, OpensAfterItsCinematicAndWithoutAQualifyingHostageHoldsNone) {
  Open(0);  // no hostage may be caged yet
  MakeGuardlessCage();
  f.world.RunFor(0.5);
  EXPECT_FALSE(f.In(0, [&] { return Cage(0)->hostage(); }));
  EXPECT_FALSE(f.In(1, [&] { return Cage(1)->hostage(); }));
  bool logged = false;
  // The listener keeps error lines alone, so this also checks that the message is logged as an
  // error. The master's log is the one searched.
  for (const std::string& line : errors[0]) logged = logged || line.find("no hostage qualifies") != std::string::npos;
  EXPECT_TRUE(logged);
  HoldCage();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(1, [&] { return Cage(1)->isCinematic(); }); }, 5.0));
  // With no guards to beat, the end of the cinematic is enough to release the cage. The 6 seconds
  // on top of it cover the opening and the removal on both clients.
  EXPECT_TRUE(f.RunUntil([&] { return !Cage(0) && !Cage(1); }, HostageCageController::kCinematicSeconds + 6.0))
      << "a cage without guards never opens";
  EXPECT_TRUE(HeroesShown(0) && HeroesShown(1));
}

TEST_F(GuardlessCage, OnlyTheMasterStartsTheCinematicOrReleasesTheHostage) {
  // Guild level 1 puts a hostage in the cage, so that a release let through would leave a stored
  // mark and an event to find.
  Open(1);
  MakeGuardlessCage();
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [&] { return Cage(0)->hostage(); }); }, 5.0));
  // Others leads from client 1 to the master, which has to refuse both calls because they do not
  // come from a master.
  f.In(1, [&] {
    auto* view = Cage(1)->GetComponent<realtime::NetworkView>();
    view->RPC<&HostageCageController::StartAppearRPC>(realtime::RpcTarget::Others);
    view->RPC<&HostageCageController::ReleaseHostageRPC>(realtime::RpcTarget::Others);
  });
  // Long enough for a cinematic or release that was let through to show. Afterwards the stored
  // mark, the event count and the cage itself must all be unchanged.
  f.world.RunFor(4.0);
  EXPECT_FALSE(f.In(0, [&] { return Cage(0)->isCinematic(); }));
  EXPECT_EQ(Released(0), 0);
  EXPECT_EQ(releases[0], 0);
  EXPECT_TRUE(Cage(0));
}

}  // namespace
