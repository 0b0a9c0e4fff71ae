/*
 * Starts coroutines on a Host component, steps the context's clock by fixed amounts and reads back
 * what the routines logged in Host::seen. A routine runs at once up to its first wait, and later
 * steps resume it when that wait is over. The tests cover each kind of wait, nesting, and the ways
 * a routine ends: by finishing, being stopped, throwing, or losing its object. Expected frame
 * numbers depend on the exact count of steps, so adding a Step or changing a delta changes them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The routines append to seen in the order they resume, so one vector comparison checks both what
// ran and when.
class Host : public Component {
 public:
  std::vector<std::string> seen;
  bool flag = false;

  Routine WaitAndNote(float seconds) {
    co_await WaitForSeconds{seconds};
    seen.push_back("waited at " + std::to_string(Time::frameCount()));
  }
  Routine WaitRealtimeAndNote(float seconds) {
    co_await WaitForSecondsRealtime{seconds};
    seen.push_back("real");
  }
  Routine Frames() {
    seen.push_back("f" + std::to_string(Time::frameCount()));
    co_await NextFrame{};
    seen.push_back("f" + std::to_string(Time::frameCount()));
    co_await WaitFrames{3};
    seen.push_back("f" + std::to_string(Time::frameCount()));
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    seen.push_back("until");
    co_await WaitWhile{[this] { return flag; }};
    seen.push_back("while");
  }
  Routine Inner() {
    seen.push_back("inner start");
    co_await NextFrame{};
    seen.push_back("inner end");
  }
  Routine Outer() {
    co_await Inner();
    seen.push_back("outer after inner");
  }
  Routine Forever() {
    // The loop never ends, so this local is destroyed only when the suspended coroutine frame is.
    // Its destructor entry in seen is the proof that stopping a routine releases the locals it
    // held.
    struct Sentinel {
      std::vector<std::string>* out;
      ~Sentinel() { out->push_back("frame destroyed"); }
    } sentinel{&seen};
    while (true) co_await NextFrame{};
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }
  Routine AwaitsOther(Coroutine other) {
    co_await other;
    seen.push_back("other ended");
  }
  // A condition that owns heap state, named before the wait as routines in the game write it.
  Routine UntilShared(std::shared_ptr<bool> done) {
    // The lambda copies the shared_ptr, and finished is itself a local of the coroutine frame, so
    // the flag stays alive across the suspension even if the caller drops its own pointer.
    const std::function<bool()> finished = [done] { return *done; };
    co_await WaitUntil{finished};
    seen.push_back("shared done");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    seen.push_back("end of frame");
  }
  // Adds a second entry if an end-of-frame wait was resumed before LateUpdate. It would also fire
  // in the following frame, so the test that relies on it takes just one step after starting the
  // routine.
  void LateUpdate() override {
    if (!seen.empty() && seen.back() == "end of frame") seen.push_back("late update after?");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  // Declaration order matters: the world supplies ctx, and scope must be open before
  // GameObject::Create, which takes no context argument. Destruction runs in reverse, so the scope
  // closes before the world goes.
  testing_support::TestWorld world{1};
  Context& ctx = world.client(0);
  ContextScope scope{ctx};
  Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsFollowScaledTime) {
  Time::set_timeScale(0.5f);
  host.StartCoroutine(host.WaitAndNote(1.0f));
  // 19 steps of 0.1 s at half speed make 0.95 s, just short of the wait. Step 20 reaches 1.0 s,
  // hence "waited at 20", although the second RunFor goes on for another step.
  ctx.RunFor(1.9, 0.1f);  // 0.95 s of game time
  EXPECT_TRUE(host.seen.empty());
  ctx.RunFor(0.2, 0.1f);
  ASSERT_EQ(host.seen.size(), 1u);
  EXPECT_EQ(host.seen[0], "waited at 20");
}

TEST_F(RoutineTest, ZeroTimeScaleFreezesGameTimeButNotRealTime) {
  Time::set_timeScale(0.0f);
  host.StartCoroutine(host.WaitAndNote(0.5f));
  host.StartCoroutine(host.WaitRealtimeAndNote(0.5f));
  ctx.RunFor(1.0, 0.1f);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"real"}));
}

TEST_F(RoutineTest, FrameWaits) {
  // Starting in frame 1 logs f1 at once, NextFrame resumes in 2, and WaitFrames{3} in 2 + 3 = 5.
  ctx.Step(0.016f);  // frame 1
  host.StartCoroutine(host.Frames());
  ctx.RunFor(0.016 * 5, 0.016f);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"f1", "f2", "f5"}));
}

TEST_F(RoutineTest, ConditionsCheckedEachFrame) {
  host.StartCoroutine(host.Until());
  ctx.RunFor(0.1);
  EXPECT_TRUE(host.seen.empty());
  host.flag = true;
  ctx.Step(0.016f);
  // Only "until" appears: the WaitWhile that follows finds flag still true and stays suspended
  // until a step after it is cleared.
  EXPECT_EQ(host.seen, (std::vector<std::string>{"until"}));
  host.flag = false;
  ctx.Step(0.016f);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"until", "while"}));
}

TEST_F(RoutineTest, ConditionOwningHeapStateSurvivesTheWait) {
  auto done = std::make_shared<bool>(false);
  host.StartCoroutine(host.UntilShared(done));
  ctx.RunFor(0.05);
  *done = true;
  ctx.RunFor(0.05);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"shared done"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideItsCaller) {
  host.StartCoroutine(host.Outer());
  EXPECT_EQ(host.seen, (std::vector<std::string>{"inner start"}));
  ctx.Step(0.016f);
  // A single step ends both routines: the caller resumes in the same frame its inner routine
  // finishes, without waiting one more.
  EXPECT_EQ(host.seen, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
  EXPECT_EQ(ctx.routines().count(), 0u);
}

TEST_F(RoutineTest, StopByHandleDestroysTheFrame) {
  Coroutine c = host.StartCoroutine(host.Forever());
  ctx.RunFor(0.1);
  EXPECT_TRUE(ctx.routines().IsRunning(c));
  // No step follows the stop, so the frame must be destroyed inside StopCoroutine itself.
  host.StopCoroutine(c);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"frame destroyed"}));
  EXPECT_FALSE(ctx.routines().IsRunning(c));
}

TEST_F(RoutineTest, RoutineEndsWithItsObjectsDeactivationOrDestruction) {
  host.StartCoroutine(host.Forever());
  host.gameObject().SetActive(false);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"frame destroyed"}));
  host.gameObject().SetActive(true);
  ctx.Step(0.016f);
  EXPECT_EQ(ctx.routines().count(), 0u) << "a routine does not come back with its object";

  host.seen.clear();
  host.StartCoroutine(host.Forever());
  // After the destroy only the scheduler is queried, because host may refer to a component that no
  // longer exists.
  Destroy(host.gameObject());
  ctx.Step(0.016f);
  EXPECT_EQ(ctx.routines().count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  host.StartCoroutine(host.WaitAndNote(0.05f));
  // Disabling the component differs from deactivating its object, which ends the routines.
  host.set_enabled(false);
  ctx.RunFor(0.1);
  EXPECT_EQ(host.seen.size(), 1u);
}

TEST_F(RoutineTest, InactiveObjectStartsNothing) {
  host.gameObject().SetActive(false);
  EXPECT_FALSE(host.StartCoroutine(host.Forever()));
  EXPECT_EQ(ctx.routines().count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  // The throwing routine resumes first and fails in the first step; the other must still reach its
  // note, and a count of 0 shows the failed one was removed too.
  host.StartCoroutine(host.Throws());
  host.StartCoroutine(host.WaitAndNote(0.05f));
  ctx.RunFor(0.1);
  EXPECT_EQ(host.seen.size(), 1u);
  EXPECT_EQ(ctx.routines().count(), 0u);
}

TEST_F(RoutineTest, AwaitingAStartedRoutine) {
  Coroutine waited = host.StartCoroutine(host.WaitAndNote(0.1f));
  host.StartCoroutine(host.AwaitsOther(waited));
  ctx.RunFor(0.2);
  ASSERT_EQ(host.seen.size(), 2u);
  EXPECT_EQ(host.seen[1], "other ended");
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  ctx.Step(0.016f);
  host.StartCoroutine(host.EndOfFrame());
  ctx.Step(0.016f);
  EXPECT_EQ(host.seen, (std::vector<std::string>{"end of frame"}));
}

}  // namespace
