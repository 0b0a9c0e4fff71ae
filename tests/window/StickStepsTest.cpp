#include <gtest/gtest.h>

#include <vector>

#include "engine/input/StickSteps.h"

using engine::GamepadAxis;
using engine::StickSteps;
using engine::Vector2;

TEST(StickStepsTest, OneStepPerPushPastHalfWayAndAnotherOnlyAfterComingBack) {
  struct Move {
    GamepadAxis axis;
    float value;
    Vector2 step;
  };
  const std::vector<Move> moves = {
      {GamepadAxis::LeftX, 0.4f, {0, 0}},    // not far enough
      {GamepadAxis::LeftX, 0.8f, {1, 0}},    // pushed right
      {GamepadAxis::LeftX, 1.0f, {0, 0}},    // held: no repeat
      {GamepadAxis::LeftX, 0.4f, {0, 0}},    // eased but not back
      {GamepadAxis::LeftX, 0.9f, {0, 0}},    // so no second step
      {GamepadAxis::LeftX, 0.1f, {0, 0}},    // back near the centre
      {GamepadAxis::LeftX, 0.7f, {1, 0}},    // a second push
      {GamepadAxis::LeftX, -0.9f, {-1, 0}},  // flicked across to the left
      {GamepadAxis::LeftY, 0.9f, {0, 1}},    // the other axis steps on its own
      {GamepadAxis::LeftY, -0.9f, {0, -1}},
      {GamepadAxis::RightX, 1.0f, {0, 0}},   // the right stick does not navigate
  };
  StickSteps stick;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Vector2 step = stick.Step(moves[i].axis, moves[i].value);
    EXPECT_EQ(step, moves[i].step) << "move " << i;
  }
}
