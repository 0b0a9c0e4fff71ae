/*
 * Drives an Animator on a UI panel through a small state machine and checks which state it is in
 * after each command. WindowController builds the states and transitions, and the test steps time
 * with RunFor so that parameters set beforehand take effect. It covers a bool that selects a
 * state, a trigger that leaves it, and Play, which jumps directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// A window's animator as panels use it: "isShow" opens and closes it, "Select" pulses it, "Change"
// is played from its start.
std::shared_ptr<AnimatorController> WindowController() {
  using Mode = AnimatorController::ConditionMode;
  auto c = std::make_shared<AnimatorController>();
  c->parameters = {{"isShow", AnimatorControllerParameterType::Bool},
                   {"Select", AnimatorControllerParameterType::Trigger}};
  // Hidden is added first and is the state the test finds before any parameter is set. The two
  // resting states loop; the two short effects do not.
  for (auto [name, length, loop] : {std::tuple{"Hidden", 1.0f, true}, std::tuple{"Shown", 0.4f, true},
                                     std::tuple{"Selected", 0.25f, false}, std::tuple{"Change", 0.5f, false}}) {
    AnimatorController::State state;
    state.name = name;
    state.length = length;
    state.loop = loop;
    c->states.push_back(state);
  }
  // The transition to Selected has an empty source, so it is not bound to one named state; the
  // test takes it from Shown.
  c->transitions = {{"Hidden", "Shown", {{"isShow", Mode::If}}},
                    {"Shown", "Hidden", {{"isShow", Mode::IfNot}}},
                    {"", "Selected", {{"Select", Mode::If}}}};
  return c;
}

TEST(UiAnimator, PanelAnimatorTakesBoolsTriggersAndPlaysFromTheStart) {
  Context context;
  ContextScope scope(context);
  GameObject& canvas = GameObject::Create<RectTransform>("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& panel = GameObject::Create<RectTransform>("Panel", &canvas.transform());
  panel.AddComponent<CanvasGroup>();
  auto& animator = panel.AddComponent<Animator>();
  animator.set_runtimeAnimatorController(WindowController());

  // The controller starts and transitions are taken as time passes, so each parameter change is
  // followed by a short run before the state is read.
  context.RunFor(0.1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Hidden"));
  animator.SetBool("isShow", true);
  context.RunFor(0.1);
  const AnimatorStateInfo shown = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(shown.IsName("Shown"));
  EXPECT_FLOAT_EQ(shown.length, 0.4f);  // what a hide routine waits for

  animator.SetTrigger("Select");
  // Well below the 0.25 that Selected lasts, so the state cannot have run out before the check.
  context.RunFor(0.05);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Selected"));

  animator.Play("Change", 0, 0);
  context.RunFor(0.2);
  animator.Play("Change", 0, 0);  // again from its start, not from where it was
  const AnimatorStateInfo change = animator.GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(change.IsName("Change"));
  // After 0.2 of 0.5 seconds the first play stood near 0.4. No time passes between the second Play
  // and this reading, so a value near zero means a true restart.
  EXPECT_LT(change.normalizedTime, 0.05f);
  EXPECT_FLOAT_EQ(change.length, 0.5f);
}

}  // namespace
