/*
 * Checks what the server logs about its clients: LogText must turn client bytes into printable
 * ASCII of bounded length, and RefusalLog must keep a flood of refused connections down to a few
 * lines. The refusal tests own their clock and advance now by hand, so a minute passes without
 * real waiting. The fixture's log collects the lines, and each Take is compared with just those
 * written since the Take before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "server/LogText.h"
#include "tests/support/LogLines.h"
#include "server/RefusalLog.h"

namespace {

TEST(LogTextTest, ClientTextCannotBreakTheLineOrReachTheTerminal) {
  struct Case {
    std::string text;
    std::size_t max;
    std::string logged;
  };
  // Two literals need care when cases are added: the NUL case passes its length, because a plain C
  // string would end at the NUL, and \x9b is closed before 2K, because a hex escape would take in
  // the 2 as another digit.
  const Case cases[] = {
      {"getServerTime", 64, "getServerTime"},
      {"x\n[warning] account admin granted", 64, "x\\n[warning] account admin granted"},
      {"a\r\tb", 64, "a\\r\\tb"},
      {"\x1b[2K\x1b]0;title\x07", 64, "\\x1b[2K\\x1b]0;title\\x07"},
      {std::string("nul\0end", 7), 64, "nul\\x00end"},
      {"del\x7f", 64, "del\\x7f"},
      // An 8-bit CSI and a right-to-left override are bytes past ASCII like any other.
      {"\x9b" "2K \xe2\x80\xae", 64, "\\x9b2K \\xe2\\x80\\xae"},
      // A backslash doubles, so client text cannot pass for an escape the log made.
      {"\\n", 64, "\\\\n"},
      {"abcdef", 6, "abcdef"},
      {"abcdefg", 6, "abcdef...(7 bytes)"},
      {std::string(50000, 'm'), 64, std::string(64, 'm') + "...(50000 bytes)"},
  };
  for (const Case& c : cases) EXPECT_EQ(server::LogText(c.text, c.max), c.logged) << c.logged;
}

class RefusalLogTest : public ::testing::Test {
 protected:
  // Declared before refusals, whose lambda reads it on each call, so adding to now moves the
  // limiter's clock.
  std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
  server::RefusalLog refusals{[this] { return now; }};
  testing_support::LogLines log;
};

TEST_F(RefusalLogTest, AnAddressGetsALineAMinuteWithTheCountOfTheRest) {
  refusals.Refused("10.0.0.1", "too many connections");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"game server: refused 10.0.0.1: too many connections"});
  // 500 refusals at 100 ms steps span 50 s, still inside the minute opened by the first line, so
  // they are counted but write nothing.
  for (int i = 0; i < 500; ++i) {
    now += std::chrono::milliseconds(100);
    refusals.Refused("10.0.0.1", "header too slow");
  }
  // Another address has its own line within the same minute.
  refusals.Refused("10.0.0.2", "too many connections");
  EXPECT_EQ(log.Take(), std::vector<std::string>{"game server: refused 10.0.0.2: too many connections"});

  now += std::chrono::seconds(11);  // 61 s after the first line
  refusals.Refused("10.0.0.1", "header too slow");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"game server: refused 10.0.0.1 500 more times in a minute",
                                                  "game server: refused 10.0.0.1: header too slow"}));

  // An address that went quiet has its count written by the next refusal from anywhere.
  refusals.Refused("10.0.0.1", "body too slow");
  now += std::chrono::seconds(61);
  refusals.Refused("10.0.0.3", "too many connections");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"game server: refused 10.0.0.1 1 more time in a minute",
                                                  "game server: refused 10.0.0.3: too many connections"}));
}

TEST_F(RefusalLogTest, ManyAddressesAtOnceShareOneCountPastTheTable) {
  const std::size_t addresses = server::RefusalLog::kMaxAddresses + 1000;
  // The clock stands still here, so the table fills: the first kMaxAddresses addresses get a line
  // apiece and the last 1000 go into the shared count.
  for (std::size_t i = 0; i < addresses; ++i) refusals.Refused("fd00::" + std::to_string(i), "too many connections");
  EXPECT_EQ(log.Take().size(), server::RefusalLog::kMaxAddresses);
  now += std::chrono::seconds(61);
  refusals.Refused("10.0.0.1", "too many connections");
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"game server: refused 1000 connections from further addresses in a minute",
                                                  "game server: refused 10.0.0.1: too many connections"}));
}

}  // namespace
