/*
 * Tests how the connection panel judges the link by ping, resends and leaving the room, and what
 * icon, signals and counts follow. The fixture joins a room on a loopback network that advances
 * with the world's frames, then changes the link's delay or adds resends and counts the problem
 * and disconnect events. SetPing allows for an overhead measured once at the start. The icon
 * outlives the trouble that raised it, so the tests wait out its delay and fade before they expect
 * it gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Installed.h"
#include "realtime/ConnectSettings.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/RealtimeClient.h"
#include "src/core/events/Subscriptions.h"
#include "src/hud/BadConnectionPanel.h"
#include "src/hud/HUDManager.h"
#include "src/net/connection/ConnectionProblemEvents.h"
#include "src/net/connection/NetworkNeighbours.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using hud::BadConnectionPanel;

// One client in a room over the loopback, stepped in 1 ms frames so that pings are exact to the
// millisecond, with the run HUD's connection panel.
class ConnectionQuality : public ::testing::Test {
 protected:
  // The order matters: the network must be stepped and the transport factory set before the client
  // connects. The overhead is measured before the HUD is created, so the panel does not sample the
  // link used for that.
  ConnectionQuality() {
    world.AddStepper([this](float dt) { network.Advance(dt); });
    client().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
    realtime::ConnectSettings settings;
    settings.appVersion = "1.0.0";
    settings.userId = "user0";
    settings.nickName = "Nick0";
    client().ConnectUsingSettings(settings);
    // A constructor cannot use ASSERT_TRUE, which returns from the function on failure, hence
    // EXPECT_TRUE here.
    EXPECT_TRUE(world.RunUntil([&] { return client().insideLobby(); }, 5.0));
    JoinRoom();
    MeasurePingOverhead();
    hud::HUDManager& hudRoot = testing_support::InstantiatePanel<hud::HUDManager>("HudScreen");
    panel = hudRoot.gameObject().GetComponentInChildren<BadConnectionPanel>();
    subs.Add<net::OnLocalPlayerConnectionProblem>(this, &ConnectionQuality::OnProblem);
    subs.Add<net::OnLocalPlayerDisconnectEvent>(this, &ConnectionQuality::OnDisconnect);
  }
  void OnProblem() { ++problems; }
  void OnDisconnect() { ++disconnects; }
  realtime::RealtimeClient& client() { return realtime::RealtimeClient::Get(); }
  void JoinRoom() {
    client().JoinOrCreateRoom("run", {});
    ASSERT_TRUE(world.RunUntil([&] { return client().inRoom(); }, 5.0));
  }
  // The link's delays for a round trip of about ms (the client's send rate adds to them), and the
  // frames until the client has measured it; each frame the panel samples it.
  void SetPing(int ms) {
    realtime::LoopbackSettings link;
    // Halves the round trip for each way and turns ms into seconds: with an overhead of 20, a ping
    // of 480 gives (480 - 20) / 2000, or 0.23 s.
    link.delay = (ms - pingOverhead) / 2000.0;
    network.set_settings(link);
    ASSERT_TRUE(world.RunUntil([&] { return std::abs(client().roundTripTime() - ms) <= kPingTolerance; }, 3.0))
        << client().roundTripTime();
  }
  void MeasurePingOverhead() {
    realtime::LoopbackSettings link;
    link.delay = 0.1;
    network.set_settings(link);
    world.RunFor(2.5);
    // 0.1 s each way is 200 ms there and back; whatever the client measures beyond that is the
    // overhead.
    pingOverhead = client().roundTripTime() - 200;
  }
  // An icon that is still fading counts as shown, so this turns false only when the fade is over.
  bool IconShown() const { return panel->iconAlpha() > 0.0f; }

  static constexpr int kPingTolerance = 3;  // ms the send rate's phase moves a measure
  testing_support::TestWorld world{1, 0.001f};
  int pingOverhead = 0;
  engine::ContextScope scope{world.client(0)};
  realtime::LoopbackNetwork network;
  BadConnectionPanel* panel = nullptr;
  int problems = 0;
  int disconnects = 0;
  // The last member is destroyed first, while the counters its handlers change and the client's
  // scope still exist.
  core::Subscriptions subs;
};

TEST_F(ConnectionQuality, APoorPingShowsTheIconAndSignalsAtOnceThenEverySecond) {
  // 480 and 520 lie on either side of the panel's limit, too far apart for the 3 ms tolerance to
  // blur them.
  SetPing(480);
  world.RunFor(2.0);
  EXPECT_FALSE(IconShown());
  EXPECT_EQ(problems, 0);
  SetPing(520);
  world.Step();
  EXPECT_TRUE(IconShown());
  EXPECT_EQ(panel->iconSprite(), "ConnectionProblem");
  EXPECT_EQ(problems, 1) << "the first poor frame after a good one signals";
  // Signals come on the first poor frame and then after 1 s and 2 s, which makes 3 by 2.5 s. The
  // stored count stays at 1 because it counts episodes, not signals.
  world.RunFor(2.5);
  EXPECT_EQ(problems, 3) << "then once a second";
  EXPECT_EQ(engine::DeviceSettings::GetInt("BadConnections"), 1) << "once per episode";
  SetPing(480);
  world.RunFor(2.5);
  EXPECT_FALSE(IconShown()) << "a second after the episode, faded over a second";
}

TEST_F(ConnectionQuality, ResendsInOneCheckSecondSignalAndEachEpisodeCountsOnce) {
  world.RunFor(1.5);
  network.AddResends(0, 19);
  // Longer than the one-second check interval, so a check has seen the 19 by the end of it.
  world.RunFor(1.1);
  EXPECT_EQ(problems, 0) << "19 resends are not enough";
  for (int episode = 1; episode <= 2; ++episode) {
    // Added in one go, so that all 20 fall into the same check second.
    network.AddResends(0, 20);
    ASSERT_TRUE(world.RunUntil([] { return BadConnectionPanel::IsPacketsLosting(); }, 0.6));
    EXPECT_TRUE(engine::Installed<net::NetworkNeighbours>::Get().IsPacketsLosting())
        << "the master elections hold back";
    ASSERT_TRUE(world.RunUntil([&] { return problems == episode; }, 1.1));
    EXPECT_TRUE(IconShown());
    // Poor on the frame of the check only: the icon stays a second, then fades.
    world.RunFor(3.0);
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(BadConnectionPanel::IsPacketsLosting());
    EXPECT_EQ(engine::DeviceSettings::GetInt("BadConnections"), episode);
  }
}

TEST_F(ConnectionQuality, LeavingTheRoomSignalsOncePerStretch) {
  world.RunFor(0.5);
  for (int stretch = 1; stretch <= 2; ++stretch) {
    client().LeaveRoom();
    ASSERT_TRUE(world.RunUntil([&] { return !client().inRoom(); }, 2.0));
    // About 1000 frames pass outside the room and still raise one signal; rejoining below is what
    // lets the next leave signal again.
    world.RunFor(1.0);
    EXPECT_EQ(disconnects, stretch);
    EXPECT_EQ(panel->iconSprite(), "ConnectionLost");
    ASSERT_TRUE(world.RunUntil([&] { return client().insideLobby(); }, 5.0));
    JoinRoom();
    world.RunFor(0.5);
  }
}

TEST_F(ConnectionQuality, TheWindowAveragesThePingAndCountsEveryResend) {
  SetPing(120);
  // The average covers the last 10 s, so after 10.5 s the samples taken before the link reached
  // 120 ms have dropped out.
  world.RunFor(10.5);  // a window of its own
  EXPECT_NEAR(BadConnectionPanel::GetLast10SecondsAVGPing(), 120, kPingTolerance);
  EXPECT_EQ(BadConnectionPanel::GetTotalResends(), 0u);
  network.AddResends(0, 7);
  // One frame is enough: the total does not wait for the check that runs once a second.
  world.Step();
  EXPECT_EQ(BadConnectionPanel::GetTotalResends(), 7u);
}

}  // namespace
