#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "realtime/LoopbackNetwork.h"
#include "realtime/LoopbackSettings.h"
#include "realtime/RealtimeClient.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/LastStandLevelController.h"
#include "src/eventmodes/LastStandMobSpawner.h"
#include "src/eventmodes/LevelTimer.h"
#include "src/mobs/RoomMobsManager.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/run/GameManager.h"
#include "src/scenes/LocalServers.h"
#include "src/social/GroupController.h"
#include "tests/support/LaunchedClient.h"
#include "tests/support/PartyInvite.h"
#include "tests/support/PlayerHands.h"
#include "tests/support/RunPilot.h"
#include "tests/support/TestWorld.h"

// Named apart: the unity build puts several roads in one unit.
namespace last_stand_road {
namespace {

constexpr double kLimitSeconds = 60.0;
constexpr double kWavesSeconds = 120.0;
constexpr int kKillsAWave = 3;
constexpr std::initializer_list<const char*> kNoticeCloses{"MainMenu/SafeArea/StartEventPanel/content/Frame/closeButton",
                                                          "MainMenu/SafeArea/GameEventStartedPanel/content/Frame/closeButton"};
// The event's screen offers its pass over itself on opening.
constexpr std::initializer_list<const char*> kPassOfferClose{
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/HeroicPassBuyPanel/content/Frame/closeButton"};
constexpr double kNoticeQuietSeconds = 3.0;
constexpr const char* kEventsButton = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/MainScreen/GameEventsButton";
constexpr const char* kLastStandEntry =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventsListPanel/content/Frame/viewport/scrollLine/LastStandEventButton/"
    "chooseEventButton";
constexpr const char* kEventPlay = "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventPanel/Frame/buttons/playButton";
constexpr const char* kInviteFriends =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventPanel/Frame/party/GameEventGroupPanel/inviteFriendsButton";
constexpr const char* kFriendInvite =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventFriendsPanel/content/Frame/Scroll/slotsContent/GameEventFriendSlot/inviteButton";
constexpr const char* kEmptySlot =
    "MainMenu/SafeArea/BottomMenu/ScreensLine/MapScreen/GameEventPanel/Frame/party/GameEventGroupPanel/slotsContent/slot2";
constexpr const char* kStartPlay = "MainMenu/SafeArea/GameEventStartPlayMultiplayerPanel/content/Frame/playButton";

// The third player's link loses a tenth of the unreliable traffic and holds messages up to 100 ms.
realtime::LoopbackSettings Lossy() {
  realtime::LoopbackSettings s;
  s.delay = 0.02;
  s.jitter = 0.1;
  s.unreliableLoss = 0.1f;
  s.seed = 7;
  return s;
}

// Three returning players with the last stand open, each on its own device, the third on a lossy
// link: the first befriends the other two, opens the last stand from the events list and invites
// them from its party strip over the messaging channel; each accepts, the leader presses play and
// the members start on the leader's command.
class LastStandRoad : public ::testing::Test {
 protected:
  static constexpr int kPlayers = 3;
  static constexpr int kLossyPlayer = 2;

  LastStandRoad() : world(kPlayers, 1.0f / 30.0f) {}

  void SetUp() override {
    world.AddStepper([this](float dt) { network.Advance(dt); });
    for (int i = 0; i < kPlayers; ++i) {
      testing_support::LaunchedClient client(world, i);
      ASSERT_TRUE(client.MakeReturning(firstServers, {}, [] { backend::NetworkPrefs::SetInt(eventmodes::LastStandGameEvent::kUnlockedKey, 1); }));
    }
    for (int i = 0; i < kPlayers; ++i) {
      const std::optional<realtime::LoopbackSettings> link = i == kLossyPlayer ? std::optional(Lossy()) : std::nullopt;
      testing_support::LaunchedClient(world, i).Launch(servers, [this, link] {
        realtime::RealtimeClient::Get().SetTransportFactory([this, link](const realtime::ConnectSettings&) { return network.Connect(link); });
      });
      hands.push_back(std::make_unique<testing_support::PlayerHands>(world, i));
      pilots.push_back(std::make_unique<testing_support::RunPilot>(world, i, *hands.back()));
    }
    invite.WaitInTheMenus();
    if (HasFatalFailure()) return;
    for (int i = 0; i < kPlayers; ++i) CloseNotices(i, kNoticeCloses);
    invite.BefriendEveryone();
    if (HasFatalFailure()) return;
    // The leader opens the last stand's screen and invites both friends from its party strip.
    ASSERT_TRUE(ClickWhenShown(0, kEventsButton));
    ASSERT_TRUE(ClickWhenShown(0, kLastStandEntry));
    CloseNotices(0, kPassOfferClose);
    // Each friend answers before the next is asked: an invitation lapses in seconds. With one
    // friend asked, the strip shows its slots, and the empty one opens the list again.
    for (int invited = 1; invited < kPlayers; ++invited) {
      ASSERT_TRUE(ClickWhenShown(0, invited == 1 ? kInviteFriends : kEmptySlot));
      // An invited or joined friend's row shows no invite button, so the click goes to another row.
      ASSERT_TRUE(world.RunUntilServed([&] {
        hands[0]->Click(kFriendInvite);
        return world.In(0, [] { return social::GroupController::GetWaitingPlayers().size(); }) == 1u;
      }, kLimitSeconds)) << "no invitation went out";
      const std::string invitee = world.In(0, [] { return social::GroupController::GetWaitingPlayers().front().id; });
      const auto asked = std::find(invite.ids().begin(), invite.ids().end(), invitee);
      ASSERT_NE(asked, invite.ids().end());
      const int answering = static_cast<int>(asked - invite.ids().begin());
      ASSERT_TRUE(ClickWhenShown(answering, "MainMenu/SafeArea/GroupInvitePanel/content/acceptButton")) << "player " << answering;
      ASSERT_TRUE(world.RunUntilServed([&] {
        return world.In(0, [] { return social::GroupController::GetOtherPlayers().size(); }) == static_cast<std::size_t>(invited);
      }, kLimitSeconds)) << "player " << answering << " never joined";
    }
    ASSERT_TRUE(world.RunUntilServed([&] {
      for (int i = 0; i < kPlayers; ++i) {
        const std::vector<std::string> members =
            world.In(i, [] { return social::GroupController::isInGroup() ? social::GroupController::GetPlayers() : std::vector<std::string>{}; });
        if (members.size() != static_cast<std::size_t>(kPlayers) || members.front() != invite.ids()[0]) return false;
      }
      return true;
    }, kLimitSeconds)) << "not every client shows player 0 leading the party";
    ASSERT_TRUE(ClickWhenShown(0, kEventPlay));
    ASSERT_TRUE(ClickWhenShown(0, kStartPlay));
    for (int i = 0; i < kPlayers; ++i) {
      ASSERT_TRUE(world.RunUntilServed([&] { return InArena(i); }, kLimitSeconds)) << "client " << i << " is stuck in " << Scene(i);
    }
    ASSERT_TRUE(world.RunUntil([&] {
      for (int i = 0; i < kPlayers; ++i) {
        if (world.In(i, [] { return run::GameManager::Get().GetPlayersCount(); }) < kPlayers) return false;
      }
      return true;
    }, kLimitSeconds)) << "the party did not meet in one arena";
  }

  // A returning player's menu announces each running event in turn: the player closes each notice
  // until none has come for a while.
  void CloseNotices(int i, std::initializer_list<const char*> closes) {
    double quiet = 0;
    for (double waited = 0; quiet < kNoticeQuietSeconds && waited < kLimitSeconds; waited += world.frameDelta()) {
      bool closed = false;
      for (const char* close : closes) closed = closed || hands[static_cast<std::size_t>(i)]->Click(close);
      if (closed) {
        quiet = 0;
      } else {
        world.Step();
        quiet += world.frameDelta();
      }
    }
  }
  bool ClickWhenShown(int i, const std::string& path) {
    return world.RunUntilServed([&] { return hands[static_cast<std::size_t>(i)]->Click(path); }, kLimitSeconds);
  }
  std::string Scene(int i) {
    return world.In(i, [] { return engine::SceneManager::Get().GetActiveScene().name; });
  }
  bool InArena(int i) {
    return world.In(i, [] {
      return engine::SceneManager::Get().GetActiveScene().name == modes::SurvivalModeController::kSceneName &&
             run::GameManager::Get().GetCurrentPlayer() != nullptr;
    });
  }
  int Master() {
    for (int i = 0; i < kPlayers; ++i) {
      if (world.In(i, [] { return realtime::RealtimeClient::Get().isMasterClient(); })) return i;
    }
    return -1;
  }
  // Each of the party's players thinks in turn, then the world steps, until done holds or the limit passes.
  bool PlayUntil(const std::vector<int>& party, const std::function<bool()>& done, double limitSeconds) {
    bool reached = done();
    for (double played = 0; !reached && played < limitSeconds; played += testing_support::RunPilot::kThinkSeconds) {
      for (int i : party) pilots[static_cast<std::size_t>(i)]->Think();
      world.RunFor(testing_support::RunPilot::kThinkSeconds);
      reached = done();
    }
    for (int i : party) pilots[static_cast<std::size_t>(i)]->LetGo();
    return reached;
  }
  // The kills client i has counted for the event's points; -1 outside the arena.
  int Killed(int i) {
    return world.In(i, [] {
      const auto* controller = engine::FindObjectOfType<eventmodes::LastStandLevelController>();
      return controller ? controller->mobsKilled() : -1;
    });
  }
  // Seconds left on client i's running clock; -1 while none runs.
  int TimeLeft(int i) {
    return world.In(i, [] {
      const auto* controller = engine::FindObjectOfType<eventmodes::LastStandLevelController>();
      const eventmodes::LevelTimer* timer = controller ? controller->levelTimer() : nullptr;
      return timer && timer->isRunning() ? timer->minutes() * 60 + timer->seconds() : -1;
    });
  }

  scenes::LocalServers firstServers;
  scenes::LocalServers servers;
  realtime::LoopbackNetwork network;
  testing_support::TestWorld world;
  std::vector<std::unique_ptr<testing_support::PlayerHands>> hands;
  std::vector<std::unique_ptr<testing_support::RunPilot>> pilots;
  testing_support::PartyInvite invite{world, hands};
};

// In the arena each player leaves the girl's perks, which readies it; the master starts the clock on
// every client and the waves come. Once the party has killed some, the master leaves for good: one
// of the two others takes the mastership over, both stay in the arena, its clock runs on, and the
// new master's waves come on and fall.
TEST_F(LastStandRoad, WhenTheMasterLeavesTheOthersKeepTheArenaAndItsWavesGoOn) {
  const std::vector<int> all{0, 1, 2};
  ASSERT_TRUE(PlayUntil(all, [&] {
    for (int i = 0; i < kPlayers; ++i) {
      if (TimeLeft(i) < 0 || Killed(i) < kKillsAWave) return false;
    }
    return true;
  }, kWavesSeconds)) << "the party's waves did not come and fall";
  const int master = Master();
  ASSERT_GE(master, 0);
  std::vector<int> stayers;
  for (int i = 0; i < kPlayers; ++i) {
    if (i != master) stayers.push_back(i);
  }
  // Gone for good: a dropped connection would keep its slot, and its hero, for a rejoin.
  world.In(master, [] { realtime::RealtimeClient::Get().LeaveRoom(); });
  ASSERT_TRUE(world.RunUntil([&] { return Master() >= 0 && Master() != master; }, kLimitSeconds)) << "no one took the mastership over";
  const int newMaster = Master();
  // The new master's spawner takes the running wave over: what is alive of it is its to wait for.
  ASSERT_TRUE(world.RunUntil([&] {
    return world.In(newMaster, [] {
      const auto* spawner = eventmodes::LastStandMobSpawner::Get();
      return spawner && spawner->canSpawnMobs() && spawner->trackedMobs() > 0 &&
             spawner->trackedMobs() == mobs::RoomMobsManager::Get().GetNotDeadMobsHealths().size();
    });
  }, kLimitSeconds)) << "the new master did not take the wave over";
  const int killedBefore = Killed(newMaster);
  const int timeBefore = TimeLeft(newMaster);
  ASSERT_TRUE(PlayUntil(stayers, [&] { return Killed(newMaster) >= killedBefore + kKillsAWave; }, kWavesSeconds))
      << "the wave under the new master did not fall";
  for (int i : stayers) {
    EXPECT_TRUE(InArena(i)) << "client " << i << " left the arena for " << Scene(i);
    EXPECT_EQ(world.In(i, [] { return run::GameManager::Get().GetPlayersCount(); }), kPlayers - 1) << "client " << i;
    const int left = TimeLeft(i);
    EXPECT_GE(left, 0) << "client " << i << "'s clock stopped";
    EXPECT_LT(left, timeBefore) << "client " << i << "'s clock stands still";
  }
}

}  // namespace
}  // namespace last_stand_road
