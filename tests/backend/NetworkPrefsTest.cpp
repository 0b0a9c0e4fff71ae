#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "services/HttpClient.h"
#include "src/backend/config/CheckVersionPanel.h"
#include "src/backend/rpc/ClientNetworking.h"
#include "src/backend/startup/LoginController.h"
#include "src/backend/store/ModifiedPrefsFile.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/backend/store/NetworkPrefsEvents.h"
#include "src/backend/store/OnChooseOldSaveEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/ui/PropsResendPanel.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/PanelLayouts.h"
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
    services::HttpClient::Get().SetRequestTimeout(requestTimeoutMs);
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
  // A restart whose device has another id, as when the kept id was lost or replaced.
  void RestartAs(const std::string& device) {
    ready.count = 0;
    world.Restart(0);
    world.In(0, [&] { engine::Device::Get().set_uniqueIdentifier(device); });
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

  // Short, so a dropped call is resent soon; a test that counts the calls waits longer, since on a
  // busy machine a short wait runs out before the server answers and the call goes again.
  void WaitLongForAnswers() {
    requestTimeoutMs = 10000;
    world.In(0, [&] { services::HttpClient::Get().SetRequestTimeout(requestTimeoutMs); });
  }

  long requestTimeoutMs = 400;
  testing_support::LocalGameServer local;
  testing_support::TestWorld world{1};
  ReadyCount ready;
};

TEST_F(NetworkPrefsTest, LogsInRunsTheChainAndLoadsTheStore) {
  WaitLongForAnswers();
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
  // Each asked once; a call that needs another's answer comes after it, and the store loads last.
  std::vector<std::string> each = steps;
  std::vector<std::string> wanted = expected;
  std::sort(each.begin(), each.end());
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(each, wanted);
  const auto at = [&](const char* line) { return std::find(steps.begin(), steps.end(), line) - steps.begin(); };
  EXPECT_LT(at("GET EXPEDITIONS VERSION"), at("GET EXPEDITIONS"));
  for (const char* document : {"GET CONFIG", "GET BATTLE PASS CONFIG", "GET EVENTS CONFIG", "GET AB TESTS CONFIG",
                               "GET PROHIBITED DEVICES", "GET OFFERS CONFIGS"}) {
    EXPECT_LT(at("GET CONFIG VERSSION"), at(document)) << document;
  }
  EXPECT_EQ(steps.back(), "GetPrefs");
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
}

// Every answer comes in the frame after its call, so a frame's end shows what went out together:
// a new device asks the expeditions' and the configuration's versions with the server time, then
// the expeditions document beside the main configuration and its five documents; a returning one,
// whose versions are cached, only the three.
TEST_F(NetworkPrefsTest, ConfigurationCallsThatNeedNoOthersAnswerAreInFlightTogether) {
  struct Launch {
    bool returning;
    int mostInFlight;
  };
  for (const Launch launch : {Launch{false, 7}, Launch{true, 3}}) {
    if (launch.returning) {
      ASSERT_TRUE(Drain());  // no write of the first start goes out beside the calls
      Restart();
    }
    engine::Context& client = world.client(0);
    int most = 0;
    const std::uint64_t hook = client.AddPhaseHook(engine::FramePhase::EndOfFrame, [&] {
      const backend::ClientNetworking* calls = backend::LoginController::client();
      if (calls && ready.count == 0) most = std::max(most, calls->pendingCount());
    });
    world.In(0, [] { services::HttpClient::Get().SetAnswerWait(10000); });
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(most, launch.mostInFlight) << (launch.returning ? "returning" : "new");
    client.RemovePhaseHook(hook);
  }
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
  EXPECT_EQ(backend::ModifiedPrefsFile().Load()[NetworkPrefs::accountID()]["C"], 3);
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

// A device whose id was replaced logs into a new account: the writes kept for the old account
// wait for it, and reach it when its id logs in again.
TEST_F(NetworkPrefsTest, KeptWritesOfAReplacedDeviceIdStayWithTheirAccount) {
  ASSERT_TRUE(WaitReady());
  const std::string oldDevice = DeviceId();
  local.server().testControls().Drop(4, "setProp");  // unconfirmed when the run stops
  world.In(0, [] {
    NetworkPrefs::SetInt("OldOnly", 1);
    NetworkPrefs::SetString("Shared", "old");
  });
  // The write must have reached the server, and been held there, before the faults go.
  ASSERT_TRUE(world.RunUntilServed([&] { return local.server().testControls().faultsLeft() < 4; }, 10.0));
  local.server().testControls().Clear();

  const std::string newDevice = "replaced-device";
  RestartAs(newDevice);
  ASSERT_TRUE(WaitReady());
  world.In(0, [] { NetworkPrefs::SetString("Shared", "new"); });
  ASSERT_TRUE(Drain());
  world.RunFor(1.0);
  const auto propsOf = [&](const std::string& device) { return testing_support::ServerProps(local.server(), device); };
  const Json fresh = propsOf(newDevice);
  EXPECT_NE(fresh.value("AccountId", Json()), propsOf(oldDevice).value("AccountId", Json())) << "a new account";
  EXPECT_FALSE(fresh.contains("OldOnly"));
  EXPECT_EQ(fresh.value("Shared", Json()), "new");
  world.In(0, [] {
    EXPECT_FALSE(NetworkPrefs::HasKey("OldOnly"));
    EXPECT_EQ(NetworkPrefs::GetString("Shared"), "new");
  });
  EXPECT_FALSE(propsOf(oldDevice).contains("OldOnly")) << "still waiting for its account";

  RestartAs(oldDevice);
  ASSERT_TRUE(WaitReady());
  world.In(0, [] { EXPECT_EQ(NetworkPrefs::GetInt("OldOnly"), 1); });
  ASSERT_TRUE(Drain());
  const Json old = propsOf(oldDevice);
  EXPECT_EQ(old.value("OldOnly", Json()), 1);
  EXPECT_EQ(old.value("Shared", Json()), "old");
  EXPECT_FALSE(propsOf(newDevice).contains("OldOnly"));
  world.In(0, [] { EXPECT_EQ(backend::ModifiedPrefsFile().Load(), Json::object()); });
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
  EXPECT_EQ(backend::ModifiedPrefsFile().Load(), Json::object());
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

// A kept write confirmed while the store's load is answered late: the load read the server before
// the write landed, so only the client still knows the value.
TEST_F(NetworkPrefsTest, AWriteConfirmedWhileTheStoreLoadsIsNotReadAsMissing) {
  world.Restart(0);
  const std::filesystem::path file = world.In(0, [] { return backend::ModifiedPrefsFile().path(); });
  std::ofstream(file, std::ios::binary) << R"({"key":"Kept","value":7})" "\n";
  local.server().testControls().MakeSlow(1000, 1, "setProp");
  local.server().testControls().MakeReplySlow(3000, 1, "getProps");
  Boot();
  world.In(0, [] { services::HttpClient::Get().SetRequestTimeout(10000); });
  ASSERT_TRUE(WaitReady());
  engine::ContextScope scope(world.client(0));
  EXPECT_EQ(NetworkPrefs::GetInt("Kept"), 7);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(ServerProps()["Kept"], 7);
}

// A device whose kept writes were damaged, or kept by an older build in the device settings.
enum class FolderAt { none, file, temporary };
struct DamageCase {
  const char* name;
  std::optional<std::string> file;       // the queue file's bytes; none: no file
  std::optional<std::string> temporary;  // a save cut short beside it; none: no such file
  Json settingsQueue;                    // the older builds' setting as settings.json stores it; null: none
  Json resent;                           // writes that must reach the server
  std::vector<std::string> lost;         // keys that must not
  std::vector<std::string> errors;       // one logged error holds each
  FolderAt folder = FolderAt::none;      // a folder, with a file in it, stands in that file's place
};
// Test listings show the case's name, not its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class KeptWritesDamageTest : public NetworkPrefsTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_P(KeptWritesDamageTest, IntactWritesAreResentAndWhatIsSetAsideIsLogged) {
  const DamageCase& c = GetParam();
  world.Restart(0);  // the device files are written while no client has them open
  const std::filesystem::path file = world.In(0, [] { return backend::ModifiedPrefsFile().path(); });
  const std::filesystem::path temporary = engine::Device::TemporaryFileOf(file);
  if (c.file) WriteFile(file, *c.file);
  if (c.temporary) WriteFile(temporary, *c.temporary);
  std::filesystem::path folder = c.folder == FolderAt::file ? file : temporary;
  if (c.folder != FolderAt::none) {
    std::filesystem::create_directories(folder);
    WriteFile(folder / "inside", "x");
  }
  if (!c.settingsQueue.is_null()) {
    WriteFile(world.clientFolder(0) / "settings.json", Json{{"ModifiedPrefsData", c.settingsQueue}}.dump());
  }
  testing_support::LogRecord log(world.client(0));
  Boot();
  ASSERT_TRUE(WaitReady());
  ASSERT_TRUE(Drain());

  const Json props = ServerProps();
  for (const auto& [key, value] : c.resent.items()) EXPECT_EQ(props.value(key, Json()), value) << key;
  for (const std::string& key : c.lost) EXPECT_FALSE(props.contains(key)) << key;
  std::vector<std::string> errors;
  for (const std::string& line : log.Errors()) {
    if (line.starts_with("ModifiedPrefsFile: ")) errors.push_back(line);
  }
  EXPECT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
  for (const std::string& expected : c.errors) {
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [&](const std::string& line) { return line.find(expected) != std::string::npos; }))
        << expected << " in " << ::testing::PrintToString(errors);
  }
  EXPECT_FALSE(std::filesystem::exists(temporary));
  EXPECT_EQ(ReadFile(file), "");
  if (c.folder != FolderAt::none) {
    folder += ".corrupt";
    EXPECT_TRUE(std::filesystem::exists(folder / "inside")) << "kept aside: " << folder;
  }
  EXPECT_FALSE(world.In(0, [] { return engine::DeviceSettings::HasKey("ModifiedPrefsData"); }));
}

const std::string kLineA = R"({"key":"A","value":1})" "\n";
const std::string kLineB = R"({"key":"B","value":"two"})" "\n";
const std::string kLineC = R"({"key":"C","value":{"nested":[3]}})" "\n";
const Json kWritesAB = {{"A", 1}, {"B", "two"}};
const Json kWritesABC = {{"A", 1}, {"B", "two"}, {"C", {{"nested", {3}}}}};
const Json kWritesAC = {{"A", 1}, {"C", {{"nested", {3}}}}};

INSTANTIATE_TEST_SUITE_P(
    Damage, KeptWritesDamageTest,
    ::testing::Values(
        DamageCase{"TruncatedFile", kLineA + kLineB + kLineC.substr(0, 20), {}, nullptr, kWritesAB, {"C"},
                   {"modified-prefs.jsonl line 3 is not JSON"}},
        DamageCase{"GarbageBytes",
                   kLineA + std::string("\x7f\xff\0\x01garbage", 11) + "\n" +
                       R"({"key":"B","va)" "\xff\xfe" R"(lue":2})" "\n" + kLineC,
                   {}, nullptr, kWritesAC, {"B"},
                   {"modified-prefs.jsonl line 2 is not JSON", "modified-prefs.jsonl line 3 is not JSON"}},
        DamageCase{"EntryOfTheWrongType", kLineA + R"({"key":7,"value":"two"})" "\n" + kLineC, {}, nullptr, kWritesAC,
                   {"B"}, {"line 2 has no text \"key\""}},
        DamageCase{"EntryMissingAField", kLineA + R"({"key":"B"})" "\n" + R"({"value":"two"})" "\n" + kLineC, {},
                   nullptr, kWritesAC, {"B"}, {"line 2 has no \"value\"", "line 3 has no text \"key\""}},
        DamageCase{"WrongTopLevelType", kLineA + R"(["B","two"])" "\n" + "7\n" + kLineC, {},
                   {{"string", R"(["B","two"])"}}, kWritesAC, {"B"},
                   {"line 2 is not an object", "line 3 is not an object", "ModifiedPrefsData is damaged"}},
        DamageCase{"EmptyFile", "", {}, nullptr, Json::object(), {}, {}},
        DamageCase{"MissingFile", {}, {}, nullptr, Json::object(), {}, {}},
        DamageCase{"StaleTemporaryFile", kLineA + kLineB, R"({"key":"A","value":9})" "\n" R"({"key":"C","va)", nullptr,
                   kWritesAB, {"C"}, {"modified-prefs.jsonl.tmp is left from a save cut short"}},
        DamageCase{"OlderBuildsSetting", {}, {}, {{"string", R"({"A":1,"B":"two","C":{"nested":[3]}})"}}, kWritesABC,
                   {}, {}},
        DamageCase{"OlderBuildsSettingCutShort", {}, {}, {{"string", R"({"A":1,"B":"two","C":{"nest)"}}, kWritesAB,
                   {"C"}, {"ModifiedPrefsData is damaged"}},
        DamageCase{"MistypedOlderBuildsSetting", kLineA + kLineB, {}, {{"int", 5}}, kWritesAB, {},
                   {"ModifiedPrefsData holds a number"}},
        DamageCase{"AccountOfTheWrongType", kLineA + R"({"account":7,"key":"B","value":"two"})" "\n" + kLineC, {},
                   nullptr, kWritesAC, {"B"}, {"line 2 has an \"account\" that is no text"}},
        DamageCase{"FolderInTheFilesPlace", {}, {}, {{"string", R"({"A":1})"}}, {{"A", 1}}, {},
                   {"modified-prefs.jsonl is not a file"}, FolderAt::file},
        DamageCase{"FolderInTheTemporaryFilesPlace", kLineA + kLineB, {}, nullptr, kWritesAB, {},
                   {"modified-prefs.jsonl.tmp is not a file"}, FolderAt::temporary}),
    [](const auto& info) { return std::string(info.param.name); });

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
  auto& panel = testing_support::InstantiatePanel<ui::PropsResendPanel>("PropsResendPanel");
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
