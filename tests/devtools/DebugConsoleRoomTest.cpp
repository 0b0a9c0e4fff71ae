/*
 * Checks on two networked clients that the master-change test hands on the room's master role
 * every 20 s, starts its count over when turned on again, and stops on request or when its client
 * leaves the room. On starts it on the first client, Master reads what a given client takes for
 * the master, and the log tells how many changes there were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/LunarConsoleCallbacks.h"
#include "tests/support/LogLines.h"
#include "tests/support/RoomFixture.h"

namespace {

using devtools::LunarConsoleCallbacks;

// Two players in a room on the stepped clock; the first, the master, runs the master-change test.
class MasterChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Gather("masters", {}, 2);
    ASSERT_TRUE(f.RunUntil([&] { return f.client(0).isMasterClient(); }));
    engine::ContextScope scope(f.ctx(0));
    devtools::DeveloperSetting::SetOn(true);
    callbacks = &engine::GameObject::Create("Callbacks").AddComponent<LunarConsoleCallbacks>();
  }
  std::int32_t Master(int i) { return f.client(i).masterActorNumber(); }
  void On() {
    engine::ContextScope scope(f.ctx(0));
    callbacks->TestChangeMasterOn();
  }

  testing_support::RoomFixture f{2};
  LunarConsoleCallbacks* callbacks = nullptr;
};

TEST_F(MasterChangeTest, TurningTheTestOnTwiceKeepsOneRoutineCountingFromTheSecondCall) {
  testing_support::LogLines log;
  // Counts log lines, since a master number alone does not tell how often the role has moved.
  const auto changes = [&] {
    int count = 0;
    for (const std::string& line : log.lines()) count += line.find("LunarConsoleCallbacks: the master becomes") != std::string::npos;
    return count;
  };
  const std::int32_t first = f.client(0).localActorNumber();
  const std::int32_t second = f.client(1).localActorNumber();
  On();
  f.world.RunFor(10.0);
  On();
  f.world.RunFor(19.5);  // 29.5 s after the first call: the first routine would have changed it
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(Master(0), first);
  EXPECT_EQ(Master(1), first);
  // Now 20.5 s after the second call, so its first change, due at 20 s, has happened.
  f.world.RunFor(1.0);
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(Master(0), second);
  EXPECT_EQ(Master(1), second);
  // The next one 20 s later, no sooner.
  f.world.RunFor(19.0);
  EXPECT_EQ(changes(), 1);
  // Now 40.5 s after the second call; the change due at 40 s makes two.
  f.world.RunFor(1.0);
  EXPECT_EQ(changes(), 2);

  engine::ContextScope scope(f.ctx(0));
  callbacks->TestChangeMasterOff();
  EXPECT_FALSE(callbacks->isTestingMasterChange());
  // Longer than one interval, so a routine still running would show.
  f.world.RunFor(25.0);
  EXPECT_EQ(changes(), 2);
}

TEST_F(MasterChangeTest, LeavingTheRoomEndsTheTest) {
  On();
  f.world.RunFor(1.0);
  f.client(0).LeaveRoom();
  // Leaving takes time, so the interval below is counted from when the client is really out.
  ASSERT_TRUE(f.RunUntil([&] { return !f.client(0).inRoom(); }));
  f.world.RunFor(20.0);
  engine::ContextScope scope(f.ctx(0));
  EXPECT_FALSE(callbacks->isTestingMasterChange());
}

}  // namespace
