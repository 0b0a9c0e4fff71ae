#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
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

  InputState::Get().PressKey(KeyCode::E);
  world.Step();
  EXPECT_FALSE(actions.GetActionDown("Interact"));
  InputState::Get().PressKey(KeyCode::F);
  world.Step();
  EXPECT_TRUE(actions.GetActionDown("Interact"));
  EXPECT_TRUE(actions.GetAction("Interact"));
  actions.set_isBlock(true);
  EXPECT_FALSE(actions.GetAction("Interact"));
}

TEST(Input, KeyCodeNamesRoundTrip) {
  for (KeyCode k : AllKeyCodes()) EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << KeyCodeName(k);
  EXPECT_EQ(KeyCodeFromName("NoSuchKey"), KeyCode::None);
}

TEST(Input, BadTouchIndexGivesDefaultTouch) {
  testing_support::TestWorld world;
  ContextScope scope(world.client(0));
  InputState::Get().SetTouches({Touch{7, Vector2(10, 20), Vector2(0, 0), TouchPhase::Began}});
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}
