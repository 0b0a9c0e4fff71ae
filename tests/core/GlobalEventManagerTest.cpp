/*
 * Checks the event bus: one event object per class and client context, subscriptions told apart by
 * target and handler, and what happens when a handler changes or re-enters a running publication.
 * Listeners append "name:value" lines to a vector of the test fixture, and the tests compare these
 * lines in order. The fixture gives each test its own current context, and with it a bus that
 * starts without subscribers. The WalkRules cases publish twice, so the second round shows which
 * effects of the first one last.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/GlobalEventManager.h"

namespace {

struct TestSignal final : core::GlobalEvent<> {};
struct TestInt final : core::GlobalEvent<int> {};
// Carries the same payload as TestInt, so only the class can tell the two events apart. The
// SameName pair below goes further and differs in namespace alone.
struct OtherInt final : core::GlobalEvent<int> {};
struct Hit {
  int val;
};
// The payload is a pointer, so the handlers all work on the publisher's own object.
struct TestHit final : core::GlobalEvent<Hit*> {};
namespace first { struct SameName final : core::GlobalEvent<int> {}; }
namespace second { struct SameName final : core::GlobalEvent<int> {}; }

// A lambda used as a plain function pointer cannot capture, so the free-function test reaches its
// vector through this global, which it sets before publishing.
std::vector<std::string>* gCalls = nullptr;

// A subscriber that records its calls and can act on the bus from inside a handler.
struct Listener {
  Listener(std::string n, std::vector<std::string>& out) : name(std::move(n)), calls(out) {}
  std::string name;
  // Held by reference, so listeners write into one common list and the vector must outlive them.
  std::vector<std::string>& calls;
  std::function<void(int)> onCall;  // runs inside the handler
  void OnEvent(int value) {
    // Written before onCall runs, so lines from a nested publication come after the line of the
    // handler that caused it.
    calls.push_back(name + ":" + std::to_string(value));
    if (onCall) onCall(value);
  }
  // Records which override ran instead of the value.
  virtual void OnVirtual(int) { calls.push_back(name + ":base"); }
  virtual ~Listener() = default;
};
struct DerivedListener : Listener {
  using Listener::Listener;
  void OnVirtual(int) override { calls.push_back(name + ":derived"); }
};

// Looks the event up afresh on each call and so follows whichever context is current.
TestInt& Event() { return core::GlobalEventManager::Get().GetEvent<TestInt>(); }

// The members are public because the WalkCase actions use them from outside the class. Their order
// matters: the context precedes its scope, and the vector precedes the listeners that refer to it.
class GlobalEventManagerTest : public ::testing::Test {
 public:
  engine::Context context;
  engine::ContextScope scope{context};
  std::vector<std::string> calls;
  Listener a{"a", calls};
  Listener b{"b", calls};
  Listener c{"c", calls};
  Listener x{"x", calls};
};

TEST_F(GlobalEventManagerTest, OneInstancePerClassAndPerClient) {
  auto& bus = core::GlobalEventManager::Get();
  EXPECT_EQ(&bus.GetEvent<TestInt>(), &bus.GetEvent<TestInt>());
  // The two classes are unrelated, so their addresses can only be compared as void pointers.
  EXPECT_NE(static_cast<void*>(&bus.GetEvent<TestInt>()), static_cast<void*>(&bus.GetEvent<OtherInt>()));
  EXPECT_NE(static_cast<void*>(&bus.GetEvent<first::SameName>()),
            static_cast<void*>(&bus.GetEvent<second::SameName>()));

  // The only subscription is on first::SameName, so a line in calls after the two publications
  // would mean that events were mixed up.
  bus.GetEvent<first::SameName>().Subscribe(&a, &Listener::OnEvent);
  bus.GetEvent<second::SameName>().Publish(1);
  bus.GetEvent<OtherInt>().Publish(2);
  EXPECT_TRUE(calls.empty());

  engine::Context other;
  // Makes the other context current until the end of the test, while bus still refers to the first
  // one.
  engine::ContextScope otherScope(other);
  EXPECT_NE(&core::GlobalEventManager::Get(), &bus);
}

TEST_F(GlobalEventManagerTest, UnsubscribeFirstCreatesTheEventAndPublishFindsNothing) {
  // Removing from an event that has no entries must pass quietly and leave the count at zero.
  Event().Unsubscribe(&a, &Listener::OnEvent);
  Event().Publish(1);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Event().subscriberCount(), 0u);
}

TEST_F(GlobalEventManagerTest, IdentityIsTargetAndMember) {
  Event().Subscribe(&a, &Listener::OnEvent);
  // Equal subscriptions are not merged: two entries stand, and one publication calls the handler
  // twice.
  Event().Subscribe(&a, &Listener::OnEvent);
  Event().Publish(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:1"}));

  // Neither this removal nor the next matches an entry. Only the third does, and it takes one of
  // the two, so a is called once for 2.
  Event().Unsubscribe(&b, &Listener::OnEvent);     // another object of the class
  Event().Unsubscribe(&a, &Listener::OnVirtual);  // another member of the object
  Event().Unsubscribe(&a, &Listener::OnEvent);    // removes one of the two
  calls.clear();
  Event().Publish(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
}

TEST_F(GlobalEventManagerTest, VirtualMemberCallsTheOverride) {
  DerivedListener d{"d", calls};
  Event().Subscribe(&d, &Listener::OnVirtual);
  Event().Publish(0);
  // Subscribed through a DerivedListener pointer and removed through a Listener pointer: both must
  // count as the same target, or the second publication would add a line.
  Event().Unsubscribe(static_cast<Listener*>(&d), &Listener::OnVirtual);
  Event().Publish(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"d:derived"}));
}

TEST_F(GlobalEventManagerTest, SignalsFreeFunctionsAndCallables) {
  auto& signal = core::GlobalEventManager::Get().GetEvent<TestSignal>();
  int count = 0;
  gCalls = &calls;
  static void (*const freeFn)() = [] { gCalls->push_back("free"); };
  // The address of count serves as the handler's target, and the callable carries its own pointer
  // to do the work. The handler is kept in a variable so that the same one can be removed later.
  const auto lambda = core::EventHandler<core::Untyped>::Bind(&count, [p = &count] { ++*p; });
  signal.Subscribe(core::EventHandler<core::Untyped>::Bind(freeFn));
  signal.Subscribe(lambda);
  signal.Publish();
  signal.Unsubscribe(lambda);
  // A handler bound anew from the same function must equal the subscribed one, since nothing else
  // identifies it here.
  signal.Unsubscribe(core::EventHandler<core::Untyped>::Bind(freeFn));
  signal.Publish();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"free"}));
}

// Each case: what a's handler does during the first publication, and the calls of two publications.
struct WalkCase {
  const char* name;
  std::function<void(GlobalEventManagerTest&, int)> action;
  std::vector<std::string> expected;
};

// GlobalEventManagerTest already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class WalkRules : public GlobalEventManagerTest, public ::testing::WithParamInterface<int> {};

const std::vector<WalkCase>& WalkCases() {
  static const std::vector<WalkCase> cases = {
      {"unsubscribes itself: called once",
       [](GlobalEventManagerTest& t, int) { Event().Unsubscribe(&t.a, &Listener::OnEvent); },
       {"a:1", "b:1", "c:1", "b:2", "c:2"}},
      {"unsubscribes a later handler: that one is skipped",
       [](GlobalEventManagerTest& t, int) { Event().Unsubscribe(&t.b, &Listener::OnEvent); },
       {"a:1", "c:1", "a:2", "c:2"}},
      {"subscribes a new handler: called from the next publication",
       [](GlobalEventManagerTest& t, int) { Event().Subscribe(&t.x, &Listener::OnEvent); },
       {"a:1", "b:1", "c:1", "a:2", "b:2", "c:2", "x:2"}},
      {"publishes again: the inner walk runs whole before b",
       [](GlobalEventManagerTest&, int v) {
         // The nested publication calls a again with 9; acting on 1 alone stops the nesting after
         // one level.
         if (v == 1) Event().Publish(9);
       },
       {"a:1", "a:9", "b:9", "c:9", "b:1", "c:1", "a:2", "b:2", "c:2"}},
  };
  return cases;
}

TEST_P(WalkRules, DuringAPublication) {
  const WalkCase& walk = WalkCases()[static_cast<std::size_t>(GetParam())];
  // The action runs only for value 1. When a removes itself, for example, the first round is still
  // a, b, c and the second is b, c.
  a.onCall = [&](int v) {
    if (v == 1) walk.action(*this, v);
  };
  for (Listener* l : {&a, &b, &c}) Event().Subscribe(l, &Listener::OnEvent);
  Event().Publish(1);
  Event().Publish(2);
  EXPECT_EQ(calls, walk.expected) << walk.name;
}

// The upper bound is excluded, so the indexes are 0 to 3, one for each row; a new row needs a
// higher bound to be run.
INSTANTIATE_TEST_SUITE_P(Bus, WalkRules, ::testing::Range(0, 4));

TEST_F(GlobalEventManagerTest, RemovingACalledEntryLeavesALaterEqualEntryItsCall) {
  bool removed = false;
  a.onCall = [&](int) {
    // The exchange returns the former flag, so only the first call of a removes an entry. From a,
    // b, a the called first entry goes, and the walk must still reach b and the last a, leaving
    // two subscribers.
    if (!std::exchange(removed, true)) Event().Unsubscribe(&a, &Listener::OnEvent);
  };
  Event().Subscribe(&a, &Listener::OnEvent);
  Event().Subscribe(&b, &Listener::OnEvent);
  Event().Subscribe(&a, &Listener::OnEvent);
  Event().Publish(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));
  EXPECT_EQ(Event().subscriberCount(), 2u);
}

TEST_F(GlobalEventManagerTest, AFailingHandlerEndsTheWalkAndReachesThePublisher) {
  b.onCall = [](int v) {
    if (v == 1) throw std::runtime_error("handler failed");
  };
  for (Listener* l : {&a, &b, &c}) Event().Subscribe(l, &Listener::OnEvent);
  // The exception passes through Publish, so c never receives 1. The second publication shows that
  // the broken-off walk leaves the event usable and its subscribers in place.
  EXPECT_THROW(Event().Publish(1), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
  calls.clear();
  Event().Publish(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2", "c:2"}));
}

TEST_F(GlobalEventManagerTest, HolderChangesAreSeenByLaterHandlers) {
  auto& event = core::GlobalEventManager::Get().GetEvent<TestHit>();
  struct Doubler {
    void On(Hit* args) { args->val *= 2; }
  } doubler;
  int seen = 0;
  // Order matters here: handlers run as subscribed, so 21 is doubled to 42 before the second one
  // reads it.
  event.Subscribe(&doubler, &Doubler::On);
  event.Subscribe(core::EventHandler<Hit*>::Bind(
      &seen, [p = &seen](Hit* args) { *p = args->val; }));
  Hit args{21};
  event.Publish(&args);
  EXPECT_EQ(seen, 42);
}

}  // namespace
