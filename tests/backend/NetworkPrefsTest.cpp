#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "services/HttpClient.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/backend/store/NetworkPrefsQueue.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/PropsResendPanel.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using backend::NetworkPrefsTimings;
using engine::Json;
using server::ServerTestControls;

struct ReadyCount {
  int count = 0;
  void Ready() { ++count; }
};

class NetworkPrefsTest : public ::testing::Test {
 protected:
  NetworkPrefsTest() { Boot(); }

  // Starts (or restarts) the client's loading scene and waits for the loaded store.
  void Boot() {
    engine::Context& client = world.client(0);
    local.Connect(client);
    engine::ContextScope scope(client);
    services::HttpClient::Get().SetRequestTimeout(400);
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready, &ReadyCount::Ready);
    NetworkPrefsTimings timings = NetworkPrefs::timings();
    timings.retryBackoff = 0.2f;
    NetworkPrefs::SetTimings(timings);
    testing_support::BuildBackendScene(client);
  }
  void Restart() {
    ready.count = 0;
    world.Restart(0);
    Boot();
  }
  bool WaitReady() {
    return world.RunUntil([&] { return ready.count > 0; }, 120.0);
  }
  bool Drain() {
    engine::ContextScope scope(world.client(0));
    return world.RunUntil([] { return NetworkPrefs::pendingWrites() == 0; }, 300.0);
  }
  std::string DeviceId() {
    engine::ContextScope scope(world.client(0));
    return engine::Device::Get().uniqueIdentifier();
  }
  Json ServerProps() { return testing_support::ServerProps(local.server(), DeviceId()); }

  testing_support::LocalGameServer local;
  testing_support::TestWorld world{1};
  ReadyCount ready;
};

TEST_F(NetworkPrefsTest, LogsInRunsTheChainAndLoadsTheStore) {
  testing_support::LogRecord log(world.client(0));
  ASSERT_TRUE(WaitReady());
  const std::vector<std::string> expected = {"GET EXPEDITIONS VERSION", "GET EXPEDITIONS", "GET SERVER TIME",
                                             "GET CONFIG VERSSION", "GET CONFIG", "GET BATTLE PASS CONFIG",
                                             "GET EVENTS CONFIG", "GET AB TESTS CONFIG", "GET PROHIBITED DEVICES",
                                             "GET OFFERS CONFIGS", "GetPrefs"};
  std::vector<std::string> steps;
  for (const std::string& line : log.Lines()) {
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) steps.push_back(line);
  }
  EXPECT_EQ(steps, expected);
  {
    engine::ContextScope scope(world.client(0));
    EXPECT_TRUE(NetworkPrefs::IsReady());
    EXPECT_EQ(NetworkPrefs::GetInt("IsNewPlayer"), 1);
  }

  // Same version after a restart: only the server time and the version are asked.
  Restart();
  testing_support::LogRecord again(world.client(0));
  ASSERT_TRUE(WaitReady());
  EXPECT_EQ(again.Count("SET SAVED CONFIGS"), 1);
  EXPECT_EQ(again.Count("GET CONFIG"), 0);
  EXPECT_EQ(again.Count("GET EXPEDITIONS CONFIG VERSION SUCCESS: "), 0);
}

TEST_F(NetworkPrefsTest, TheLogNamesTheDeviceOnlyByAFingerprint) {
  testing_support::LogRecord log(world.client(0));
  ASSERT_TRUE(WaitReady());
  const std::string device = DeviceId();
  int deviceLogins = 0;
  for (const std::string& line : log.Lines()) {
    EXPECT_EQ(line.find(device), std::string::npos) << line;
    if (line.starts_with("Auth by device ID: ")) ++deviceLogins;
  }
  EXPECT_EQ(deviceLogins, 1);
}

TEST_F(NetworkPrefsTest, ADefaultIsNotWrittenBeforeTheStoreLoads) {
  engine::ContextScope scope(world.client(0));
  EXPECT_EQ(NetworkPrefs::GetInt("Gold", 5), 5);
  EXPECT_FALSE(NetworkPrefs::HasKey("Gold"));
  EXPECT_EQ(NetworkPrefs::pendingWrites(), 0);
  ASSERT_TRUE(WaitReady());
  EXPECT_EQ(NetworkPrefs::GetInt("Gold", 7), 7);
  EXPECT_TRUE(NetworkPrefs::HasKey("Gold"));
  ASSERT_TRUE(Drain());
  EXPECT_EQ(ServerProps()["Gold"], 7);
}

TEST_F(NetworkPrefsTest, SetPrefsReportsFailureForUnmatchedLists) {
  ASSERT_TRUE(WaitReady());
  engine::ContextScope scope(world.client(0));
  int success = 0;
  int failure = 0;
  engine::Singleton<NetworkPrefs>::Get()->SetPrefs({"A", "B"}, {Json(1)}, [&] { ++success; }, [&] { ++failure; });
  EXPECT_EQ(failure, 1);
  engine::Singleton<NetworkPrefs>::Get()->SetPrefs({"A", "B", "C"}, {Json(1), Json(2), Json(3)}, [&] { ++success; }, [&] { ++failure; });
  EXPECT_EQ(success, 1);  // before any reply
  EXPECT_TRUE(engine::DeviceSettings::GetString(backend::NetworkPrefsQueue::kModifiedPrefsData).find("\"C\":3") !=
              std::string::npos);
  ASSERT_TRUE(Drain());
  const Json props = ServerProps();
  EXPECT_EQ(props["A"], 1);
  EXPECT_EQ(props["C"], 3);
}

TEST_F(NetworkPrefsTest, AnAccountSwitchDropsTheOldAccountsUnsentWrites) {
  ASSERT_TRUE(WaitReady());
  engine::ContextScope scope(world.client(0));
  local.server().testControls().MakeSlow(300, 1, "setProp");
  NetworkPrefs::SetInt("First", 1);
  NetworkPrefs::SetInt("Second", 2);
  core::GlobalEventManager::Get().GetEvent<backend::OnChooseOldSaveEvent>().Publish();
  EXPECT_FALSE(NetworkPrefs::IsReady());
  EXPECT_EQ(NetworkPrefs::pendingWrites(), 0);
  world.RunFor(3.0);
  EXPECT_FALSE(ServerProps().contains("Second"));
}

// A burst of writes under each fault reaches the server with every key at its final value.
struct Fault {
  const char* name;
  void (*apply)(server::GameServer&);
};
// Test listings show the case's name, not its bytes.
void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }

class StoreFaultTest : public NetworkPrefsTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(StoreFaultTest, EveryWriteLandsInItsFinalValue) {
  ASSERT_TRUE(WaitReady());
  GetParam().apply(local.server());
  {
    engine::ContextScope scope(world.client(0));
    for (int round = 0; round < 3; ++round) {
      for (int key = 0; key < 4; ++key) NetworkPrefs::SetInt("K" + std::to_string(key), round * 10 + key);
      world.RunFor(0.3);
    }
    NetworkPrefs::SetString("Name", "final");
  }
  ASSERT_TRUE(Drain());
  local.server().testControls().Clear();
  const Json props = ServerProps();
  for (int key = 0; key < 4; ++key) EXPECT_EQ(props["K" + std::to_string(key)], 20 + key) << key;
  EXPECT_EQ(props["Name"], "final");
  engine::ContextScope scope(world.client(0));
  EXPECT_EQ(engine::DeviceSettings::GetString(backend::NetworkPrefsQueue::kModifiedPrefsData), "{}");
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultTest,
    ::testing::Values(Fault{"Slow", [](server::GameServer& s) { s.testControls().MakeSlow(250, 3, "setProp"); }},
                      Fault{"Dropped", [](server::GameServer& s) { s.testControls().Drop(2, "setProp"); }},
                      Fault{"Http500", [](server::GameServer& s) { s.testControls().Fail500(3, "setProp"); }},
                      Fault{"Code2", [](server::GameServer& s) { s.testControls().AnswerCode(2, 3, "setProp"); }},
                      Fault{"SessionExpired", [](server::GameServer& s) { s.ExpireSessions(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkPrefsTest, WritesOfARunStoppedMidBurstAreSentAfterTheRestart) {
  ASSERT_TRUE(WaitReady());
  local.server().testControls().MakeSlow(500, 1, "setProp");
  {
    engine::ContextScope scope(world.client(0));
    for (int key = 0; key < 5; ++key) NetworkPrefs::SetInt("R" + std::to_string(key), 100 + key);
  }
  world.Step();
  Restart();
  ASSERT_TRUE(WaitReady());
  {
    engine::ContextScope scope(world.client(0));
    for (int key = 0; key < 5; ++key) EXPECT_EQ(NetworkPrefs::GetInt("R" + std::to_string(key)), 100 + key);
    NetworkPrefs::SetInt("AfterRestart", 1);
  }
  ASSERT_TRUE(Drain());
  const Json props = ServerProps();
  for (int key = 0; key < 5; ++key) EXPECT_EQ(props["R" + std::to_string(key)], 100 + key);
}

TEST_F(NetworkPrefsTest, RepeatedRejectionIsReportedAndDoesNotBlockOtherWrites) {
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Drain());
  engine::ContextScope scope(world.client(0));
  std::string rejected;
  struct Rejected {
    std::string* key;
    void On(const std::string& k) { *key = k; }
  } listener{&rejected};
  core::GlobalEventManager::Get().GetEvent<backend::OnPropWriteRejectedEvent>().Subscribe(&listener, &Rejected::On);
  NetworkPrefsTimings timings = NetworkPrefs::timings();
  timings.maxRejections = 2;
  NetworkPrefs::SetTimings(timings);
  local.server().testControls().AnswerCode(3, 3, "setProp");
  NetworkPrefs::SetInt("Bad", 1);
  NetworkPrefs::SetInt("Good", 2);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(rejected, "Bad");
  const Json props = ServerProps();
  EXPECT_EQ(props["Good"], 2);
  EXPECT_FALSE(props.contains("Bad"));
}

// The store tells the resend panel over the bus: a refused write with others waiting shows it, an
// accepted one hides it.
TEST_F(NetworkPrefsTest, ARefusedWriteShowsTheResendPanelUntilTheRetryLands) {
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Drain());
  engine::ContextScope scope(world.client(0));
  auto& panel = engine::GameObject::Create("PropsResendPanel").AddComponent<ui::PropsResendPanel>();
  local.server().testControls().AnswerCode(2, 1, "setProp");
  NetworkPrefs::SetInt("Resent", 1);  // goes at once
  NetworkPrefs::SetInt("Behind", 2);  // waits behind it, which is what the panel tells
  EXPECT_TRUE(world.RunUntil([&] { return panel.progressPanel()->activeSelf(); }, 30.0));
  ASSERT_TRUE(Drain());
  EXPECT_FALSE(panel.progressPanel()->activeSelf());
  EXPECT_FALSE(panel.tryLaterPanel()->activeSelf());
  EXPECT_EQ(ServerProps()["Resent"], 1);
  EXPECT_EQ(ServerProps()["Behind"], 2);
}

}  // namespace
