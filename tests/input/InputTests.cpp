/*
 * These tests drive the input state of one client in a test world, and the touch tracker on its
 * own. Keys, buttons and touches written to InputState show up in Input and InputActions only
 * after world.Step(), so a test writes, steps and then reads. The key name test and the touch
 * tracker test need no world, and there each NextFrame() call plays the part of a frame.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/input/TouchTracker.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(Input, KeyDownLastsOneFrameAndHeldUntilRelease) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  InputState::Get().PressKey(KeyCode::Space);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));  // takes effect with the next frame
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  world.Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  // A release also waits for the next frame, in which the key reads as up and no longer as held.
  InputState::Get().ReleaseKey(KeyCode::Space);
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST(Input, ReboundActionFiresFromItsNewKeyOnly) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  auto& actions = InputActions::Get();
  actions.AddAction("Interact", KeyCode::E);
  ASSERT_TRUE(actions.RebindKey("Interact", KeyCode::F));
  EXPECT_FALSE(actions.RebindKey("Missing", KeyCode::F));

  // E stays held for the rest of the test, so the later hit can come only from F.
  InputState::Get().PressKey(KeyCode::E);
  world.Step();
  EXPECT_FALSE(actions.GetActionDown("Interact"));
  InputState::Get().PressKey(KeyCode::F);
  world.Step();
  EXPECT_TRUE(actions.GetActionDown("Interact"));
  EXPECT_TRUE(actions.GetAction("Interact"));
  // Blocking needs no step. F is still held, so the block alone makes the action read false.
  actions.set_isBlock(true);
  EXPECT_FALSE(actions.GetAction("Interact"));
}

TEST(Input, BindingAPrimaryKeyKeepsTheGamepadButtonAndAddsANewAction) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  auto& actions = InputActions::Get();
  actions.AddAction("Interact", KeyCode::E, KeyCode::None, GamepadButton::West);
  actions.BindPrimaryKey("Interact", KeyCode::F);
  // Nothing added "Pause" before. BindPrimaryKey creates an unknown action, where RebindKey
  // refuses one and returns false.
  actions.BindPrimaryKey("Pause", KeyCode::P);
  EXPECT_EQ(actions.GetPrimaryKey("Interact"), KeyCode::F);
  EXPECT_EQ(actions.GetPrimaryKey("Pause"), KeyCode::P);
  // No key is pressed here, so the action can fire only through the button that outlived the key
  // change.
  InputState::Get().SetGamepadButton(GamepadButton::West, true);
  world.Step();
  EXPECT_TRUE(actions.GetAction("Interact"));
}

TEST(Input, KeyCodeNamesRoundTrip) {
  for (KeyCode k : AllKeyCodes()) EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << KeyCodeName(k);
  EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
}

TEST(Input, BadTouchIndexGivesDefaultTouch) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  // The id 7 differs from the 0 of a default touch, so the two lookups below can be told apart.
  InputState::Get().SetTouches({Touch{7, Vector2(10, 20), Vector2(0, 0), TouchPhase::Began}});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST(Input, ArrowsAndWasdAreTheHorizontalAndVerticalAxes) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal;
    float vertical;
  };
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow}, 0, -1},
      {{KeyCode::A, KeyCode::LeftArrow}, -1, 0},  // both of one side count once
      {{KeyCode::A, KeyCode::D}, 0, 0},           // opposite sides cancel
      {{KeyCode::UpArrow, KeyCode::RightArrow}, 1, 1},
      {{KeyCode::S, KeyCode::Q}, 0, -1},
  };
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  for (const Case& c : cases) {
    for (KeyCode k : c.held) InputState::Get().PressKey(k);
    world.Step();
    // The exact comparison holds because an axis reaches its full value in a single frame, without
    // smoothing.
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size() << " keys";
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.held.size() << " keys";
    // Each row must start with nothing held. If D stayed down from the second row, it would cancel
    // LeftArrow in the third and give 0 instead of -1.
    for (KeyCode k : c.held) InputState::Get().ReleaseKey(k);
    world.Step();
  }
}

TEST(Input, FingersBecomeTouchesWithPhasesAndSmallIds) {
  TouchTracker fingers;
  // Every call advances the tracker by one frame, so the order and number of calls matter.
  const auto phases = [&fingers] {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const Touch& t : fingers.NextFrame()) out.emplace_back(t.fingerId, t.phase);
    return out;
  };
  using P = std::vector<std::pair<int, TouchPhase>>;
  fingers.Down(9001, {10, 10});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Began}}));
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Stationary}}));
  fingers.Move(9001, {14, 13});
  fingers.Down(42, {100, 100});
  const std::vector<Touch> frame = fingers.NextFrame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame[0].phase, TouchPhase::Moved);
  // The delta is the new position less the last one: (14, 13) - (10, 10) = (4, 3).
  EXPECT_EQ(frame[0].deltaPosition, Vector2(4, 3));
  EXPECT_EQ(frame[1].fingerId, 1);
  EXPECT_EQ(frame[1].phase, TouchPhase::Began);
  fingers.Up(9001, {14, 13});
  EXPECT_EQ(phases(), (P{{0, TouchPhase::Ended}, {1, TouchPhase::Stationary}}));
  // The lifted finger's id is free again; a tap within one frame still begins and ends.
  fingers.Down(7, {5, 5});
  fingers.Up(7, {5, 5});
  // Touches keep their order of arrival, so the new finger comes second although it took the lower
  // id 0.
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}, {0, TouchPhase::Began}}));
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Stationary}, {0, TouchPhase::Ended}}));
  fingers.Move(7, {6, 6});  // a finger already gone is ignored
  fingers.CancelAll();
  EXPECT_EQ(phases(), (P{{1, TouchPhase::Canceled}}));
  EXPECT_TRUE(fingers.NextFrame().empty());
}
