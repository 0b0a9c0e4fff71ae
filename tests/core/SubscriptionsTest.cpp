/*
 * Tests how Subscriptions ties event handlers to the lifetime of their owner. Handlers are added
 * to the event bus of the current context, and they leave it when the Subscriptions object is
 * cleared or destroyed. The tests publish events and compare what was heard with the subscriber
 * count of the bus. They cover components that are destroyed or disabled, changes made while an
 * event is being delivered, several contexts, and entries that outlive their bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "src/core/events/GlobalEvent.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"

namespace {

struct Ping final : core::GlobalEvent<int> {};
struct Pong final : core::GlobalEvent<> {};

// Looks the event up on each call, so the answer belongs to whichever context is current at that
// moment.
Ping& PingEvent() { return core::GlobalEventManager::Get().GetEvent<Ping>(); }

// Hears Ping and Pong for its whole life.
class LifeHearer : public engine::Component {
 public:
  // Nothing here unsubscribes by hand; the entries go when subs_ is destroyed with the component.
  void Awake() override {
    subs_.Add<Ping>(this, &LifeHearer::OnPing);
    subs_.Add<Pong>(this, &LifeHearer::OnPong);
  }
  void OnPing(const int& value) { heard.push_back(value); }
  void OnPong() { ++pongs; }
  std::vector<int> heard;
  int pongs = 0;

 private:
  core::Subscriptions subs_;
};

// Hears Ping only while enabled.
class EnabledHearer : public engine::Component {
 public:
  void OnEnable() override { subs_.Add<Ping>(this, &EnabledHearer::OnPing); }
  // Pairs with OnEnable. Without it, a disabled component would go on hearing, and each enabling
  // would add one more entry.
  void OnDisable() override { subs_.Clear(); }
  void OnPing(const int& value) { heard.push_back(value); }
  std::vector<int> heard;

 private:
  core::Subscriptions subs_;
};

// A plain subscriber whose handler can act on the bus while a publication walks it.
struct Recorder {
  Recorder(std::string n, std::vector<std::string>& out) : name(std::move(n)), calls(out) {}
  void OnPing(const int& value) {
    calls.push_back(name + ":" + std::to_string(value));
    if (onCall) onCall();
  }
  std::string name;
  // A reference, so several recorders write to one list and their relative order shows. The list
  // has to outlive them.
  std::vector<std::string>& calls;
  std::function<void()> onCall;
  // Declared last and so destroyed first, which removes the handler while the other members still
  // exist.
  core::Subscriptions subs;
};

class SubscriptionsTest : public ::testing::Test {
 protected:
  engine::Context context_;
  engine::ContextScope scope_{context_};
};

TEST_F(SubscriptionsTest, ADestroyedComponentHearsNothingAndLeavesNoEntry) {
  engine::GameObject& go = engine::GameObject::Create("hearer");
  LifeHearer& hearer = go.AddComponent<LifeHearer>();
  PingEvent().Publish(1);
  core::GlobalEventManager::Get().GetEvent<Pong>().Publish();
  EXPECT_EQ(hearer.heard, std::vector<int>{1});
  EXPECT_EQ(hearer.pongs, 1);

  context_.world().DestroyImmediate(go);
  // The hearer reference is no longer valid after the destruction, so the checks look at the bus
  // instead.
  EXPECT_EQ(PingEvent().subscriberCount(), 0u);
  EXPECT_EQ(core::GlobalEventManager::Get().GetEvent<Pong>().subscriberCount(), 0u);
  PingEvent().Publish(2);  // under the sanitizers, a dangling handler fails here
}

TEST_F(SubscriptionsTest, ClearOnDisableStopsAndAddOnEnableResumesOnce) {
  engine::GameObject& go = engine::GameObject::Create("hearer");
  EnabledHearer& hearer = go.AddComponent<EnabledHearer>();
  PingEvent().Publish(1);
  go.SetActive(false);
  PingEvent().Publish(2);
  go.SetActive(true);
  // A second round of disabling and enabling; a leftover entry would make the count 2 and record
  // the 3 twice.
  go.SetActive(false);
  go.SetActive(true);
  PingEvent().Publish(3);
  EXPECT_EQ(hearer.heard, (std::vector<int>{1, 3}));
  EXPECT_EQ(PingEvent().subscriberCount(), 1u);
}

TEST_F(SubscriptionsTest, RemovalAndAdditionDuringAWalkFollowTheBusRules) {
  std::vector<std::string> calls;
  Recorder first("first", calls);
  Recorder second("second", calls);
  Recorder late("late", calls);
  first.subs.Add<Ping>(&first, &Recorder::OnPing);
  second.subs.Add<Ping>(&second, &Recorder::OnPing);
  // The first handler drops the second and brings in a late one within the same walk.
  bool once = true;
  first.onCall = [&] {
    // The exchange returns the old value and leaves false, so the changes happen only in the first
    // publication. Otherwise the second one would add the late handler again.
    if (!std::exchange(once, false)) return;
    second.subs.Clear();
    late.subs.Add<Ping>(&late, &Recorder::OnPing);
  };
  PingEvent().Publish(1);
  // A handler removed before its turn is skipped, and one added during the walk waits for the next
  // publication.
  EXPECT_EQ(calls, std::vector<std::string>{"first:1"});

  PingEvent().Publish(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "first:2", "late:2"}));
}

TEST_F(SubscriptionsTest, EachEntryLeavesTheBusItJoinedWhateverContextIsCurrent) {
  std::vector<std::string> calls;
  Recorder here("here", calls);
  // Held by pointer so that the test decides when it is destroyed and which context is current
  // then.
  auto there = std::make_unique<Recorder>("there", calls);
  here.subs.Add<Ping>(&here, &Recorder::OnPing);
  engine::Context other;
  {
    engine::ContextScope otherScope(other);
    there->subs.Add<Ping>(there.get(), &Recorder::OnPing);
  }
  there.reset();  // this context is current
  // The entry made in the other context must leave that bus and not this one, so the count here
  // stays at 1, while the other bus is checked to be empty below.
  EXPECT_EQ(PingEvent().subscriberCount(), 1u);
  engine::ContextScope otherScope(other);
  EXPECT_EQ(PingEvent().subscriberCount(), 0u);
}

// A context static made before the bus is destroyed after it, with its entries still held.
struct EarlyStatic {
  void OnPing(const int&) {}
  core::Subscriptions subs;
};

TEST(SubscriptionsTeardown, EntriesOutlivingTheirBusAreDroppedSafely) {
  auto context = std::make_unique<engine::Context>();
  std::vector<std::string> calls;
  std::unique_ptr<Recorder> survivor;
  {
    engine::ContextScope scope(*context);
    // The static has to be made before the bus, since the teardown order under test depends on it.
    // This stops the test if the bus already exists.
    ASSERT_EQ(context->FindStatic<core::GlobalEventManager>(), nullptr);
    EarlyStatic& early = context->Static<EarlyStatic>();
    early.subs.Add<Ping>(&early, &EarlyStatic::OnPing);
    survivor = std::make_unique<Recorder>("survivor", calls);
    survivor->subs.Add<Ping>(survivor.get(), &Recorder::OnPing);
  }
  context.reset();  // the bus goes first, then the static with its entry
  survivor.reset();  // no context at all now
  // Nothing was published, so the list is trivially empty; the real check is that both resets
  // above finish without touching a destroyed bus.
  EXPECT_TRUE(calls.empty());
}

}  // namespace
