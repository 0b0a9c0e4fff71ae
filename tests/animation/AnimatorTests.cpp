/*
 * Drives an animator through a one-client world stepped in 0.1 s frames and checks when states
 * change and when events fire. Controller() builds a small graph of Idle and Attack, and a
 * Listener on the same game object records what the events call. The last two tests need no world:
 * one samples curves between and outside their keys, the other reads a controller from JSON and
 * expects a DataError that names the bad field.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Listener : public Component {
 public:
  // Animation events name their target by text, so these strings must match the event names in
  // Controller().
  static void BindMethods(MethodTable& t) {
    t.Method("Hit", &Listener::Hit);
    t.Method("OnAnimationEnd", &Listener::OnAnimationEnd);
  }
  void Hit() { hits.push_back(Time::time()); }
  void OnAnimationEnd(std::string state) { ended.push_back(state); }
  std::vector<float> hits;
  std::vector<std::string> ended;
};

std::shared_ptr<AnimatorController> Controller() {
  auto c = std::make_shared<AnimatorController>();
  using T = AnimatorControllerParameterType;
  c->parameters = {{"Attack", T::Trigger}, {"Speed", T::Float}, {"IsCast", T::Bool}};
  // Attack carries events at 0.5 and 0.9; the second passes the state name as the argument that
  // OnAnimationEnd stores.
  c->states = {{"Idle", 0, 1.0f, true, 1, {}},
               {"Attack", 0, 1.0f, false, 1, {{0.5f, "Hit", {}}, {0.9f, "OnAnimationEnd", Value("Attack")}}}};
  // Attack starts on its trigger without waiting for an exit time. The way back has no condition
  // and is taken at exit time 1, after both events.
  c->transitions = {{"", "Attack", {{"Attack", AnimatorController::ConditionMode::If, 0}}, false, 1},
                    {"Attack", "Idle", {}, true, 1.0f}};
  return c;
}

}  // namespace

TEST(Animator, TriggerStartsStateAndEventsFireAtTheirTimes) {
  testing_support::TestWorld world(1, 0.1f);
  ContextScope scope(world.client(0));
  auto& go = GameObject::Create("hero");
  auto& listener = go.AddComponent<Listener>();
  auto& animator = go.AddComponent<Animator>();
  animator.set_runtimeAnimatorController(Controller());
  world.Step();
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  animator.SetTrigger("Attack");
  const float startedAt = static_cast<float>(world.client(0).time().time);
  world.RunFor(0.45);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  EXPECT_TRUE(listener.hits.empty());
  // The run is now 0.65 s past the trigger, beyond the event at 0.5. Events are seen at frame
  // ends, so the tolerance below allows about one 0.1 s frame.
  world.RunFor(0.2);
  ASSERT_EQ(listener.hits.size(), 1u);
  EXPECT_NEAR(listener.hits[0] - startedAt, 0.6f, 0.11f);
  // 1.25 s in all is past the end event and the exit time, so Attack has gone back to Idle
  // unasked.
  world.RunFor(0.6);
  EXPECT_EQ(listener.ended, std::vector<std::string>{"Attack"});
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(animator.GetBool("Attack"));  // the trigger was consumed
}

TEST(Animator, DisabledAnimatorHoldsAndPlayRestarts) {
  testing_support::TestWorld world(1, 0.1f);
  ContextScope scope(world.client(0));
  auto& go = GameObject::Create("door");
  auto& listener = go.AddComponent<Listener>();
  auto& animator = go.AddComponent<Animator>();
  animator.set_runtimeAnimatorController(Controller());
  animator.Play("Attack", 0, 0.0f);
  // Attack has been chosen but must not advance while disabled: a whole second would otherwise
  // pass the event at 0.5.
  animator.set_enabled(false);
  world.RunFor(1.0);
  EXPECT_TRUE(listener.hits.empty());
  animator.set_enabled(true);
  // At double speed 0.35 s covers about 0.7 of the state, past Hit at 0.5 and short of the exit at
  // 1, so Attack is still current below.
  animator.set_speed(2);
  world.RunFor(0.35);
  EXPECT_EQ(listener.hits.size(), 1u);
  animator.Play("NoSuchState");  // logged, nothing changes
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
}

TEST(AnimationCurve, EvaluatesBetweenAndBeyondKeys) {
  const auto linear = AnimationCurve::Linear(0, 0, 1, 10);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(linear.Evaluate(2), 10);
  const auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
  // The ease starts flatter than the straight line between the same keys, which would give 0.1
  // here.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimatorControllerData, ReadsAGraphAndNamesTheFieldOfABadOne) {
  const Json good = Json::parse(R"({"parameters": [{"name": "Speed", "type": "Float", "default": 1.5}],
    "states": [{"name": "Stand", "loop": true}, {"name": "Run", "length": 0.8}],
    "transitions": [{"from": "Stand", "to": "Run", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2}]},
                    {"from": "Run", "to": "Stand", "exitTime": 1}]})");
  const AnimatorController c = DataReader(good, "good.json").As<AnimatorController>();
  ASSERT_EQ(c.parameters.size(), 1u);
  EXPECT_EQ(c.parameters[0].type, AnimatorControllerParameterType::Float);
  EXPECT_FLOAT_EQ(c.parameters[0].defaultFloat, 1.5f);
  ASSERT_EQ(c.transitions.size(), 2u);
  EXPECT_EQ(c.transitions[0].conditions[0].mode, AnimatorController::ConditionMode::Greater);
  // An exit time applies when the JSON names one: the first transition omits it, the second gives
  // 1.
  EXPECT_FALSE(c.transitions[0].hasExitTime);
  EXPECT_TRUE(c.transitions[1].hasExitTime);

  struct Bad {
    const char* json;
    const char* field;
  };
  // One case has an unknown parameter type, the other a transition to a state that is not
  // declared.
  for (const Bad& bad : {Bad{R"({"parameters": [{"name": "Speed", "type": "Double"}]})", "type"},
                         Bad{R"({"states": [{"name": "Stand"}], "transitions": [{"to": "Fly"}]})", "transitions"}}) {
    try {
      DataReader(Json::parse(bad.json), "bad.json").As<AnimatorController>();
      ADD_FAILURE() << bad.json << " was read";
    } catch (const DataError& e) {
      EXPECT_NE(e.field().find(bad.field), std::string::npos) << e.what();
    }
  }
}
