/*
 * Checks how log messages travel from the Log calls to registered listeners and to the console on
 * stderr. LogRecorder registers itself as a listener and keeps copies of what arrives, which the
 * tests then compare by text, type, context and thread. The current ContextScope decides which
 * context a message belongs to and whether it is logged. The listener list is shared by the whole
 * process, so a test has to remove what it adds.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Owns copies of the texts, so a line can be read after the listener call has returned. The thread
// is the one that ran the listener.
struct LoggedLine {
  std::string message;
  std::string stackTrace;
  LogType type;
  Context* context;
  std::thread::id thread;
};

// Records what reaches the listeners while it lives.
class LogRecorder {
 public:
  LogRecorder() {
    // The listener holds this, so the recorder must stay at one address while registered; its
    // mutex member already rules out copying and moving.
    id_ = Log::AddListener([this](const LogMessage& m) {
      std::lock_guard lock(mutex_);
      lines_.push_back({std::string(m.message), std::string(m.stackTrace), m.type, m.context, std::this_thread::get_id()});
    });
  }
  // Unregisters before the members are destroyed; otherwise a later message would lock a dead
  // mutex.
  ~LogRecorder() { Log::RemoveListener(id_); }
  std::vector<LoggedLine> lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts;
    // Takes no lock here because lines() does; locking the same non-recursive mutex around that
    // call would deadlock.
    for (const auto& line : lines()) texts.push_back(line.message);
    return texts;
  }

 private:
  std::mutex mutex_;
  std::vector<LoggedLine> lines_;
  std::uint64_t id_;
};

class LogTest : public ::testing::Test {
 protected:
  testing_support::TempFolder folder_{"log-test"};
};

}  // namespace

TEST_F(LogTest, ListenersGetEveryLevelWithItsContext) {
  Context context(ContextOptions{.name = "alpha", .dataFolder = folder_.path(), .deviceId = {}});
  LogRecorder recorder;
  {
    ContextScope scope(context);
    Log::Info("info");
    Log::Warning("warn");
    Log::Error("err");
    Log::Assert(true, "holds");
    Log::Assert(false, "broken");
    Log::Exception(std::runtime_error("thrown"));
    Log::Exception("described");
    Log::Write(LogType::Error, "with trace", "at Foo()\nat Bar()");
  }
  Log::Info("outside");

  const auto lines = recorder.lines();
  // Nine calls are made, but the assertion that holds writes nothing, so eight lines arrive.
  ASSERT_EQ(lines.size(), 8u);
  const std::pair<const char*, LogType> expected[] = {
      {"info", LogType::Log},          {"warn", LogType::Warning},       {"err", LogType::Error},
      {"broken", LogType::Assert},     {"thrown", LogType::Exception},   {"described", LogType::Exception},
      {"with trace", LogType::Error},  {"outside", LogType::Log},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].message, expected[i].first);
    EXPECT_EQ(lines[i].type, expected[i].second);
    EXPECT_EQ(lines[i].context, i < 7 ? &context : nullptr);
  }
  EXPECT_EQ(lines[6].stackTrace, "at Foo()\nat Bar()");
}

TEST_F(LogTest, DeliveredOnTheWritingThread) {
  LogRecorder recorder;
  std::thread::id worker;
  std::thread thread([&] {
    worker = std::this_thread::get_id();
    Log::Warning("from a worker");
  });
  // After the join, worker can be read without a lock and the line has been delivered.
  thread.join();
  const auto lines = recorder.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].thread, worker);
  EXPECT_EQ(lines[0].context, nullptr);
}

TEST_F(LogTest, ListenersMayLogAndChangeTheListWhileCalled) {
  std::vector<std::string> seen;
  std::uint64_t late = 0;
  // Declared ahead of the first listener, which captures it by reference; the real id is filled in
  // further down, before any message is sent.
  std::uint64_t second = 0;
  const std::uint64_t first = Log::AddListener([&](const LogMessage& m) {
    seen.push_back("first:" + std::string(m.message));
    Log::Info("from inside");  // reaches the console, not the listeners again
    // Zero means not added yet, so the listener is added once. On the second message the removal
    // below repeats for an id already gone, which must do no harm.
    if (!late) late = Log::AddListener([&](const LogMessage& n) { seen.push_back("late:" + std::string(n.message)); });
    Log::RemoveListener(second);
  });
  second = Log::AddListener([&](const LogMessage& m) { seen.push_back("second:" + std::string(m.message)); });

  Log::Info("one");
  Log::Info("two");
  Log::RemoveListener(first);
  Log::RemoveListener(late);
  Log::Info("three");

  // "second" was removed during the first delivery, before its turn; "late" joins from the next one.
  EXPECT_EQ(seen, (std::vector<std::string>{"first:one", "first:two", "late:two"}));
}

TEST_F(LogTest, ThrowingListenerDoesNotStopTheOthers) {
  // Added ahead of the recorder, so in registration order the throw comes before the recorder's
  // turn.
  const std::uint64_t thrower = Log::AddListener([](const LogMessage&) { throw std::runtime_error("listener bug"); });
  LogRecorder recorder;
  EXPECT_NO_THROW(Log::Error("still delivered"));
  // Left in place, it would go on throwing in later tests.
  Log::RemoveListener(thrower);
  EXPECT_EQ(recorder.messages(), std::vector<std::string>{"still delivered"});
}

// The switch belongs to the current context: turning quiet off silences its listeners and its
// console output, while loud goes on logging. Quiet can be turned on again in a later scope.
TEST_F(LogTest, DisabledContextLogsNothing) {
  Context quiet(ContextOptions{.name = "quiet", .dataFolder = folder_.path() / "q", .deviceId = {}});
  Context loud(ContextOptions{.name = "loud", .dataFolder = folder_.path() / "l", .deviceId = {}});
  LogRecorder recorder;
  {
    ContextScope scope(quiet);
    EXPECT_TRUE(Log::enabled());
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::enabled());
    testing::internal::CaptureStderr();
    Log::Error("hidden");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }
  {
    ContextScope scope(loud);
    EXPECT_TRUE(Log::enabled());
    Log::Error("shown");
  }
  {
    ContextScope scope(quiet);
    Log::SetEnabled(true);
    Log::Error("back");
  }
  EXPECT_EQ(recorder.messages(), (std::vector<std::string>{"shown", "back"}));
}

TEST_F(LogTest, ConsoleLineNamesContextAndLevel) {
  // A higher threshold in the environment could hide some of the expected lines, so the test runs
  // just when the variable is unset or "log".
  if (const char* level = std::getenv("GAME_LOG_LEVEL"); level && std::string(level) != "log") {
    GTEST_SKIP() << "console threshold set to " << level;
  }
  Context context(ContextOptions{.name = "client-2", .dataFolder = folder_.path(), .deviceId = {}});
  testing::internal::CaptureStderr();
  {
    ContextScope scope(context);
    Log::Warning("low ammo");
    Log::Write(LogType::Exception, "boom", "at Fire()");
  }
  Log::Info("no context");
  // The bracketed name appears for messages with a context, and a stack trace follows on its own
  // line.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "[client-2] Warning: low ammo\n"
            "[client-2] Exception: boom\nat Fire()\n"
            "Log: no context\n");
}
