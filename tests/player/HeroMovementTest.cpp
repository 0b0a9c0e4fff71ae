/*
 * Steers a hero by simulated touches and checks how far and which way it goes, then tests the
 * on-screen joystick by itself. The hero tests use the two-client fixture: a touch moves client
 * 0's hero, time runs, and positions are read on the owner and, for the copy, on client 1. The
 * joystick tests need no hero; they build a one-client world, feed InputState directly and step
 * the world so that the panel reads it. Screen and world axes are opposed: a drag to the right
 * gives world -x.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "src/heroes/HeroesControl.h"
#include "src/player/hero/AnimatorIK.h"
#include "src/player/hero/PlayerAnimator.h"
#include "src/player/hero/PlayerController.h"
#include "src/run/LevelProgressSave.h"
#include "tests/support/PanelLayouts.h"
#include "tests/player/HeroFixture.h"
#include "tests/support/TestWorld.h"

namespace player_tests {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kSpeed = 6.0f;  // the hero template's speed

using HeroMovement = HeroFixture;

TEST_F(HeroMovement, AHeldTouchMovesTheOwnHeroAtFullSpeedAndTheCopyFollows) {
  const Vector3 start = Position(0);
  Touch({200, 300}, {260, 300});
  Wait(0.3);
  // Measuring starts after the run-up, so half a second at 6 units a second must give -3.0 within
  // 0.05.
  const float before = Position(0).x;
  Wait(0.5);
  // Screen right is world -x; full speed is reached within 0.3 s.
  EXPECT_NEAR(Position(0).x - before, -kSpeed * 0.5f, 0.05f);
  EXPECT_NEAR(Position(0).z, start.z, 1e-4f);
  EXPECT_NEAR(Position(0).y, start.y, 1e-4f);
  In(1, [&] {
    const auto* copy = Hero(1).GetComponent<player::PlayerController>();
    EXPECT_FALSE(copy->enabled()) << "a copy never runs the movement";
    EXPECT_EQ(copy->MoveDiretion(), Vector3(-1, 0, 0));
  });
  // The copy trails by the link and the sync interval only.
  EXPECT_NEAR(Position(1).x, Position(0).x, kSpeed * 0.3f);

  Lift();
  // One frame lets the release be read before the glide is measured.
  room.world.Step();
  const float released = Position(0).x;
  Wait(0.3 + 2 * room.world.frameDelta());
  const float stopped = Position(0).x;
  EXPECT_LT(stopped, released) << "the hero glides after the release";
  // Full speed held for 0.3 s would cover 1.8 units, so a glide that slows down stays below that.
  EXPECT_GT(stopped - released, -kSpeed * 0.3f);
  Wait(0.5);
  EXPECT_EQ(Position(0).x, stopped) << "the glide ends within 0.3 s";

  // Once the hero stands, the copy's position and head-look point converge on the owner's.
  Wait(5.0);
  EXPECT_NEAR(Position(1).x, Position(0).x, 1e-3f);
  const Vector3 ownLook = In(0, [&] { return Hero(0).GetComponent<player::PlayerController>()->LookPoint(); });
  const Vector3 copyLook = In(1, [&] {
    return Hero(1).transform().Find("MageModel")->gameObject().GetComponent<player::AnimatorIK>()->GetLookPoint();
  });
  EXPECT_FLOAT_EQ(ownLook.y, 2.0f);
  EXPECT_FLOAT_EQ(copyLook.y, 2.0f);
  // Five units at that distance are a heading error of about 0.3 degrees.
  EXPECT_NEAR(glm::distance(copyLook, ownLook), 0.0f, 5.0f) << "of a point 1000 units away";
  // With the point 1000 units out, x beyond -900 means a heading within about 26 degrees of -x.
  EXPECT_LT(ownLook.x, Position(0).x - 900.0f) << "the hero has turned to face -x";
}

TEST_F(HeroMovement, TouchesOnTheRightHalfOrInsideTheDeadZoneDoNotMove) {
  struct Case {
    Vector2 from, to;
    const char* what;
  };
  // The last drag is (30, 40), whose length is exactly 50, so the edge of the dead zone itself
  // counts as inside on a slant too.
  for (const Case& c : {Case{{900, 300}, {960, 300}, "right half"}, Case{{200, 300}, {250, 300}, "50 px"},
                        Case{{200, 300}, {230, 340}, "50 px diagonally"}}) {
    const Vector3 start = Position(0);
    Touch(c.from, c.to);
    Wait(0.5);
    EXPECT_EQ(Position(0), start) << c.what;
    Lift();
    Wait(0.1);
  }
  // 51 pixels is past the dead zone.
  const Vector3 start = Position(0);
  Touch({200, 300}, {251, 300});
  Wait(0.5);
  EXPECT_LT(Position(0).x, start.x - 1.0f);
}

TEST_F(HeroMovement, FiftyUnitsWalkedSaveThePositionOnce) {
  const Vector3 start = Position(0);
  Touch({200, 300}, {300, 300});
  Vector3 saved;
  // 49 units take a little over 8 s at full speed, well inside the 20 s limit; nothing may be
  // saved yet.
  room.RunUntil([&] { return start.x - Position(0).x >= 49.0f; }, 20);
  EXPECT_FALSE(In(0, [&] { return run::LevelProgressSave::LoadHeroPosition(saved); }));
  // Walking on to 60 gives a second save its chance, which would replace the first and push the
  // difference past 50.
  room.RunUntil([&] { return start.x - Position(0).x >= 60.0f; }, 5);
  ASSERT_TRUE(In(0, [&] { return run::LevelProgressSave::LoadHeroPosition(saved); }));
  // The 50 is crossed somewhere inside a step, so the saved distance may overshoot by 6 / 60 = 0.1
  // unit.
  EXPECT_NEAR(start.x - saved.x, 50.0f, kSpeed / 60.0f + 1e-3f) << "saved at 50 units and not since";
}

TEST_F(HeroMovement, ADisableAddressedToAnotherViewChangesNothing) {
  // The view id tells the hero whether the call is meant for it, so an id off by one must be
  // ignored.
  In(0, [&] { Hero(0).GetComponent<player::PlayerController>()->DisablePlayer(heroId + 1); });
  Touch({200, 300}, {300, 300});
  Wait(0.5);
  const Vector3 moving = Position(0);
  EXPECT_LT(moving.x, -1.0f);
  In(0, [&] { Hero(0).GetComponent<player::PlayerController>()->DisablePlayer(heroId); });
  Wait(0.3);
  const Vector3 disabled = Position(0);
  Wait(0.5);
  EXPECT_EQ(Position(0), disabled) << "a disabled hero neither moves nor glides on";
  // The finger was never lifted, so enabling alone sets the hero moving again.
  In(0, [&] { Hero(0).GetComponent<player::PlayerController>()->EnablePlayer(heroId); });
  Wait(0.5);
  EXPECT_LT(Position(0).x, disabled.x - 1.0f);
}

TEST_F(HeroMovement, MoveAnimSpeedsPlaybackUpAboveThree) {
  In(0, [&] {
    auto* animator = player::PlayerAnimator::GetPlayerAnimator(&Hero(0));
    ASSERT_NE(animator->animator(), nullptr) << "the model's animator arrived with the model";
    // 3.0 itself still plays at 1, so the speed-up starts above it, while the Speed parameter
    // takes the raw value in all three cases.
    for (auto [speed, playback] : {std::pair{2.9f, 1.0f}, std::pair{3.0f, 1.0f}, std::pair{8.0f, 1.2f}}) {
      animator->MoveAnim(speed, 0);
      EXPECT_FLOAT_EQ(animator->animator()->speed(), playback) << speed;
      EXPECT_FLOAT_EQ(animator->animator()->GetFloat("Speed"), speed);
    }
  });
}

// The joystick's base by mode, for a finger held beyond its rim.
class JoystickBase : public ::testing::TestWithParam<heroes::ControlType> {};

TEST_P(JoystickBase, FollowsTheFingerOnlyInTheFlexibleModes) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  // The mode is stored before the panel exists, so the panel can find it from its first frame.
  engine::DeviceSettings::SetInt("ControlType", static_cast<int>(GetParam()));
  auto& control = testing_support::InstantiatePanel<heroes::HeroesControl>("Joystick");
  world.Step();
  engine::Transform& base = control.transform().Find("Base")->gameObject().transform();
  const Vector3 rest = base.position();
  engine::InputState& input = engine::InputState::Get();
  input.SetTouches({{0, {400, 400}, {0, 0}, engine::TouchPhase::Began}});
  world.Step();
  const Vector3 touched = base.position();
  input.SetTouches({{0, {600, 400}, {200, 0}, engine::TouchPhase::Moved}});
  world.RunFor(0.5);
  control.GetLookDirection();
  const Vector3 dragged = base.position();
  const Vector3 direction = control.GetDirection();
  switch (GetParam()) {
    case heroes::ControlType::locked: {
      EXPECT_EQ(touched, rest);
      EXPECT_EQ(dragged, rest);
      // Past the rim the centre snaps back to the fixed base.
      const Vector2 d = Vector2(600, 400) - Vector2(rest);
      // Both axes are negated on the way to the world, screen x to -x and screen y to -z, and the
      // result has length 1.
      EXPECT_NEAR(glm::distance(direction, Vector3(-d.x, 0, -d.y) / glm::length(d)), 0.0f, 1e-5f);
      break;
    }
    case heroes::ControlType::flexible:
      // The finger is (200, 0) from a base placed at (400, 400), which normalises to (-1, 0, 0).
      EXPECT_EQ(direction, Vector3(-1, 0, 0));
      EXPECT_EQ(touched, Vector3(400, 400, 0));
      EXPECT_EQ(dragged, touched);
      break;
    case heroes::ControlType::fullyFlexible:
      // The base creeps along the finger's own line, so the direction stays exactly -x.
      EXPECT_EQ(direction, Vector3(-1, 0, 0));
      EXPECT_EQ(touched, Vector3(400, 400, 0));
      EXPECT_GT(dragged.x, touched.x + 50.0f) << "the base creeps after the finger";
      EXPECT_LT(dragged.x, 600.0f);
      break;
  }
  // Released, the look direction keeps the last one.
  input.SetTouches({});
  world.Step();
  EXPECT_EQ(control.GetDirection(), Vector3(0));
  EXPECT_EQ(control.GetLookDirection(), direction);
}

INSTANTIATE_TEST_SUITE_P(Modes, JoystickBase,
                         ::testing::Values(heroes::ControlType::fullyFlexible, heroes::ControlType::locked,
                                           heroes::ControlType::flexible));

// A desktop player steers with the held mouse; a press on a HUD button is the button's.
TEST(JoystickMouse, APressAButtonTakesNeitherMovesTheBaseNorSteers) {
  testing_support::TestWorld world(1);
  engine::ContextScope scope(world.client(0));
  auto& control = testing_support::InstantiatePanel<heroes::HeroesControl>("Joystick");
  engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
  canvas.AddComponent<engine::Canvas>();
  // Bottom right, where the HUD's buttons are.
  engine::UiBuilder("Button", &canvas.transform())
      .Anchor({{1, 0}, {1, 0}, {0.5f, 0.5f}})
      .Size({100, 100})
      .At({-100, 100})
      .Image("", engine::Color(1, 1, 1, 1))
      .Button();
  world.Step();
  engine::Transform& base = control.transform().Find("Base")->gameObject().transform();
  const Vector3 rest = base.position();
  // The button's centre: anchored to the bottom right corner, 100 px in and 100 px up.
  const Vector2 onButton(static_cast<float>(engine::Screen::width()) - 100, 100);
  engine::InputState& input = engine::InputState::Get();
  // Leaves the mouse button held, so the caller releases it before the next press. The step
  // between the two positions lets the control see the press at the first one; without it the drag
  // would look like a press at its end.
  const auto press = [&](Vector2 at, Vector2 to) {
    input.SetMousePosition(at);
    input.PressKey(engine::KeyCode::Mouse0);
    world.Step();
    input.SetMousePosition(to);
    world.RunFor(0.2);
  };
  // The drag ends 150 px outside the button, so what counts is where the press began.
  press(onButton, onButton + Vector2(-200, 0));
  EXPECT_EQ(base.position(), rest);
  EXPECT_EQ(control.GetDirection(), Vector3(0));
  EXPECT_FALSE(control.IsPressed());
  input.ReleaseKey(engine::KeyCode::Mouse0);
  world.Step();

  // Anywhere else the press places the base and steers, as before.
  press({400, 400}, {600, 400});
  EXPECT_EQ(control.GetDirection(), Vector3(-1, 0, 0));
  EXPECT_TRUE(control.IsPressed());
  EXPECT_NE(base.position(), rest);
}

}  // namespace
}  // namespace player_tests
