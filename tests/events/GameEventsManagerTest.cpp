/*
 * Runs the events manager inside a simulated client whose configuration holds events in differing
 * states. The fixture registers its listeners, boots the client, and each test then publishes on
 * the event bus or changes an event record and looks at the outcome. That outcome is read from
 * four places: the manager's lists, the shared event records, the stored preferences and the runs
 * the server recorded. Access to the bus, the manager and the preferences needs the client's
 * context, so it happens within a ContextScope. Batches and resends depend on time, which moves
 * forward when a test calls RunFor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/FinishPlayQueue.h"
#include "src/events/StoredCallList.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/modes/PointsEvents.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/GoldEvents.h"
#include "tests/events/EventsClient.h"
#include "tests/support/Allocations.h"
#include "tests/support/BackendScene.h"

namespace {

using backend::NetworkPrefs;
using events::GameEventsManager;
using events_testing::HeroicEntry;

// Active: 12 and 13 (both started yesterday), announced: 20; the rest is over, not yet announced
// or unreadable.
engine::Json Configuration() {
  // The arguments are the event number, then the start, end and announcement as day offsets from
  // today. Event 30 would be running (started yesterday, ends in two days), so the erased number
  // is its one reason to be skipped.
  engine::Json lacksNumber = HeroicEntry(30, -1, 2, -2);
  lacksNumber.erase("eventNumber");
  // 40 and 41 also have the dates of a running event, which leaves their type as the cause when
  // they are missing from the active list.
  engine::Json lastStand = HeroicEntry(40, -1, 2, -2);
  lastStand["eventType"] = "last_stand";
  engine::Json unknownType = HeroicEntry(41, -1, 2, -2);
  unknownType["eventType"] = "no_such_event";
  // The entries that get skipped stand between 12 and 13, so finding 13 in the list also shows
  // that reading goes on after a bad entry.
  return engine::Json::array({HeroicEntry(11, -5, 0, -6),  // ends today: over
                              HeroicEntry(12, -1, 1, -2), lacksNumber, unknownType, lastStand,
                              HeroicEntry(13, -1, 3, -2),
                              HeroicEntry(20, 3, 6, -1),    // starts in 3 days, announced yesterday
                              HeroicEntry(21, 3, 6, 1)});   // announced tomorrow
}

// Keeps the order of the list, so comparing the result checks the sorting as well as the
// membership.
std::vector<int> Numbers(const std::vector<std::shared_ptr<events::GameEventData>>& list) {
  std::vector<int> numbers;
  for (const auto& event : list) numbers.push_back(event->eventNumber);
  return numbers;
}

// Records what the manager publishes. The vectors keep the order of arrival, so one comparison
// shows both how often and in which order something was granted.
struct Heard {
  int ready = 0;
  std::vector<int> gold;
  std::vector<bool> passUpdates;
  int chests = 0;
  void Ready() { ++ready; }
  void Chests(const std::vector<std::string>&) { ++chests; }
  void Gold(const shop::GoldRewardArgs& args) { gold.push_back(args.amount); }
  void PassUpdate(const bool& paid) { passUpdates.push_back(paid); }
};

class GameEventsManagerTest : public ::testing::Test {
 protected:
  // Subscribing has to come before Boot: the ready event is published during the login, and a
  // later subscriber would leave heard.ready at 0.
  GameEventsManagerTest() : client(Configuration()) {
    {
      engine::ContextScope scope(client.client());
      subs.Add<events::OnGameEventManagerReadyEvent>(&heard, &Heard::Ready);
      subs.Add<shop::OnGoldPurchasedEvent>(&heard, &Heard::Gold);
      subs.Add<events::OnHeroicPassDataUpdateEvent>(&heard, &Heard::PassUpdate);
      subs.Add<shop::OnOpenChestsEvent>(&heard, &Heard::Chests);
    }
    // A fatal assertion cannot be used in a constructor, so a failed boot is recorded here and the
    // test body still runs.
    EXPECT_TRUE(client.Boot());
  }
  // Unsubscribes while the client and the listener both still exist, and under the client's scope,
  // as the subscriptions were made there.
  ~GameEventsManagerTest() override {
    engine::ContextScope scope(client.client());
    subs.Clear();
  }

  // The caller names the event type E and the payload type is deduced. The scope covers the
  // publish alone.
  template <class E, class P>
  void Publish(const P& payload) {
    engine::ContextScope scope(client.client());
    core::GlobalEventManager::Get().GetEvent<E>().Publish(payload);
  }
  // Makes an event current the way a click on its button does. The returned pointer shares the
  // manager's record, so later changes to points or rewards show through it. A number that is not
  // active gives null, and that null is published as the selection.
  std::shared_ptr<events::GameEventChallengeData> Select(int eventNumber) {
    engine::ContextScope scope(client.client());
    auto event = GameEventsManager::Get().GetEventDataByNumber(eventNumber);
    core::GlobalEventManager::Get().GetEvent<events::OnGameEventSelectButtonClickEvent>().Publish(event);
    return event;
  }
  // Parsing runs with exceptions turned off, so text that is not JSON gives a discarded value that
  // callers can test for.
  engine::Json Stored(const std::string& key) {
    engine::ContextScope scope(client.client());
    return engine::Json::parse(NetworkPrefs::GetString(key), nullptr, false);
  }

  // Members are destroyed in reverse order: the subscriptions go before the listener they point
  // to, and the client goes last.
  events_testing::EventsClient client;
  Heard heard;
  core::Subscriptions subs;
};

TEST_F(GameEventsManagerTest, AfterLoginTheEventsAreSortedByTheirDatesAndUnreadableEntriesAreSkipped) {
  engine::ContextScope scope(client.client());
  GameEventsManager& manager = GameEventsManager::Get();
  EXPECT_EQ(Numbers(manager.activeEvents()), (std::vector<int>{12, 13}));
  EXPECT_EQ(Numbers(manager.announceEvents()), (std::vector<int>{20}));
  EXPECT_EQ(heard.ready, 1);
  EXPECT_FALSE(manager.GetEventDataByNumber(20)) << "announced events are not active";
  ASSERT_TRUE(manager.GetHeroicChallengeEventData());
  // Both 12 and 13 are heroic events; the one at the front of the list is returned.
  EXPECT_EQ(manager.GetHeroicChallengeEventData()->eventNumber, 12);
  // A later store-ready does not load again.
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_EQ(heard.ready, 1);
  EXPECT_EQ(Numbers(manager.activeEvents()), (std::vector<int>{12, 13}));
}

TEST_F(GameEventsManagerTest, AnAnnouncedEventWhoseStartPassedTurnsActiveAtTheNextUpdateAndLeavesAtTheOneAfter) {
  engine::ContextScope scope(client.client());
  GameEventsManager& manager = GameEventsManager::Get();
  // Holds its own shared pointer and not a reference into the list, because the update below
  // removes that list element.
  const std::shared_ptr<events::GameEventData> announced = manager.announceEvents().at(0);
  // Started and ended meanwhile.
  announced->startDate = announced->startDate.AddDays(-10);
  // Based on the start already moved: 3 - 10 puts the start 7 days ago, and the end one day later,
  // 6 days ago.
  announced->endDate = announced->startDate.AddDays(1);
  // An update moves a started event across without dropping it for its end date, so 20 stays
  // active for one round although it is over.
  manager.UpdateEvents();
  EXPECT_EQ(Numbers(manager.activeEvents()), (std::vector<int>{12, 13, 20}));
  EXPECT_TRUE(manager.announceEvents().empty());
  EXPECT_EQ(manager.activeEvents().back(), announced) << "the record moves, it is not rebuilt";
  manager.UpdateEvents();
  EXPECT_EQ(Numbers(manager.activeEvents()), (std::vector<int>{12, 13}));
}

TEST_F(GameEventsManagerTest, TenPointsWithinFiveSecondsReachThePassInOneWrite) {
  const auto event = Select(12);
  ASSERT_TRUE(event);
  const int before = event->points;
  std::vector<int> storedValues;
  // Adds a value just when it differs from the last one, so the vector's size counts the distinct
  // stored states. -1 stands for a record that is absent or has no points.
  const auto sample = [&] {
    const engine::Json record = Stored("heroicPass_12");
    const int points = record.is_object() ? record.value("points", -1) : -1;
    if (storedValues.empty() || storedValues.back() != points) storedValues.push_back(points);
  };
  sample();
  std::size_t allocations = 0;
  // Ten rounds of 0.4 s end 4.0 s after the first point, still inside the 5 s batch. The 1.5 s
  // after the loop bring it to 5.5 s, past the end.
  for (int i = 0; i < 10; ++i) {
    {
      engine::ContextScope scope(client.client());
      // The first point opens the batch and may allocate, so it is left out of the count.
      if (i == 0) {
        core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(1);
      } else {
        CountedAllocations counted;
        core::GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(1);
        allocations += counted.count();
      }
    }
    client.world().RunFor(0.4);
    sample();
  }
  EXPECT_EQ(allocations, 0u) << "a point of a running batch allocates nothing";
  EXPECT_EQ(event->points, before) << "not before the 5 s";
  client.world().RunFor(1.5);
  sample();
  EXPECT_EQ(event->points, before + 10);
  EXPECT_EQ(storedValues.back(), before + 10);
  // The state before the batch and the state after it make two; a write per point would give more.
  EXPECT_LE(storedValues.size(), 2u) << "one write";
  // A point after the batch ended starts another.
  Publish<modes::OnPointsGotEvent>(3);
  // 4.5 s is short of the new batch's 5 s and 1.0 s more passes it, so the time runs from this
  // batch's own first point.
  client.world().RunFor(4.5);
  EXPECT_EQ(event->points, before + 10);
  client.world().RunFor(1.0);
  EXPECT_EQ(event->points, before + 13);
  EXPECT_EQ(Stored("heroicPass_12")["points"], before + 13);
}

TEST_F(GameEventsManagerTest, ABatchGoesToTheEventCurrentAtItsFirstPointAndWithoutOneItIsDropped) {
  const auto first = Select(12);
  Publish<modes::OnPointsGotEvent>(4);
  const auto second = Select(13);
  // Joins the batch that began under 12, so 4 + 2 = 6 goes to 12, while 13 stays at 0 although it
  // is now selected.
  Publish<modes::OnPointsGotEvent>(2);
  client.world().RunFor(5.5);
  EXPECT_EQ(first->points, 6);
  EXPECT_EQ(second->points, 0);
  EXPECT_EQ(Stored("heroicPass_12")["points"], 6);

  // An empty selection leaves no current event, so the 5 points that follow have no owner and are
  // gone when their batch ends.
  Publish<events::OnGameEventSelectButtonClickEvent>(std::shared_ptr<events::GameEventChallengeData>());
  Publish<modes::OnPointsGotEvent>(5);
  client.world().RunFor(5.5);
  EXPECT_EQ(first->points, 6);
  EXPECT_EQ(second->points, 0);
  engine::ContextScope scope(client.client());
  GameEventsManager::Get().AddPoints(7);  // nothing without a current event
  EXPECT_EQ(first->points + second->points, 6);
}

TEST_F(GameEventsManagerTest, ATierIsGrantedOnceInOrderOnceReachedAndThePaidOneOnlyWithThePass) {
  const auto event = Select(12);
  progression::BPRewardContent tier;
  tier.tokensCost = 10;
  tier.freeReward.gold = 100;
  tier.freeReward.chestName = "TokensChest";  // gold comes first: the chest is not granted
  tier.battlepassReward.gold = 300;
  event->rewards = {tier, tier};
  event->rewards[1].tokensCost = 50;
  event->rewards[1].freeReward.gold = 200;
  // 20 points reach the first tier's 10 but not the second tier's 50.
  event->points = 20;
  {
    engine::ContextScope scope(client.client());
    GameEventsManager& manager = GameEventsManager::Get();
    EXPECT_EQ(manager.GetNextRewardPoints(), 10);
    // With two tiers the valid indexes are 0 and 1, so 2 lies just past the end and gives the
    // no-reward value.
    EXPECT_EQ(manager.GetRewardPrice(2), GameEventsManager::kNoReward);
  }
  Publish<events::OnHeroicPassFreeRewardGetEvent>(events::HeroicPassRewardGet{1, nullptr});  // not in order
  Publish<events::OnHeroicPassFreeRewardGetEvent>(events::HeroicPassRewardGet{0, nullptr});
  Publish<events::OnHeroicPassFreeRewardGetEvent>(events::HeroicPassRewardGet{0, nullptr});  // again
  Publish<events::OnHeroicPassFreeRewardGetEvent>(events::HeroicPassRewardGet{1, nullptr});  // 50 not reached
  // One request in four pays. Tier 1 is refused at first because tier 0 is still open, and later
  // because 20 is below 50; the repeat of tier 0 is refused as already taken.
  EXPECT_EQ(heard.gold, (std::vector<int>{100}));
  EXPECT_EQ(heard.chests, 0);
  // Reads 0 after one grant: this is the index of the last tier taken, not a count.
  EXPECT_EQ(event->freeRewardNumber, 0);
  EXPECT_EQ(Stored("heroicPass_12")["freeRewardNumber"], 0);
  Publish<events::OnHeroicPassAdditionalRewardGetEvent>(events::HeroicPassRewardGet{0, nullptr});  // no pass
  event->isHeroicPassActive = true;
  Publish<events::OnHeroicPassAdditionalRewardGetEvent>(events::HeroicPassRewardGet{0, nullptr});
  EXPECT_EQ(heard.gold, (std::vector<int>{100, 300}));
  EXPECT_EQ(event->heroicPassRewardNumber, 0);
  // One update per successful grant, false for the free reward and true for the paid one. The
  // refused requests sent none.
  EXPECT_EQ(heard.passUpdates, (std::vector<bool>{false, true}));
  engine::ContextScope scope(client.client());
  EXPECT_EQ(GameEventsManager::Get().GetNextRewardPoints(), 50);
}

TEST_F(GameEventsManagerTest, AFinishedRunIsReportedWithItsScoreAndOnlyThePlayedEventIsKeptForItsRankReward) {
  {
    testing_support::LogRecord log(client.client());
    // The payload is the score of the run, so this 12 is a score that happens to equal the event
    // number.
    Publish<events::OnGameEventLevelFinishEvent>(12);
    client.world().RunFor(1.0);
    EXPECT_EQ(log.Count("OnGameEventLevelFinish without a current event; the score is not sent"), 1);
    EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 0);
  }
  const auto played = Select(12);
  // Gives the record a pack count that can be recognised when the stored copy is checked below.
  played->rewardsPacks.resize(2);
  Publish<events::OnGameEventLevelFinishEvent>(0);
  client.world().RunFor(2.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 1) << "a run of 0 is reported";
  EXPECT_TRUE(Stored(events::active_game_events_record::kKey).is_discarded()) << "but not kept";

  Publish<events::OnGameEventLevelFinishEvent>(120);
  client.world().RunFor(2.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 2);
  EXPECT_EQ(client.ServerPoints("tkHeroicChallenge", 12), 120);
  const engine::Json active = Stored(events::active_game_events_record::kKey);
  ASSERT_TRUE(active.is_object());
  // 13 is active too but was not played, so the one entry belongs to 12.
  EXPECT_EQ(active.size(), 1u) << active.dump();
  ASSERT_TRUE(active.contains("heroicPass_12"));
  EXPECT_EQ(active["heroicPass_12"]["eventNumber"], 12);
  EXPECT_EQ(active["heroicPass_12"]["eventName"], "tkHeroicChallenge");
  EXPECT_EQ(active["heroicPass_12"]["rewardsPacks"].size(), 2u);
  engine::ContextScope scope(client.client());
  EXPECT_EQ(GameEventsManager::Get().currentEventData()->newPoints, 120);
}

// Refused scores are sent again after growing waits, up to a bound; an unanswered one survives a
// restart and is recorded once.
TEST_F(GameEventsManagerTest, ARefusedFinishIsSentAgainWithGrowingWaitsAndGivenUpAfterItsBound) {
  testing_support::LogRecord log(client.client());
  Select(12);
  // Refuses the first two sends, at about 0 s and 4 s. The third follows 8 s later, at about 12 s,
  // within the 3 + 12 = 15 s run below.
  client.server().testControls().AnswerCode(5, 2, "finishPlayEvent");
  Publish<events::OnGameEventLevelFinishEvent>(30);
  client.world().RunFor(3.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 0);
  client.world().RunFor(12.0);  // after 4 s, then 8 s
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 1);
  EXPECT_EQ(client.ServerPoints("tkHeroicChallenge", 12), 30);

  // As many refusals as there are tries, so one try beyond the bound would succeed and show up as
  // a second run.
  client.server().testControls().AnswerCode(5, events::FinishPlayQueue::kMaxTries, "finishPlayEvent");
  Publish<events::OnGameEventLevelFinishEvent>(40);
  client.world().RunFor(130.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 1);
  // No refusal is left over, which proves that every allowed try was really made.
  EXPECT_EQ(client.server().testControls().faultsLeft(), 0);
  EXPECT_EQ(log.Count("finishPlayEvent: the event server kept refusing the score 40 of event 12; given up"), 1);
  engine::ContextScope scope(client.client());
  // Giving up also removes the stored call, so a later start has nothing to send again.
  EXPECT_TRUE(events::StoredCallList(events::FinishPlayQueue::kKey).Read().empty());
}

TEST_F(GameEventsManagerTest, AFinishTheServerDroppedIsRecordedOnceAlsoAcrossARestart) {
  Select(12);
  client.server().testControls().Drop(1, "finishPlayEvent");
  Publish<events::OnGameEventLevelFinishEvent>(120);
  client.world().RunFor(1.0);
  // The unanswered score must be in the store before the restart, since the new session can take
  // it up from there alone.
  ASSERT_TRUE(client.Flush());
  ASSERT_TRUE(client.Restart());
  client.world().RunFor(10.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 1);
  EXPECT_EQ(client.ServerPoints("tkHeroicChallenge", 12), 120);
  EXPECT_TRUE(Stored(events::active_game_events_record::kKey).contains("heroicPass_12"));
  // A second restart shows that the answered score left the queue: the server still counts one
  // run.
  ASSERT_TRUE(client.Restart());
  client.world().RunFor(10.0);
  EXPECT_EQ(client.ServerRuns("tkHeroicChallenge", 12), 1);
}

}  // namespace
