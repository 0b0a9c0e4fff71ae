/*
 * Plays the touch gesture that opens the debug console and checks the device list and scene tools
 * that go with it. Fingers sets the touches, the world's time moves on, and LunarConsoleShow adds
 * up how long they are held and shows DebugConsole on an allowed device. The device list test and
 * the tools test build their own world without the gesture fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "services/DebugConsole.h"
#include "services/DebugConsoleDevices.h"
#include "src/devtools/DeveloperSetting.h"
#include "src/devtools/console/LunarConsoleCallbacks.h"
#include "src/devtools/console/LunarConsoleShow.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using services::DebugConsole;
using services::DebugConsoleDevices;

// The touches stay down until the next call replaces them; 0 lifts them all. Finger i lies at x =
// 100 + 50 * i, so four fingers lie at 100, 150, 200 and 250.
void Fingers(int count) {
  std::vector<engine::Touch> touches;
  for (int i = 0; i < count; ++i) {
    touches.push_back({i, engine::Vector2(100.0f + 50.0f * i, 300.0f), engine::Vector2(0), engine::TouchPhase::Stationary});
  }
  engine::InputState::Get().SetTouches(std::move(touches));
}

struct OpeningGesture : ::testing::Test {
  OpeningGesture() {
    const std::vector<std::string> allowed = DebugConsoleDevices::Allowed();
    // A change to the length of the allowed list has to be made here too. An ASSERT cannot be used
    // in a constructor, so the test goes on after a failure and the empty list is guarded by hand
    // before front().
    EXPECT_EQ(allowed.size(), 3u);
    if (!allowed.empty()) allowedId = allowed.front();
    gesture = &engine::GameObject::Create("Gesture").AddComponent<devtools::LunarConsoleShow>();
  }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  std::string allowedId;
  devtools::LunarConsoleShow* gesture = nullptr;
};

TEST_F(OpeningGesture, OnlyFourFingersHeldASecondOnAnAllowedDeviceOpenTheConsole) {
  struct Row {
    int fingers;
    bool allowedDevice;
    double seconds;
    bool opens;
  };
  const Row rows[] = {
      {3, true, 5.0, false},
      {4, false, 5.0, false},
      {4, true, 0.8, false},
      {4, true, 1.2, true},
      {5, true, 1.2, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.fingers << " fingers, allowed " << row.allowedDevice << ", " << row.seconds << " s");
    // An opened console stays shown, so it is hidden again before each row.
    DebugConsole::Get().Hide();
    engine::Device::Get().set_uniqueIdentifier(row.allowedDevice ? allowedId : std::string(32, '0'));
    Fingers(row.fingers);
    world.RunFor(row.seconds);
    EXPECT_EQ(DebugConsole::Get().isShown(), row.opens);
    Fingers(0);
    world.Step();
    world.Step();
    // The gesture's time is back at zero, so the next row starts its own count.
    EXPECT_EQ(gesture->totalTime(), 0.0f);
  }
}

TEST_F(OpeningGesture, LiftingAFingerStartsTheSecondOver) {
  engine::Device::Get().set_uniqueIdentifier(allowedId);
  Fingers(4);
  world.RunFor(0.7);
  Fingers(3);
  world.Step();
  world.Step();
  Fingers(4);
  world.RunFor(0.7);
  // Four fingers were down for 0.7 + 0.7 = 1.4 s in total, yet nothing opened, since the lift in
  // between cleared the count. A further 0.5 s makes 1.2 s unbroken.
  EXPECT_FALSE(DebugConsole::Get().isShown());
  world.RunFor(0.5);
  EXPECT_TRUE(DebugConsole::Get().isShown());
}

TEST(DebugConsoleDeviceList, MalformedIdsAreLoggedAndLeftOut) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  testing_support::LogLines log;
  const std::string good = "0123456789abcdef0123456789abcdef";
  const std::vector<std::string> ids = {
      good,
      "0123456789ABCDEF0123456789ABCDEF",   // upper case
      "0123456789abcdef0123456789abcde",    // 31
      "0123456789abcdef0123456789abcdef0",  // 33
      "0123456789abcdeg0123456789abcdef",   // not hex
      "",
  };
  EXPECT_EQ(DebugConsoleDevices::WellFormed(ids), (std::vector<std::string>{good}));
  EXPECT_TRUE(log.Has("\"0123456789abcdeg0123456789abcdef\" is no device id"));
}

TEST(DebugConsoleTools, TheSceneGetsThemOnlyWhileTheDeveloperSettingIsOn) {
  testing_support::TestWorld world;
  engine::ContextScope scope(world.client(0));
  devtools::AddDebugConsoleTools();
  EXPECT_TRUE(engine::FindObjectsOfType<devtools::LunarConsoleShow>().empty());
  EXPECT_EQ(devtools::LunarConsoleCallbacks::Get(), nullptr);
  devtools::DeveloperSetting::SetOn(true);
  devtools::AddDebugConsoleTools();
  // One and not two: the call made with the setting off added nothing.
  EXPECT_EQ(engine::FindObjectsOfType<devtools::LunarConsoleShow>().size(), 1u);
  EXPECT_NE(devtools::LunarConsoleCallbacks::Get(), nullptr);
}

}  // namespace
