/*
 * Checks the portal master in a hub shared by two clients: when he is there, which dialogue he
 * offers and how a stone opens a portal for both. `Open` prepares the stored values and scenes on
 * each client, gathers them in a room and waits until both see two players. The tests then talk to
 * him as the second client and look at the result on both. Calls run inside `f.In`, which picks
 * the client whose state they use.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsLayers.h"
#include "realtime/NetworkView.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsState.h"
#include "src/dungeon/traders/VendorInteract.h"
#include "src/player/PlayerInteractController.h"
#include "src/player/hero/PlayerPortalStone.h"
#include "src/player/health/PlayerHealth.h"
#include "src/player/stats/PlayerParams.h"
#include "src/player/stats/PlayerPerks.h"
#include "src/run/GameManager.h"
#include "src/run/hub/PortalMasterController.h"
#include "src/run/hub/PortalMasterDialogueController.h"
#include "src/run/hub/PortalMasterPortalsController.h"
#include "src/scenes/Panels.h"
#include "src/scenes/RunScenes.h"
#include "src/ui/DialogueWindowController.h"
#include "tests/support/NetFixture.h"

namespace {

using run::GameManager;
using run::PortalMasterDialogueController;

// The first letter is given as two escaped bytes, so typing the name in plain letters would make a
// different string and the scene would not be found. The second escape ends at the i, which is no
// hex digit.
constexpr const char* kHubScene = "\xD0\xA1itadel";
// The first world's first stone and the hub portal it opens.
constexpr const char* kStone = "tkPortalStone0_1";
constexpr const char* kStonePortal = "StonePortal0";

// Two players in one hub room; the portal master was freed before, or not.
class PortalMaster : public ::testing::Test {
 protected:
  // Stored values, layouts, scenes and the hero template have to be in place before the room is
  // joined and the hub loaded, since the scene is built from them.
  void Open(bool released, bool firstDialogueDone) {
    for (int i = 0; i < 2; ++i) {
      f.In(i, [&, i] {
        engine::PhysicsLayers::Register();
        engine::ClientStatic<backend::NetworkPrefsState>().isReady = true;
        backend::NetworkPrefs::SetInt("TutorialPassed", 1);
        backend::NetworkPrefs::SetString("PlayerName", "player " + std::to_string(i));
        backend::NetworkPrefs::SetInt("hostage_PortalMasterHostage", released ? 1 : 0);
        // When set, the first talk counts as done, so he has nothing to say to a hero without a
        // stone.
        backend::NetworkPrefs::SetInt(PortalMasterDialogueController::kFirstDialogueKey, firstDialogueDone ? 1 : 0);
        scenes::RegisterLayouts();
        scenes::RegisterRunScenes(engine::SceneManager::Get());
        engine::TemplateRegistry::Get().Register("Hero", [](engine::GameObject& go) {
          go.set_tag("Player");
          // Keeps the hero alive when the hub scene is loaded.
          engine::DontDestroyOnLoad(go);
          go.AddComponent<player::PlayerParams>();
          go.AddComponent<player::PlayerPerks>();
          go.AddComponent<player::PlayerHealth>();
          go.set_layer(engine::PhysicsLayers::Player);
          go.AddComponent<engine::CharacterController>();
          go.AddComponent<player::PlayerInteractController>();
          go.AddComponent<player::PlayerPortalStone>();
        });
      });
    }
    f.GatherInRun(2);
    for (int i = 0; i < 2; ++i) f.In(i, [] { engine::SceneManager::Get().LoadScene(kHubScene); });
    // Both clients must count two heroes before a test goes on. A failed assert here leaves only
    // `Open`, not the test that called it.
    ASSERT_TRUE(f.RunUntil([&] {
      return f.In(0, [] { return GameManager::Get().GetPlayersCount() == 2; }) &&
             f.In(1, [] { return GameManager::Get().GetPlayersCount() == 2; });
    }, 20.0));
    f.world.RunFor(0.5);
  }
  // Returns null when he isn't in that client's hub, which is what the last test looks for.
  PortalMasterDialogueController* Master(int i) {
    return f.In(i, [] { return engine::FindObjectOfType<PortalMasterDialogueController>(); });
  }
  ui::DialogueWindowController* Window(int i) {
    return f.In(i, [] { return engine::Singleton<ui::DialogueWindowController>::Get(); });
  }
  // The player finishes the hold on the portal master's zone.
  void Talk(int i) {
    // Ends the hold directly, without the wait. It follows the result of `Master`, so he must be
    // in the hub.
    f.In(i, [&] { Master(i)->gameObject().GetComponentInChildren<dungeon::VendorInteract>()->FinishInteracting(); });
  }
  // A portal that can't be found and one that is inactive both count as closed.
  bool PortalOpen(int i) {
    return f.In(i, [] {
      const engine::GameObject* portal = engine::GameObject::Find(kStonePortal);
      return portal && portal->activeInHierarchy();
    });
  }
  // Needs a current hero on that client, which holds once `Open` has succeeded.
  player::PlayerPortalStone* Stone(int i) {
    return f.In(i, [] { return GameManager::Get().GetCurrentPlayer()->GetComponent<player::PlayerPortalStone>(); });
  }

  testing_support::NetFixture f;
};

TEST_F(PortalMaster, TheFirstTalkIsMarkedAsItStartsAndAStoneGivenToHimOpensItsPortalEverywhereASecondLater) {
  Open(true, false);
  ASSERT_TRUE(Master(0) && Master(1)) << "the freed portal master is not in the hub";
  EXPECT_EQ(f.In(1, [&] { return Master(1)->curDialogue(); }), PortalMasterDialogueController::Dialogue::start);
  EXPECT_TRUE(f.In(1, [&] { return Master(1)->isMarkShown(); }));
  Talk(1);
  // Read while the dialogue window is still up, so the key must have been written at the start of
  // the talk and not at its end.
  EXPECT_EQ(f.In(1, [] { return backend::NetworkPrefs::GetInt(PortalMasterDialogueController::kFirstDialogueKey); }), 1)
      << "not written as the first dialogue starts";
  ASSERT_TRUE(f.In(1, [&] { return Window(1)->isShown(); }));
  f.In(1, [&] { Window(1)->Hide(); });
  // Without a stone nothing more is offered.
  EXPECT_FALSE(f.In(1, [&] { return Master(1)->isMarkShown(); }));
  EXPECT_FALSE(f.In(1, [&] { return Master(1)->isOffered(); }));

  // The hero comes with a stone; the master offers the stone dialogue.
  f.In(1, [&] {
    // The stone is given first and the dialogues are checked afterwards, so that the offer is
    // worked out with the stone in hand.
    Stone(1)->SetPortalNameToPlayer(kStone);
    Master(1)->CheckForDialogues();
  });
  // Leaves time for the stone to become known on the other client.
  f.world.RunFor(0.3);
  // The first client searches its own copies of the heroes. It has to know of the stone, because a
  // request to open a portal has no effect there when no hero holds one, as the next test shows.
  EXPECT_TRUE(f.In(0, [&] {
    for (engine::GameObject* hero : GameManager::Get().GetAllPlayersCloneList()) {
      const auto* stone = hero->GetComponent<player::PlayerPortalStone>();
      if (stone && stone->IsPlayerHasPortalStone()) return true;
    }
    return false;
  })) << "the master does not know the other hero holds a stone";
  EXPECT_EQ(f.In(1, [&] { return Master(1)->curDialogue(); }), PortalMasterDialogueController::Dialogue::portalStone);
  EXPECT_TRUE(f.In(1, [&] { return Master(1)->isMarkShown(); }));
  Talk(1);
  f.In(1, [&] { Window(1)->Hide(); });
  // Stops 0.2 seconds before the delay ends, when the portal must still be closed on both clients.
  // The wait that follows then passes the end of it.
  f.world.RunFor(run::PortalMasterController::kOpenPortalDelay - 0.2);
  EXPECT_FALSE(PortalOpen(0));
  EXPECT_FALSE(PortalOpen(1));
  ASSERT_TRUE(f.RunUntil([&] { return PortalOpen(0) && PortalOpen(1); }, 1.0));
  // Opening the portal uses up the stone, and with it the mark over the portal master.
  EXPECT_FALSE(f.In(1, [&] { return Stone(1)->IsPlayerHasPortalStone(); })) << "the stone stays with the hero";
  EXPECT_FALSE(f.In(1, [&] { return Master(1)->isMarkShown(); }));
}

TEST_F(PortalMaster, APlayerWithoutAStoneOpensNoPortalElsewhere) {
  Open(true, true);
  EXPECT_FALSE(f.In(0, [&] { return Master(0)->isMarkShown(); })) << "no stone, no mark";
  f.In(1, [] {
    auto* portals = engine::Singleton<run::PortalMasterPortalsController>::Get();
    // Calls the remote method directly, without a talk, and only on the others. The portal staying
    // closed on the first client is therefore that client's own decision.
    portals->GetComponent<realtime::NetworkView>()->RPC<&run::PortalMasterPortalsController::OpenPortalRPC>(
        realtime::RpcTarget::Others, std::string(kStonePortal));
  });
  // Gives the call time to arrive, so that a closed portal isn't merely one that hasn't been asked
  // for yet.
  f.world.RunFor(1.0);
  EXPECT_FALSE(PortalOpen(0));
}

TEST_F(PortalMaster, IsNotInTheHubBeforeHeIsFreed) {
  Open(false, false);
  // Both clients have him marked as not freed, so neither hub may contain him.
  EXPECT_FALSE(Master(0));
  EXPECT_FALSE(Master(1));
}

}  // namespace
