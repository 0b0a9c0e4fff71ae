/*
 * Drives the server-down panel through global events and checks when it shows, when it hides and
 * what its reconnect button does. The tests publish events in place of a real backend and step a
 * one-client world to let animations and timeouts pass. What hides the panel depends on what
 * raised it: a completed request ends a transport failure, a successful reauth ends an auth error,
 * and a loaded store ends a failed start-up.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/rpc/ServerRequestEvents.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/startup/ServerConnectionEvents.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/PadActions.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::ServerDownPanel;

class ServerDownPanelTest : public ::testing::Test {
 protected:
  // The scope is entered before the panel is created, and the panel gets one step before a test
  // publishes its first event.
  ServerDownPanelTest() : scope(world.client(0)) {
    panel = &testing_support::InstantiatePanel<ServerDownPanel>("ServerDownPanel");
    world.Step();
  }
  template <class E>
  void Publish() {
    core::GlobalEventManager::Get().GetEvent<E>().Publish();
  }

  // Declared before scope, which is initialised from it; members are destroyed in reverse, so the
  // scope also ends before the world does.
  testing_support::TestWorld world{1};
  engine::ContextScope scope;
  ServerDownPanel* panel = nullptr;
};

TEST_F(ServerDownPanelTest, ATransportFailureShowsUntilTheNextResponse) {
  Publish<backend::OnServerRequestErrorEvent>();
  // A repeated error must not need a second completion: the single one below hides the panel
  // again.
  Publish<backend::OnServerRequestErrorEvent>();
  EXPECT_TRUE(panel->isShown());
  Publish<backend::OnReauthFailureEvent>();  // the transport failure takes precedence
  EXPECT_FALSE(ServerDownPanel::serverAuthError());
  Publish<backend::OnServerRequestCompleteEvent>();
  EXPECT_FALSE(panel->isShown());
}

TEST_F(ServerDownPanelTest, AFailedReconnectBringsTheButtonBack) {
  Publish<backend::OnServerRequestErrorEvent>();
  panel->reconnectButton()->onClick().Invoke();
  // The click is invoked directly, without Press, and the panel then gets the length of a button
  // press to change its text and hide the button.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(panel->descriptionText()->text(), "Reconnecting...");
  EXPECT_FALSE(panel->reconnectButton()->gameObject().activeSelf());
  // No completion is published in this time, so the attempt has to end as failed by itself.
  world.RunFor(3.2);
  EXPECT_EQ(panel->descriptionText()->text(), "Failed to reconnect");
  EXPECT_TRUE(panel->reconnectButton()->gameObject().activeSelf());
}

// The game's button guards against a double tap: the second press lands during the press animation.
TEST_F(ServerDownPanelTest, ReconnectPressedTwiceWithinTheAnimationReconnectsOnce) {
  struct Tries {
    int count = 0;
    void On() { ++count; }
  } tries;
  auto& event = core::GlobalEventManager::Get().GetEvent<backend::OnTryDataServerReconnectEvent>();
  // The bus is given the address of a local, so the same object and method are unsubscribed before
  // the test returns.
  event.Subscribe(&tries, &Tries::On);
  Publish<backend::OnServerRequestErrorEvent>();
  world.RunFor(0.3);  // the window takes input once it has animated in
  engine::Button& button = *panel->reconnectButton();
  button.Press();
  // Short enough for the second press to land inside the animation of the first; the count is
  // still 0 at that point.
  world.RunFor(0.1);
  button.Press();
  EXPECT_EQ(tries.count, 0) << "the click waits for the press animation";
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(tries.count, 1);
  event.Unsubscribe(&tries, &Tries::On);
}

TEST_F(ServerDownPanelTest, AnAuthErrorShowsInTheNextSceneUntilReauthSucceeds) {
  // Set through a static call, so the error is not tied to the panel destroyed next; the new panel
  // must pick it up without an event. From here on the test uses next, not panel.
  ServerDownPanel::SetAuthError();
  engine::Destroy(panel->gameObject());  // the scene ends
  auto& next = testing_support::InstantiatePanel<ServerDownPanel>("ServerDownPanel");
  world.Step();
  EXPECT_TRUE(next.isShown());
  Publish<backend::OnReauthSuccessEvent>();
  EXPECT_FALSE(next.isShown());
}

// While it shows, the pad's south button presses reconnect; hidden, the pad goes back.
TEST_F(ServerDownPanelTest, ThePadPressesReconnectWhileThePanelShows) {
  ui::PadActions::Register();
  auto& pad = engine::GameObject::Create("GamepadWindowManager").AddComponent<ui::GamepadWindowManager>();
  // Press and release get a step each, so that the button is down in one frame and up in the
  // following one.
  auto tapSouth = [&] {
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, true);
    world.Step();
    engine::InputState::Get().SetGamepadButton(engine::GamepadButton::South, false);
    world.Step();
  };
  Publish<backend::OnServerRequestErrorEvent>();
  EXPECT_FALSE(pad.IsMainWindowActive());
  // As in the double-tap test, the window must finish animating in before it takes input.
  world.RunFor(0.3);
  tapSouth();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(panel->reconnectButton()->gameObject().activeSelf()) << "reconnecting";

  Publish<backend::OnServerRequestCompleteEvent>();
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(pad.IsMainWindowActive());
}

}  // namespace

namespace {

// An unanswered login shows the one panel until the store has loaded, whatever answers came between.
TEST_F(ServerDownPanelTest, AServerDownShowsUntilTheStoreLoads) {
  Publish<backend::ServerDownEvent>();
  Publish<backend::ServerDownEvent>();
  EXPECT_TRUE(panel->isShown());
  // This pair hides the panel after a plain transport failure, so it shows here that the
  // server-down state outlasts it.
  Publish<backend::OnServerRequestErrorEvent>();
  Publish<backend::OnServerRequestCompleteEvent>();
  EXPECT_TRUE(panel->isShown()) << "an answer alone does not let the start-up through";
  Publish<core::LoginNetPrefsReadyEvent>();
  EXPECT_FALSE(panel->isShown());
}

}  // namespace
