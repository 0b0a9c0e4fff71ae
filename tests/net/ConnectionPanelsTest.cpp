/*
 * Drives the connection-problem, player-left and quit-game panels against a loopback network of
 * several clients living in one process. A test gathers clients through NetFixture, instantiates
 * the panel under test inside one client's context with In, causes a network or input event, and
 * then advances the shared world until the expected state shows or a time limit passes. Reads that
 * need a client's own singletons go through In as well. Waits that later steps depend on use
 * ASSERT, so a timeout ends the test there instead of producing misleading failures further down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Singleton.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "realtime/RealtimeClient.h"
#include "src/hud/HUDManager.h"
#include "src/net/connection/PhotonCallbacks.h"
#include "src/net/connection/PhotonNetworkManager.h"
#include "src/net/connection/PlayerProperty.h"
#include "src/net/connection/RegionConnectionController.h"
#include "src/run/SceneChanger.h"
#include "src/ui/panels/ExitGamePanel.h"
#include "src/ui/panels/PhotonConnectionProblemPanel.h"
#include "src/ui/panels/PlayerDisconnectPanelController.h"
#include "tests/support/NetFixture.h"
#include "tests/support/PanelLayouts.h"

namespace net_tests {
namespace {

using testing_support::NetFixture;
using ui::PhotonConnectionProblemPanel;

// The path is resolved relative to the panel's own transform, with slashes stepping down through
// children, as in "Frame/OkButton". It must lead to an object that carries a Button, because the
// results of both lookups are used directly. Call it inside In for the client that owns the panel.
void PressButton(engine::Component& panel, const char* path) {
  panel.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
}

TEST(ConnectionProblemPanel, ADisconnectTheManagerStartsRaisesNothingAndTheNextUnexpectedOneDoes) {
  NetFixture f;
  f.ConnectAll();
  PhotonConnectionProblemPanel* panel = f.In(0, [] {
    return &testing_support::InstantiatePanel<PhotonConnectionProblemPanel>("PhotonConnectionProblemPanel");
  });
  // Connecting while connected: the manager drops the connection itself and connects again.
  f.In(0, [] { engine::Singleton<net::PhotonNetworkManager>::Get()->TryConnect(); });
  // The drop has to be seen first: the lobby wait that follows could otherwise be met by the old
  // connection, before the manager has done anything.
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).connected(); }, 2.0));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).insideLobby(); }, 10.0));
  EXPECT_FALSE(panel->isShown());

  // No manager call precedes this cut, so the same panel that stayed hidden above must now show,
  // and with its connection-failed view rather than its disconnect view.
  f.network.DisconnectAll();
  ASSERT_TRUE(f.RunUntil([&] { return panel->isShown(); }, 2.0));
  EXPECT_TRUE(panel->isConnectionFailedShown());
  EXPECT_FALSE(panel->isDisconnectShown());
}

// The hub's region switch drops the connection on purpose and connects to the new region.
TEST(ConnectionProblemPanel, TheHubsRegionSwitchIsNoConnectionProblem) {
  NetFixture f;
  f.ConnectAll();
  auto* panel = f.In(0, [] {
    // The scene must be in the build list before it can be loaded by name. The name begins with
    // two escaped bytes, not with a plain letter C, so both literals have to stay byte for byte
    // the same. The second escape ends at the i, which is no hex digit.
    engine::SceneManager::Get().AddToBuild("\xD0\xA1itadel", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadScene("\xD0\xA1itadel");
    return &testing_support::InstantiatePanel<PhotonConnectionProblemPanel>("PhotonConnectionProblemPanel");
  });
  auto* region = f.In(0, [] { return &testing_support::InstantiatePanel<net::RegionConnectionController>("RegionDropdown"); });
  f.world.Step();
  // Changing the dropdown's value is what starts the switch; nothing else in the test touches the
  // connection. The step before it gives the new panel a frame to start.
  f.In(0, [&] { region->dropDown()->set_value(3); });
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).connected(); }, 5.0));
  ASSERT_TRUE(f.RunUntil([&] { return f.client(0).connected(); }, 5.0));
  // An extra second after the reconnect leaves time for a late message to appear, so the check
  // does not pass merely because it ran too early.
  f.world.RunFor(1.0);
  EXPECT_FALSE(panel->isShown());
}

// The run director flags the lost room before it leaves for the menu; the menu's panel tells it
// once the menu has faded in, and only once.
TEST(ConnectionProblemPanel, ARoomLostInARunIsToldOnceAfterTheMenuHasFadedIn) {
  NetFixture f;
  f.GatherInRun(2);
  f.network.Disconnect(0);
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).connected(); }, 2.0));
  // The test sets this flag itself, in the role of the run director. It is static, so it can be
  // set before the panel that will read it exists.
  f.In(0, [] { PhotonConnectionProblemPanel::SetAsDisconnectedFromPhoton(); });

  struct Menu {
    run::SceneChanger* fader;
    PhotonConnectionProblemPanel* panel;
  };
  const Menu menu = f.In(0, [] {
    // Braced initialisers are evaluated left to right, so the fader exists before the panel is
    // created.
    return Menu{&testing_support::InstantiatePanel<run::SceneChanger>("SceneFader"),
                &testing_support::InstantiatePanel<PhotonConnectionProblemPanel>("PhotonConnectionProblemPanel")};
  });
  f.world.RunFor(1.0);
  EXPECT_FALSE(menu.panel->isShown()) << "the menu loads under the loading screen";
  f.In(0, [&] { menu.fader->UnfadeScreen(); });  // the store is ready
  // No world step lies between the unfade and this check, so the panel has to react within the
  // UnfadeScreen call itself.
  EXPECT_TRUE(menu.panel->isDisconnectShown());
  EXPECT_FALSE(menu.panel->isConnectionFailedShown());

  f.In(0, [&] { PressButton(*menu.panel, "Frame/OkButton"); });
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(menu.panel->isShown());
  // Ending the load screen finishes the fade a second time round. The panel must stay hidden,
  // which shows that the flag was used up by the first showing.
  f.In(0, [&] { menu.fader->EndLoadScreen(); });
  ASSERT_TRUE(f.RunUntil([&] { return !menu.fader->isRun(); }, 5.0));
  EXPECT_FALSE(menu.panel->isShown()) << "told once";
}

TEST(PlayerDisconnectPanel, TheOtherClientShowsWhoLeftWithTheNameAsWritten) {
  NetFixture f;
  f.GatherInRun(2);
  // The name contains rich text tags. The panel has to print them as characters, so the test
  // compares the full text and also checks that rich text is switched off.
  const std::string name = "<color=red>Bob</color>";
  f.In(1, [&] {
    f.client(1).SetLocalPlayerProperties({{net::PlayerPropertyKey(net::PlayerProperty::Name), engine::Value(name)}});
  });
  ui::PlayerDisconnectPanelController* panel = f.In(0, [] {
    testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    return &testing_support::InstantiatePanel<ui::PlayerDisconnectPanelController>("PlayerDisconnectPanel");
  });
  // Half a second lets the new name travel from client 1 to client 0 before client 1 leaves, and
  // also shows that the panel stays hidden while nobody has left.
  f.world.RunFor(0.5);
  EXPECT_FALSE(panel->isShown());
  f.In(1, [&] { f.client(1).LeaveRoom(); });
  ASSERT_TRUE(f.RunUntil([&] { return panel->isShown(); }, 3.0));
  EXPECT_EQ(panel->text()->text(), "Player " + name + " left the game");
  EXPECT_FALSE(panel->text()->richText());
}

// Records on another client in what order the quitter's master hand-over and leave arrive.
class RoomOrder final : public net::PhotonCallbacks {
 public:
  std::vector<std::string> seen;
  void OnMasterClientSwitched(const realtime::RoomPlayer&) override { seen.push_back("master"); }
  void OnPhotonPlayerDisconnected(const realtime::RoomPlayer&) override { seen.push_back("left"); }
};

// The key is held for one world step and released for another. The second step matters when this
// is called twice in a row: the next call is then a new press and not a key still held down. Input
// goes to client i alone, through its context.
void PressEscape(NetFixture& f, int i) {
  f.In(i, [] { engine::InputState::Get().PressKey(engine::KeyCode::Escape); });
  f.world.Step();
  f.In(i, [] { engine::InputState::Get().ReleaseKey(engine::KeyCode::Escape); });
  f.world.Step();
}

TEST(ExitGamePanel, AQuittingMasterHandsTheMasterOnBeforeLeaving) {
  NetFixture f;
  f.GatherInRun(2);
  ASSERT_TRUE(f.client(0).isMasterClient());
  ui::ExitGamePanel* exit =
      f.In(0, [] { return &testing_support::InstantiatePanel<ui::ExitGamePanel>("ExitGamePanel"); });
  // The observer sits on client 1, the one that stays, because the order that counts is the one
  // the remaining player sees.
  RoomOrder* order = f.In(1, [] { return &engine::GameObject::Create("Order").AddComponent<RoomOrder>(); });
  f.world.RunFor(3.0);  // the master has the players' network statistics it chooses by
  PressEscape(f, 0);
  ASSERT_TRUE(exit->isActive());
  f.world.RunFor(0.5);  // the window's show
  f.In(0, [&] { PressButton(*exit, "Window/Frame/okButton"); });
  // The wait ends at the first "left", whatever came before it. If the leave arrived ahead of the
  // hand-over, the list would be just {"left"} and the comparison below would fail.
  ASSERT_TRUE(f.RunUntil([&] { return !order->seen.empty() && order->seen.back() == "left"; }, 3.0))
      << testing::PrintToString(order->seen) << " master " << f.client(1).isMasterClient() << " in room " << f.client(0).inRoom();
  EXPECT_EQ(order->seen, (std::vector<std::string>{"master", "left"}));
  EXPECT_TRUE(f.client(1).isMasterClient());
  ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::Application::isQuitting(); }); }, 3.0));
}

TEST(ExitGamePanel, EscapeOpensTheQuestionOnceAndCancelClosesIt) {
  NetFixture f;
  // No client is connected in this test, so the panel has to open and close without a network.
  ui::ExitGamePanel* exit =
      f.In(0, [] { return &testing_support::InstantiatePanel<ui::ExitGamePanel>("ExitGamePanel"); });
  f.world.Step();
  PressEscape(f, 0);
  ASSERT_TRUE(exit->isActive());
  PressEscape(f, 0);
  EXPECT_TRUE(exit->isActive()) << "a second escape changes nothing";
  f.world.RunFor(0.5);
  f.In(0, [&] { PressButton(*exit, "Window/Frame/cancelButton"); });
  f.world.RunFor(testing_support::kButtonPress);
  EXPECT_FALSE(exit->isActive());
  EXPECT_FALSE(f.In(0, [] { return engine::Application::isQuitting(); }));
}

TEST(ExitGamePanel, OutsideARoomItQuitsAtOnceAndAloneInARoomItClosesTheRoomFirst) {
  for (const bool inRoom : {false, true}) {
    // A new fixture for both cases keeps the quit of the first from showing up in the second.
    NetFixture f;
    if (inRoom) f.GatherInRun(1);
    ui::ExitGamePanel* exit =
        f.In(0, [] { return &testing_support::InstantiatePanel<ui::ExitGamePanel>("ExitGamePanel"); });
    f.world.Step();
    PressEscape(f, 0);
    f.world.RunFor(0.5);
    f.In(0, [&] { PressButton(*exit, "Window/Frame/okButton"); });
    ASSERT_TRUE(f.RunUntil([&] { return !exit->isActive(); }, 1.0));
    // The two cases part at the moment the window closes. Outside a room the application is
    // already quitting; in a room it is not yet, because the room has to be closed and left first.
    EXPECT_EQ(f.In(0, [] { return engine::Application::isQuitting(); }), !inRoom) << "in a room: " << inRoom;
    if (!inRoom) continue;
    // Read while the client has not begun to quit: the room is shut to newcomers before the player
    // leaves it.
    EXPECT_FALSE(f.client(0).roomIsOpen());
    ASSERT_TRUE(f.RunUntil([&] { return f.In(0, [] { return engine::Application::isQuitting(); }); }, 2.0));
    EXPECT_FALSE(f.client(0).inRoom());
  }
}

}  // namespace
}  // namespace net_tests
