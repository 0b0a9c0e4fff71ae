#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/game/SceneRoad.h"
#include "engine/Context.h"
#include "engine/SceneManager.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/Properties.h"
#include "realtime/RealtimeClient.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PartyInvite.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr double kLimitSeconds = 60.0;

// Three players who meet only in the game: each starts it on its own device, the first befriends
// the other two by their ids in the social screen, invites both from its friends list, they accept
// from the invitation pop-up, and the first presses play.
class PartyByInvite : public ::testing::Test {
 protected:
  static constexpr int kPlayers = 3;

  PartyByInvite() : world(kPlayers, 1.0f / 30.0f) {}

  void SetUp() override {
    world.AddStepper([this](float dt) { network.Advance(dt); });
    for (int i = 0; i < kPlayers; ++i) {
      engine::Context& c = testing_support::LaunchedClient(world, i).Launch(servers, [this] {
        realtime::RealtimeClient::Get().SetTransportFactory([this](const realtime::ConnectSettings&) { return network.Connect(); });
      });
      roads.push_back(std::make_unique<SceneRoad>(c, "MainMenu"));
      hands.push_back(std::make_unique<testing_support::PlayerHands>(world, i));
    }
    invite.WaitInTheMenus();
  }

  std::string Scene(int i) {
    return world.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  }

  scenes::LocalServers servers;
  realtime::LoopbackNetwork network;
  testing_support::TestWorld world;
  std::vector<std::unique_ptr<SceneRoad>> roads;
  std::vector<std::unique_ptr<testing_support::PlayerHands>> hands;
  testing_support::PartyInvite invite{world, hands};
};

// The two friends join the first player's party through the pop-up, each client shows the first
// leading it, and its play button brings all three into the party's room, in one run.
TEST_F(PartyByInvite, TwoFriendsAcceptTheInvitePopUpAndTheLeadersPlayBringsThemIntoItsRun) {
  invite.Form();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(world.RunUntil([&] { return hands[0]->Click(testing_support::PartyInvite::kPlayButton); }, kLimitSeconds));
  ASSERT_TRUE(world.RunUntil([&] {
    for (int i = 0; i < kPlayers; ++i) {
      if (Scene(i) != "Generated" || world.In(i, [] { return run::GameManager::Get().GetPlayersCount(); }) < kPlayers) return false;
    }
    return true;
  }, kLimitSeconds)) << "the party did not meet in one run";
  // The party's room, not a shared level room that strangers join.
  for (int i = 0; i < kPlayers; ++i) {
    EXPECT_EQ(world.In(i, [] {
      const engine::Value* level = realtime::Properties::Find(realtime::RealtimeClient::Get().roomProperties(), std::string("levelName"));
      const std::string* name = level ? level->as<std::string>() : nullptr;
      return name ? *name : std::string();
    }), "room_" + invite.ids()[0]) << "client " << i;
  }
}

}  // namespace
