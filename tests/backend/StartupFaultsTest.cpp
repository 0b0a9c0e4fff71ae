/*
 * Runs the backend's start-up against a local server that fails on demand, and checks that each
 * client's store still becomes ready, and does so once where the count is checked. A test sets its
 * faults on the server, boots one or more clients, then steps the shared world until the ready
 * events have been counted. Faults are set before Boot because the start-up calls begin from
 * there; expiring sessions, logging in again and clearing faults happen while it runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Rng.h"
#include "engine/ui/Button.h"
#include "services/HttpClient.h"
#include "src/backend/startup/LoginEvents.h"
#include "src/backend/startup/ServerDownPanel.h"
#include "tests/support/PanelLayouts.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "tests/support/BackendScene.h"
#include "tests/support/LocalGameServer.h"
#include "tests/support/TestWorld.h"

namespace {

using server::GameServer;

constexpr double kReadyLimitSeconds = 30.0;
// A frame holds for the answers in flight, so the stepped clock never outruns a busy machine;
// tests that drop replies give them up soon instead and never hold.
constexpr long kPatientTimeoutMs = 10000;
constexpr long kDroppingTimeoutMs = 300;

// Receives bus events through Add, so a test can tell a missing event from a repeated one.
struct Counter {
  int count = 0;
  void Add() { ++count; }
};

// Clients that each run the loading scene's backend against one local server.
class StartupFaultsTest : public ::testing::Test {
 protected:
  // The context is connected and entered first, because the HTTP client and the event bus are
  // fetched through static Get calls. Both counters subscribe before the backend scene is built,
  // so an event published during the build is counted too.
  void Boot(int client, long requestTimeoutMs = kPatientTimeoutMs) {
    engine::Context& context = world.client(client);
    local.Connect(context);
    engine::ContextScope scope(context);
    services::HttpClient& http = services::HttpClient::Get();
    http.SetRequestTimeout(requestTimeoutMs);
    // With the dropping timeout this is skipped: a reply that never comes would hold the frame for
    // nothing.
    if (requestTimeoutMs == kPatientTimeoutMs) http.SetAnswerWait(static_cast<int>(kPatientTimeoutMs));
    auto& bus = core::GlobalEventManager::Get();
    bus.GetEvent<core::LoginNetPrefsReadyEvent>().Subscribe(&ready[client], &Counter::Add);
    bus.GetEvent<backend::ServerDownEvent>().Subscribe(&serverDown[client], &Counter::Add);
    testing_support::BuildBackendScene(context);
    // Holds the highest booted index plus one, not a number of boots. Booting just client 2 would
    // give 3, and AllReady would then wait for clients 0 and 1 as well.
    booted = std::max(booted, client + 1);
  }
  void BootAll(long requestTimeoutMs) {
    for (int client = 0; client < world.clientCount(); ++client) Boot(client, requestTimeoutMs);
  }
  // Every booted client's store is ready.
  bool AllReady(double limitSeconds) {
    // Returns false when the limit passes first, so callers assert on the result. With nothing
    // booted the condition holds at once.
    return world.RunUntil(
        [&] {
          for (int client = 0; client < booted; ++client) {
            if (ready[client].count == 0) return false;
          }
          return true;
        },
        limitSeconds);
  }
  bool LogHas(const testing_support::LogRecord& log, const std::string& line) { return log.Count(line) > 0; }

  // Declared before world, so it is destroyed after it and the server outlives the clients that
  // talk to it.
  testing_support::LocalGameServer local;
  testing_support::TestWorld world{3};
  // Sized once and not resized later: the bus holds pointers to the elements, and a reallocation
  // would leave them dangling.
  std::vector<Counter> ready = std::vector<Counter>(3);
  std::vector<Counter> serverDown = std::vector<Counter>(3);
  int booted = 0;
};

// One HTTP 500 on a start-up call, or every session expired while the call is held.
struct StartupFault {
  const char* method;
  // Null selects the HTTP 500 case.
  const char* expireAtLine = nullptr;  // the chain's log line of the held call
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const StartupFault& f, std::ostream* os) {
  *os << f.method << (f.expireAtLine ? " expiring" : "");
}

class StartupFaultTableTest : public StartupFaultsTest, public ::testing::WithParamInterface<StartupFault> {};

TEST_P(StartupFaultTableTest, EndsInAReadyStore) {
  testing_support::LogRecord log(world.client(0));
  const StartupFault& fault = GetParam();
  if (fault.expireAtLine) {
    // Slowing the one call keeps it in flight long enough for the sessions to expire between its
    // log line and its answer.
    local.server().testControls().MakeSlow(150, 1, fault.method);
  } else {
    local.server().testControls().Fail500(1, fault.method);
  }
  Boot(0);
  if (fault.expireAtLine) {
    ASSERT_TRUE(world.RunUntil([&] { return LogHas(log, fault.expireAtLine); }, kReadyLimitSeconds));
    local.server().ExpireSessions();
  }
  ASSERT_TRUE(AllReady(kReadyLimitSeconds));
  // Steps on after the store is ready, so that a second ready event would show up in the count.
  world.RunFor(2.0);
  EXPECT_EQ(ready[0].count, 1);
  if (fault.expireAtLine) {
    // Sent before the expiry and once more with the renewed session.
    EXPECT_EQ(log.Count(fault.expireAtLine), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StartupCalls, StartupFaultTableTest,
    ::testing::Values(StartupFault{"authByDeviceID"}, StartupFault{"getExpeditionConfigVersion"},
                      StartupFault{"getExpeditionConfig"}, StartupFault{"getServerTime"},
                      StartupFault{"getConfigVersion"}, StartupFault{"getMainConfig"},
                      StartupFault{"getBattlePassConfig"}, StartupFault{"getEventsConfig"},
                      StartupFault{"getABTestsConfig"}, StartupFault{"getProhibitedDevicesConfig"},
                      StartupFault{"getOffersConfig"}, StartupFault{"getProps"},
                      StartupFault{"getMainConfig", "GET CONFIG"}),
    [](const auto& info) {
      // The prefix keeps the names unique, as GoogleTest requires: getMainConfig is listed twice
      // and becomes Http500On_getMainConfig and SessionExpiredAt_getMainConfig.
      return std::string(info.param.expireAtLine ? "SessionExpiredAt_" : "Http500On_") + info.param.method;
    });

// What the reconnect loop does while the chain runs: another login.
TEST_F(StartupFaultsTest, ALoginDuringTheChainLetsItGoOn) {
  testing_support::LogRecord log(world.client(0));
  local.server().testControls().MakeSlow(150, 1, "getMainConfig");
  Boot(0);
  ASSERT_TRUE(world.RunUntil([&] { return LogHas(log, "GET CONFIG"); }, kReadyLimitSeconds));
  world.In(0, [] { core::GlobalEventManager::Get().GetEvent<core::LoginEvent>().Publish(); });
  ASSERT_TRUE(AllReady(kReadyLimitSeconds));
  // A count of 1 for steps on both sides of the held call shows that the extra login neither
  // restarted the chain nor ran a second one beside it. The texts have to match the log exactly,
  // doubled S included.
  EXPECT_EQ(log.Count("GET SERVER TIME"), 1);
  EXPECT_EQ(log.Count("GET CONFIG VERSSION"), 1);
  EXPECT_EQ(log.Count("GET OFFERS CONFIGS"), 1);
}

struct PropsFault {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*apply)(GameServer&);
  long requestTimeoutMs = kPatientTimeoutMs;
};

void PrintTo(const PropsFault& f, std::ostream* os) { *os << f.name; }

class PropsFaultTest : public StartupFaultsTest, public ::testing::WithParamInterface<PropsFault> {};

TEST_P(PropsFaultTest, ThreeFailedLoadsThenAnAnswerMakeTheStoreReadyOnce) {
  GetParam().apply(local.server());
  Boot(0, GetParam().requestTimeoutMs);
  ASSERT_TRUE(AllReady(kReadyLimitSeconds));
  world.RunFor(3.0);
  EXPECT_EQ(ready[0].count, 1);
  // Three loads fail and the next one is answered, so the event must come once: not after the
  // first or second failure, and not again after recovery.
  EXPECT_EQ(serverDown[0].count, 1);  // the third failure in a row
  // NetworkPrefs is read through static calls, so client 0's context is entered again; the scope
  // opened in Boot ended when Boot returned.
  engine::ContextScope scope(world.client(0));
  EXPECT_TRUE(backend::NetworkPrefs::IsReady());
  EXPECT_FALSE(backend::NetworkPrefs::GetString("AccountId").empty());
}

// Each row fails three getProps calls, the number the body relies on. The dropped row needs the
// short timeout: three waits of 300 ms take about 0.9 s, while three of 10 s would use up the
// whole 30 s limit.
INSTANTIATE_TEST_SUITE_P(
    Faults, PropsFaultTest,
    ::testing::Values(PropsFault{"Code2", [](GameServer& s) { s.testControls().AnswerCode(2, 3, "getProps"); }},
                      PropsFault{"SessionRefused", [](GameServer& s) { s.testControls().AnswerCode(1, 3, "getProps"); }},
                      PropsFault{"Http500", [](GameServer& s) { s.testControls().Fail500(3, "getProps"); }},
                      PropsFault{"Dropped", [](GameServer& s) { s.testControls().Drop(3, "getProps"); },
                                 kDroppingTimeoutMs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFaultsTest, AStoreThatKeepsFailingShowsThePanelWhoseRetryLoadsIt) {
  // Far more failures than the run can use up, so the fault lasts until Clear.
  local.server().testControls().Fail500(1000, "getProps");
  Boot(0);
  backend::ServerDownPanel* panel = world.In(0, [] {
    return &testing_support::InstantiatePanel<backend::ServerDownPanel>("ServerDownPanel");
  });
  ASSERT_TRUE(world.RunUntil([&] { return serverDown[0].count > 0; }, kReadyLimitSeconds));
  // Heartbeats answer meanwhile; the panel stays while the store is not loaded.
  world.RunFor(12.0);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(ready[0].count, 0);

  // Cleared before the click, so that the retry meets a server that answers.
  local.server().testControls().Clear();
  world.In(0, [&] { panel->reconnectButton()->onClick().Invoke(); });
  // Well before the back-off's next try.
  ASSERT_TRUE(AllReady(4.0));
  EXPECT_FALSE(panel->isShown());
}

// Several start-ups at once under 30 % dropped replies and 10 % HTTP 500, drawn from a seed.
class StartupSoakTest : public StartupFaultsTest, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(StartupSoakTest, EveryStartUpBecomesReady) {
  engine::Rng rng(GetParam());
  server::ServerTestControls& controls = local.server().testControls();
  for (int i = 0; i < 600; ++i) {
    // Draws 0 to 2 drop a reply, 3 gives an HTTP 500 and 4 to 9 add no delay, which makes 30, 10
    // and 60 percent. No method is named, so the faults are not aimed at a particular call.
    const std::uint32_t draw = rng.NextUInt() % 10;
    if (draw < 3) {
      controls.Drop(1);
    } else if (draw < 4) {
      controls.Fail500(1);
    } else {
      controls.MakeSlow(0, 1);
    }
  }
  // A held request is let go once its client has given it up, so it keeps no server thread.
  auto released = std::chrono::steady_clock::now();
  // Captures locals of the test body by reference, so the world may be stepped with it only while
  // the body runs.
  world.AddStepper([&](float) {
    const auto now = std::chrono::steady_clock::now();
    // Measured in real time, not stepped time; 600 ms is twice kDroppingTimeoutMs.
    if (now - released < std::chrono::milliseconds(600)) return;
    released = now;
    controls.Stop();
    controls.Resume();
  });
  BootAll(kDroppingTimeoutMs);
  // Does not abort on failure, so the loop below still names the clients that did not become ready
  // exactly once.
  EXPECT_TRUE(AllReady(240.0));
  for (int client = 0; client < booted; ++client) EXPECT_EQ(ready[client].count, 1) << client;
}

// Fixed seeds repeat the same draws in each run, so a failing one can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, StartupSoakTest, ::testing::Values(7u, 11u, 23u));

}  // namespace
