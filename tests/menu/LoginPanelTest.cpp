#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "services/DesktopStore.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/run/OnRequestFinishedEvent.h"
#include "src/ui/ConnectionProblemEvent.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "src/ui/panels/SteamAuthPanelController.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using ui::SteamAuthPanelController;

// The login panel of a desktop build (or of another build), with no room service reachable.
struct LoginPanel {
  explicit LoginPanel(bool desktop) {
    services::DesktopStore::Get().SetInitialized(desktop);
    panel = &testing_support::InstantiatePanel<SteamAuthPanelController>("SteamAuthPanel");
    subs.Add<core::ConnectionProblemEvent>(this, &LoginPanel::OnProblem);
    world.Step();
  }
  void OnProblem(const bool& shown) { problems.push_back(shown); }
  static void RequestFinished(bool error) {
    core::OnRequestFinishedEventArgs args(error);
    core::GlobalEventManager::Get().GetEvent<core::OnRequestFinishedEvent>().Publish(&args);
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  SteamAuthPanelController* panel = nullptr;
  core::Subscriptions subs;
  std::vector<bool> problems;
};

// Both flags start set: a joined lobby alone does not open the menu; the game server answering
// well, checked two seconds later, does.
TEST(LoginPanel, TheDesktopMenuWaitsForTheGameServerAndTheLobby) {
  LoginPanel f(true);
  EXPECT_TRUE(f.panel->isShown());
  EXPECT_TRUE(f.panel->isAuthorisationShown());
  EXPECT_TRUE(f.panel->isProgress());
  f.panel->OnJoinedLobby();
  EXPECT_TRUE(f.panel->isShown()) << "no game-server answer yet";

  LoginPanel::RequestFinished(false);
  f.panel->WaitAndCheckGameServer();
  f.world.RunFor(SteamAuthPanelController::serverCheckInterval - 0.5);
  EXPECT_TRUE(f.panel->isShown());
  f.world.RunFor(1.0);
  EXPECT_FALSE(f.panel->isShown());
  EXPECT_FALSE(f.panel->isProgress());
  EXPECT_EQ(f.problems, std::vector<bool>{false});
}

// The lobby joined while the game server still failed: its first good answer after that opens the
// menu two seconds later, once; more good answers change nothing.
TEST(LoginPanel, TheGameServerRecoveringAfterTheLobbyOpensTheDesktopMenu) {
  LoginPanel f(true);
  LoginPanel::RequestFinished(true);
  f.panel->OnJoinedLobby();
  f.world.RunFor(SteamAuthPanelController::serverCheckInterval + 0.5);
  EXPECT_TRUE(f.panel->isShown()) << "the server still fails";

  LoginPanel::RequestFinished(false);
  f.world.RunFor(SteamAuthPanelController::serverCheckInterval + 0.5);
  EXPECT_FALSE(f.panel->isShown());
  LoginPanel::RequestFinished(false);
  f.world.RunFor(SteamAuthPanelController::serverCheckInterval + 0.5);
  EXPECT_EQ(f.problems, std::vector<bool>{false});
}

// Failed requests start one wait; 20 s of failures end on the server-lost message and the exit.
TEST(LoginPanel, AGameServerFailingFor20SecondsLeavesOnlyTheExit) {
  LoginPanel f(true);
  LoginPanel::RequestFinished(true);
  f.world.RunFor(5);
  LoginPanel::RequestFinished(true);
  f.world.RunFor(SteamAuthPanelController::serverWaitTime - 6);
  EXPECT_FALSE(f.panel->isExitShown()) << "a second failure started no second wait";
  f.world.RunFor(3);
  EXPECT_TRUE(f.panel->isServerLostShown());
  EXPECT_TRUE(f.panel->isExitShown());
  EXPECT_FALSE(f.panel->isAuthorisationShown());
  EXPECT_FALSE(f.panel->isProgress());
  EXPECT_TRUE(f.panel->isShown());
}

// Outside the desktop build the panel waits hidden; a problem brings the overlay once until the
// lobby is joined again.
TEST(LoginPanel, TheProblemOverlayComesOncePerProblem) {
  LoginPanel f(false);
  EXPECT_FALSE(f.panel->isShown());
  const auto prompt = [&] {
    return f.panel->transform().Find("ConnectionProblem/Frame/GamepadPressButton")->gameObject().activeSelf();
  };
  EXPECT_FALSE(prompt());
  f.panel->ShowConnectionProblemPanel();
  f.panel->ShowConnectionProblemPanel();
  EXPECT_TRUE(f.panel->isProblemShown());
  EXPECT_TRUE(prompt()) << "the gamepad's confirm prompt comes with the overlay";
  EXPECT_EQ(f.problems, std::vector<bool>{true});
  f.panel->OnJoinedLobby();
  f.panel->ShowConnectionProblemPanel();
  EXPECT_EQ(f.problems, (std::vector<bool>{true, true})) << "a new problem after the lobby was joined";
}

// The overlay's button leads to the reconnect; a reconnect without a lobby for 10 s comes back to
// the no-connection message, a lobby joined within them ends the wait.
TEST(LoginPanel, AReconnectWaitsTenSecondsForTheLobby) {
  LoginPanel f(false);
  f.panel->ShowConnectionProblemPanel();
  f.panel->ShowReconnectPanel();
  EXPECT_FALSE(f.panel->isProblemShown());
  EXPECT_FALSE(f.panel->transform().Find("ConnectionProblem/Frame/GamepadPressButton")->gameObject().activeSelf());
  EXPECT_TRUE(f.panel->isShown());
  EXPECT_TRUE(f.panel->isReconnectShown());

  f.panel->TryToReconnect();
  EXPECT_FALSE(f.panel->isReconnectShown());
  EXPECT_TRUE(f.panel->isAuthorisationShown());
  EXPECT_TRUE(f.panel->isProgress());
  f.world.RunFor(SteamAuthPanelController::connectWaitTime + 0.5);
  EXPECT_TRUE(f.panel->isNoConnectionShown());
  EXPECT_TRUE(f.panel->isReconnectShown());
  EXPECT_FALSE(f.panel->isProgress());

  f.panel->TryToReconnect();
  f.world.RunFor(3);
  f.panel->OnJoinedLobby();
  f.world.RunFor(SteamAuthPanelController::connectWaitTime);
  EXPECT_FALSE(f.panel->isNoConnectionShown()) << "the joined lobby stopped the wait";
  EXPECT_FALSE(f.panel->isReconnectShown());
}

// The shown button has the pad: the pad's use presses the overlay's button, then the reconnect.
TEST(LoginPanel, ThePadsUsePressesTheButtonThatIsShown) {
  LoginPanel f(true);
  ui::PadActions::Register();
  auto& manager = engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  const auto use = [&] {
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, true);
    f.world.Step();
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, false);
    f.world.RunFor(testing_support::kButtonPress);
  };
  f.panel->ShowConnectionProblemPanel();
  use();
  EXPECT_FALSE(f.panel->isProblemShown());
  EXPECT_TRUE(f.panel->isReconnectShown());
  use();
  EXPECT_FALSE(f.panel->isReconnectShown());
  EXPECT_TRUE(f.panel->isProgress()) << "the reconnect runs";
  EXPECT_TRUE(manager.IsMainWindowActive()) << "the hidden button gave the pad back";
}

}  // namespace
