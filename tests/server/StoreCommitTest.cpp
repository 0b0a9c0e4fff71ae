/*
 * Tests how the store commits writes, when it answers their callers, and what survives a reopen,
 * using database files in a temporary folder. LogSyncGate stops or fails a chosen write or sync of
 * the log, so that the tests can fix which writers meet in one commit and count the syncs they
 * cost. Threads are held at the gate, polled through Pending, released and then joined before
 * results are read. The cap and session tests need no gate: they close and reopen the database to
 * compare what it kept in memory with what it stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "server/GameServer.h"
#include "server/ServerDatabase.h"
#include "tests/server/LogSyncGate.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Json;
using server::ServerDatabase;
using server_tests::LogSyncGate;
using StorePairs = std::vector<std::pair<std::string, Json>>;

std::string StoreFile(const testing_support::TempFolder& folder) { return (folder.path() / "store.db").string(); }

// A write on a thread of its own: false when it was refused or failed.
bool WrittenOnItsThread(const std::function<bool()>& write) {
  // An exception leaving a std::thread's function would end the whole test program through
  // std::terminate, so it is turned into a test failure and false.
  try {
    return write();
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
    return false;
  }
}

TEST(StoreCommitTest, WritesQueuedDuringACommitShareOneAndABadOneFailsAlone) {
  LogSyncGate gate;
  testing_support::TempFolder folder;
  // Ten keys and 200 bytes for an account: one Gold fits easily, while the 300-character Big is
  // past the byte limit by itself.
  const ServerDatabase::StoreCap cap{10, 200};
  std::vector<std::string> players;
  std::string gone;
  std::string full;
  {
    ServerDatabase database(StoreFile(folder));
    for (int i = 0; i < 13; ++i) players.push_back(database.CreateAccount());
    gone = database.CreateAccount();
    full = database.CreateAccount();
    database.DeleteAccount(gone);
    const int syncsBefore = gate.syncs();

    // The first write's commit is held while it writes the log; the others queue behind it.
    gate.HoldNext(LogSyncGate::Op::Write);
    std::atomic<bool> firstWritten = false;
    // Ends the wait below if the write returns without reaching the gate; the test then fails on
    // held() instead of spinning forever.
    std::atomic<bool> firstAnswered = false;
    std::thread first([&] {
      firstWritten = WrittenOnItsThread([&] { return database.SetProps(players[0], {{"Gold", 0}}, &cap); });
      firstAnswered = true;
    });
    while (!gate.held() && !firstAnswered) std::this_thread::yield();
    EXPECT_TRUE(gate.held());

    std::atomic<int> answered = 0;
    // char rather than bool: vector<bool> packs its elements into shared bytes, so threads writing
    // different slots would race.
    std::vector<char> written(12, 0);
    std::vector<std::thread> writers;
    for (int i = 1; i <= 12; ++i) {
      writers.emplace_back([&, i] {
        written[static_cast<std::size_t>(i - 1)] = WrittenOnItsThread([&] {
          return database.SetProps(players[static_cast<std::size_t>(i)], {{"Gold", i}}, &cap);
        });
        ++answered;
      });
    }
    bool fullWritten = true;
    std::string goneError;
    writers.emplace_back([&] {
      fullWritten = WrittenOnItsThread([&] {
        // Small would fit alone. It is here so that the reopened store can show that a refused
        // write leaves none of its keys behind.
        return database.SetProps(full, {{"Small", 1}, {"Big", std::string(300, 'x')}}, &cap);
      });
      ++answered;
    });
    writers.emplace_back([&] {
      // This writer expects to throw, so it keeps the message instead of going through
      // WrittenOnItsThread, which would report a failure.
      try {
        database.SetProps(gone, {{"Gold", 1}});
      } catch (const std::exception& e) {
        goneError = e.what();
      }
      ++answered;
    });
    while (database.Pending().queued < 14 && answered == 0) std::this_thread::yield();
    // The 14 queued are twelve good writes, the oversized one and the one for the deleted account.
    // Even the two that must fail get no answer while the first commit is held.
    EXPECT_EQ(answered, 0);
    gate.Release();
    first.join();
    for (std::thread& writer : writers) writer.join();

    EXPECT_TRUE(firstWritten);
    EXPECT_EQ(std::count(written.begin(), written.end(), 1), 12);
    EXPECT_FALSE(fullWritten);
    EXPECT_NE(goneError.find("FOREIGN KEY"), std::string::npos) << goneError;
    // The first write's sync, and at most one more for the fourteen that came together.
    EXPECT_GE(gate.syncs() - syncsBefore, 1);
    EXPECT_LE(gate.syncs() - syncsBefore, 2);
    EXPECT_EQ(database.Pending().committed, 0u);
  }
  // The inner scope has closed the first database, so these reads come from the file and not from
  // anything it held in memory.
  ServerDatabase reopened(StoreFile(folder));
  for (int i = 0; i <= 12; ++i) EXPECT_EQ(reopened.GetProp(players[static_cast<std::size_t>(i)], "Gold"), Json(i)) << i;
  EXPECT_FALSE(reopened.GetProp(full, "Small"));
  EXPECT_FALSE(reopened.GetProp(full, "Big"));
  EXPECT_FALSE(reopened.AccountExists(gone));
}

TEST(StoreCommitTest, WritesCommittedDuringASyncWaitForTheNextOne) {
  LogSyncGate gate;
  testing_support::TempFolder folder;
  ServerDatabase database(StoreFile(folder));
  const std::string first = database.CreateAccount();
  std::vector<std::string> players;
  for (int i = 0; i < 8; ++i) players.push_back(database.CreateAccount());
  const int syncsBefore = gate.syncs();

  // Holds the first write inside its sync. The eight others commit meanwhile, but that sync began
  // before their commits and cannot vouch for them, so they share a second one: two syncs for nine
  // writes.
  gate.HoldNext(LogSyncGate::Op::Sync);
  std::atomic<bool> heldAnswered = false;
  std::thread held([&] {
    WrittenOnItsThread([&] { return database.SetProps(first, {{"Gold", 1}}); });
    heldAnswered = true;
  });
  while (!gate.held() && !heldAnswered) std::this_thread::yield();
  EXPECT_TRUE(gate.held());
  std::atomic<int> answered = 0;
  std::vector<std::thread> writers;
  for (const std::string& player : players) {
    // player refers to an element of players, not to a copy made by the loop, so the captured
    // reference stays valid after the loop moves on.
    writers.emplace_back([&] {
      WrittenOnItsThread([&] { return database.SetProps(player, {{"Gold", 2}}); });
      ++answered;
    });
  }
  // Committed and visible, yet none is answered before a sync begun after its commit has ended.
  while (database.Pending().committed < players.size() && answered == 0) std::this_thread::yield();
  EXPECT_EQ(database.GetProp(players.back(), "Gold"), Json(2));
  EXPECT_EQ(answered, 0);
  gate.Release();
  held.join();
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(gate.syncs() - syncsBefore, 2);
}

TEST(StoreCommitTest, AWriteWhoseSyncFailsIsAnsweredWithAnErrorAndTheNextOneSucceeds) {
  LogSyncGate gate;
  testing_support::TempFolder folder;
  server::GameServerOptions options;
  options.database = StoreFile(folder);
  server::GameServer gameServer(options);
  gameServer.Start();
  const auto call = [&](const std::string& method, Json params) {
    const Json request = {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}, {"id", 1}};
    return Json::parse(gameServer.Handle(request.dump()).body);
  };
  const std::string session = call("authByDeviceID", Json::array({"device", Json::object()}))["result"]["data"];

  // Armed after the sign-in, so that the failing sync falls on setProps and not on anything stored
  // for the session.
  gate.FailNextSync();
  Json failed = call("setProps", Json::array({session, Json::array({"Gold"}), Json::array({10})}));
  EXPECT_EQ(failed["error"]["code"], -32603) << failed;
  EXPECT_FALSE(failed.contains("result")) << failed;
  EXPECT_EQ(call("setProp", Json::array({session, "Gold", 20}))["result"]["code"], 0);
  EXPECT_EQ(call("getProps", Json::array({session}))["result"]["data"]["Gold"], 20);
}

TEST(StoreCapTest, CountsFollowReplacementsRemovalsRefusalsAndARestart) {
  testing_support::TempFolder folder;
  // "AccountId" and its value take 43 bytes; two more keys and 20 more bytes fit.
  const ServerDatabase::StoreCap cap{3, 63};
  const std::string fifteen(15, 'x');
  struct Step {
    const char* what;
    StorePairs write;
    std::string remove;
    bool reopenBefore;
    bool written;
  };
  // The sizes fit key length plus the value as JSON text, beyond the 43 bytes of "AccountId". A
  // with fifteen letters takes 1 + 17 = 18 and B with 1 takes 2, exactly the 20 left; a sixteenth
  // letter makes 21 and is refused. After B goes, C takes its 2 bytes, so C = 10, at 3 bytes, is
  // one too many. With A removed, D faces the same limit: 18 + 2 fits and 19 + 2 does not.
  const Step steps[] = {
      {"a new key", {{"A", "xxxx"}}, "", false, true},
      {"the third key", {{"B", 1}}, "", false, true},
      {"a fourth key", {{"C", 1}}, "", false, false},
      {"a replacement up to the byte cap", {{"A", fifteen}}, "", false, true},
      {"a replacement one byte past it", {{"A", fifteen + "x"}}, "", false, false},
      {"a removal", {}, "B", false, true},
      {"a key written twice in one write counts once", {{"C", 1}, {"C", 2}}, "", false, true},
      {"a fourth key again", {{"D", 1}}, "", false, false},
      {"after a restart, still full", {{"D", 1}}, "", true, false},
      {"after a restart, a replacement of the same size", {{"C", 3}}, "", false, true},
      {"removing a key that is not there", {}, "Z", false, true},
      {"so a bigger value still does not fit", {{"C", 10}}, "", false, false},
      {"a removal after the restart", {}, "A", false, true},
      {"a new key one byte too big", {{"D", fifteen + "x"}}, "", false, false},
      {"a new key that fits exactly", {{"D", fifteen}}, "", true, true},
  };
  std::string account;
  {
    ServerDatabase database(StoreFile(folder));
    account = database.CreateAccount();
  }
  auto database = std::make_unique<ServerDatabase>(StoreFile(folder));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.reopenBefore) {
      // Closed first because make_unique would otherwise open the second database while the old
      // one still had the file open.
      database.reset();
      database = std::make_unique<ServerDatabase>(StoreFile(folder));
    }
    if (step.write.empty()) {
      database->RemoveProp(account, step.remove);
    } else {
      EXPECT_EQ(database->SetProps(account, step.write, &cap), step.written);
    }
  }
  const Json props = database->GetProps(account);
  EXPECT_EQ(props.size(), 3u) << props;
  EXPECT_EQ(props["C"], 3);
  EXPECT_EQ(props["D"], fifteen);
}

TEST(StoreSessionTest, AUseKeptInMemoryCountsForExpiryAndIsStoredAtClose) {
  testing_support::TempFolder folder;
  constexpr double kIdle = 3600;
  std::string running;
  std::string restarted;
  {
    ServerDatabase database(StoreFile(folder));
    const std::string account = database.CreateAccount();
    running = database.NewSession(account, 1000);
    restarted = database.NewSession(account, 1000);
    // Within a minute of the stored use: kept in memory only.
    ASSERT_TRUE(database.SessionAccount(running, 1050, kIdle));
    ASSERT_TRUE(database.SessionAccount(restarted, 1050, kIdle));
    // Idle for exactly 3600 s since the use at 1050, which is still allowed. Counted from the
    // stored use at 1000 it would be 3650 s and expired.
    EXPECT_TRUE(database.SessionAccount(running, 1050 + kIdle, kIdle));
  }
  ServerDatabase database(StoreFile(folder));
  EXPECT_TRUE(database.SessionAccount(restarted, 1050 + kIdle, kIdle));
  // The check above made 4650 the last use, so 8251 is 3601 s later and expired. For running,
  // whose use at 4650 came before the close, 8250 below is exactly 3600 s later and passes.
  EXPECT_FALSE(database.SessionAccount(restarted, 1051 + 2 * kIdle, kIdle));
  EXPECT_FALSE(database.SessionAccount(restarted, 1000, kIdle)) << "an expired session is gone";
  EXPECT_TRUE(database.SessionAccount(running, 1050 + 2 * kIdle, kIdle));
}

}  // namespace
