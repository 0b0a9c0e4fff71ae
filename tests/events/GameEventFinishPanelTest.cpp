/*
 * Checks the panel that pays the rank reward of ended events, with a booted client talking to a
 * local server. Played puts finished runs on the server and Kept writes the client's stored record
 * of ended events; both come before Enter, which creates the panel, publishes the main-menu signal
 * and steps until the panel's reads are done. A press on the reward button then pays, shortens the
 * record and removes the pass record. Heard counts the check signal, which comes once no event is
 * left to show or a read has failed. Prefs and panel are reached through In or a ContextScope, so
 * that they belong to this client.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/HeroicChallengeGameEventData.h"
#include "src/events/ActiveGameEventsRecord.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventFinishPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/RemovePropQueue.h"
#include "src/events/StoredCallList.h"
#include "tests/events/EventsClient.h"
#include "tests/support/BackendScene.h"
#include "tests/support/PanelLayouts.h"

namespace finish_panel_test {

using backend::NetworkPrefs;
using events::GameEventFinishPanel;
using events_testing::HeroicEntry;

constexpr const char* kName = "tkHeroicChallenge";

// Places 0, 1 and 2 take packs 0 to 2; then the bands [3,20) and [20,100).
engine::Json Packs() {
  return engine::Json::array({{{"minRank", 0}, {"maxRank", 1}, {"gold", 1000}},
                              {{"minRank", 1}, {"maxRank", 2}, {"gold", 900}},
                              {{"minRank", 2}, {"maxRank", 3}, {"gold", 800}},
                              {{"minRank", 3}, {"maxRank", 20}, {"gold", 300}, {"crystals", 30}},
                              {{"minRank", 20}, {"maxRank", 100}, {"gold", 400}, {"crystals", 40}}});
}

// Two ended events (10 and 11) the server still knows, and one running.
engine::Json Configuration() {
  // The numbers match the "heroicPass_" keys that Kept writes. Whether an event counts as ended
  // for the panel follows from the kept record, so event 12 can be used as an ended one although
  // it is running here.
  engine::Json ten = HeroicEntry(10, -9, -3, -10);
  engine::Json eleven = HeroicEntry(11, -5, 0, -6);
  ten["rewardsPacks"] = Packs();
  eleven["rewardsPacks"] = Packs();
  return engine::Json::array({ten, eleven, HeroicEntry(12, -1, 1, -2)});
}

struct Heard {
  int checks = 0;
  // Shared pointers keep the published event data alive after the panel has moved on to the next
  // event.
  std::vector<std::shared_ptr<eventmodes::HeroicChallengeGameEventData>> results;
  void Check() { ++checks; }
  void Results(const std::shared_ptr<eventmodes::HeroicChallengeGameEventData>& data) { results.push_back(data); }
};

class GameEventFinishPanelTest : public ::testing::Test {
 protected:
  // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
  // constructor.
  GameEventFinishPanelTest() : client(Configuration()) { EXPECT_TRUE(client.Boot()); }
  // Unsubscribes inside the client's context. This body runs before the members are destroyed, so
  // the client is still there.
  ~GameEventFinishPanelTest() override {
    engine::ContextScope scope(client.client());
    subs.Clear();
  }

  // The server's record of the player's runs, and of `above` other players who scored more.
  void Played(int eventNumber, const std::vector<int>& scores, int above = 0) {
    const std::string number = std::to_string(eventNumber);
    // The others score from 10000 up, well over the scores the tests give the player, so `above`
    // is the player's 0-based place: 40 others make place 40, shown as 41. Their ids hold the
    // event number, which keeps the rivals of two events apart.
    for (int other = 0; other < above; ++other) {
      testing_support::ServerCall(client.server(), "other-" + number + "-" + std::to_string(other), "finishPlayEvent",
                                  engine::Json::array({kName, number, 10000 + other}));
    }
    // The device identifier is read per client, so the context is entered before the player's own
    // runs are sent.
    engine::ContextScope scope(client.client());
    for (int score : scores) {
      testing_support::ServerCall(client.server(), engine::Device::Get().uniqueIdentifier(), "finishPlayEvent",
                                  engine::Json::array({kName, number, score}));
    }
  }
  // The events kept for their rank reward, ended yesterday, with their pass records.
  void Kept(const std::vector<int>& eventNumbers, const engine::Json& packs = Packs()) {
    engine::ContextScope scope(client.client());
    engine::Json record = engine::Json::object();
    // The end date is stored as UTC Unix seconds. A day back is enough for the event to count as
    // ended.
    const std::int64_t yesterday = core::TimeManager::GetUtcNow().AddDays(-1).ToUnixSeconds();
    for (int number : eventNumbers) {
      const std::string key = "heroicPass_" + std::to_string(number);
      record[key] = {{"endDate", yesterday}, {"eventNumber", number}, {"eventName", kName}, {"rewardsPacks", packs}};
      // The pass record has its own key besides the entry in the common record. Paying has to
      // clear both, and the tests look for both.
      NetworkPrefs::SetString(key, R"({"points":150})");
    }
    NetworkPrefs::SetString(events::active_game_events_record::kKey, record.dump());
    // The starting gold for the sums below: final gold is 50 plus the packs paid.
    NetworkPrefs::SetLong("Gold", 50);
  }
  template <class F>
  auto In(F&& call) {
    // The plain auto return type hands back a copy, so a result stays valid after the client's
    // context is left.
    return client.world().In(0, std::forward<F>(call));
  }
  // The menu's panel, shown as at the menu's start-up; steps until its reads are done.
  void Enter() {
    {
      // The inner block ends the scope before Settle, which steps the world from outside and
      // enters the context itself for its condition.
      engine::ContextScope scope(client.client());
      // Enter runs again after a restart; clearing first keeps one subscription per event, so a
      // check isn't counted twice.
      subs.Clear();
      subs.Add<events::OnGameEventFinishPanelCheckEvent>(&heard, &Heard::Check);
      subs.Add<events::OnGameEventShowResultsButtonClickEvent>(&heard, &Heard::Results);
      panel = &testing_support::InstantiatePanel<GameEventFinishPanel>("GameEventFinishPanel");
      // Published last, when the recorder and the panel are both in place to hear it.
      core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestMainMenuReadyEvent>().Publish();
    }
    Settle();
  }
  bool Settle() {
    // Gives up after 30 s and returns false, so a read that hangs can't block the test run.
    return client.world().RunUntil([this] { return !In([this] { return panel->isLoading(); }); }, 30.0);
  }
  bool UntilChecked(int checks) {
    // `checks` is the total since the test began, not the number still to come. Enter doesn't
    // reset it.
    return client.world().RunUntil([this, checks] { return heard.checks >= checks; }, 60.0);
  }
  std::string TextAt(const char* path) {
    return In([&] { return panel->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text(); });
  }
  std::string SpriteAt(const char* path) {
    return In([&] { return panel->transform().Find(path)->gameObject().GetComponent<engine::Image>()->sprite(); });
  }
  std::int64_t Gold() {
    return In([] { return NetworkPrefs::GetLong("Gold"); });
  }
  // Reads the server's copy, not the client's prefs. Changes just made on the client need a Flush
  // before they can be expected here.
  engine::Json ServerProps() {
    engine::ContextScope scope(client.client());
    return testing_support::ServerProps(client.server(), engine::Device::Get().uniqueIdentifier());
  }

  // Declared first and so destroyed last, after the subscriptions and the recorder.
  events_testing::EventsClient client;
  GameEventFinishPanel* panel = nullptr;
  Heard heard;
  core::Subscriptions subs;
};

TEST_F(GameEventFinishPanelTest, NoEndedEventChecksOnceWithoutShowing) {
  Enter();
  EXPECT_FALSE(In([this] { return panel->isShown(); }));
  // The check comes although nothing was shown, so whatever waits for the panel can go on.
  EXPECT_EQ(heard.checks, 1);
}

// Place 40 (0-based) among the bands [3,20) and [20,100) pays pack 4 once: the pay, the shortened
// record and the pass record's removal reach the server, and a second press pays nothing.
TEST_F(GameEventFinishPanelTest, ThePlaceFromTheServerPaysItsBandsPackOnce) {
  Played(11, {100, 50}, 40);
  Kept({11});
  Enter();
  ASSERT_TRUE(In([this] { return panel->isShown(); }));
  EXPECT_EQ(TextAt("Frame/rank/rankBg/rankText"), "41");
  EXPECT_EQ(TextAt("Frame/stats/points/value"), "150");
  EXPECT_EQ(TextAt("Frame/stats/runs/value"), "2");
  EXPECT_EQ(SpriteAt("Frame/rank/rankBg"), "RankBgOther");
  // Chest sprites count from 1 and packs from 0: pack 4 shows RankChest5.
  EXPECT_EQ(SpriteAt("Frame/chest"), "RankChest5");
  EXPECT_EQ(TextAt("Frame/rewards/gold/count"), "400");
  EXPECT_EQ(In([this] { return panel->packIndex(); }), 4);

  // Kept sets no crystals, so the value from before the press is the base for the sum.
  const int crystals = In([] { return NetworkPrefs::GetInt("CrystalsEarned"); });
  // Both presses happen in one call with no world step between them, so the first press itself has
  // to block the second.
  In([this] {
    panel->OnGetRewardButtonClick();
    EXPECT_FALSE(panel->claimEnabled());
    panel->OnGetRewardButtonClick();
  });
  ASSERT_TRUE(UntilChecked(1));
  EXPECT_FALSE(In([this] { return panel->isShown(); }));
  // 50 kept + 400 from pack 4; a second payment would make it 850.
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(In([] { return NetworkPrefs::GetInt("CrystalsEarned"); }), crystals + 40);
  ASSERT_TRUE(client.Flush());
  const engine::Json props = ServerProps();
  EXPECT_FALSE(props.contains("heroicPass_11"));
  EXPECT_EQ(props.value("activeGameEvents", engine::Json()).dump().find("heroicPass_11"), std::string::npos);
  // An empty list means the server accepted the removal and nothing waits to be sent again.
  EXPECT_TRUE(In([] { return events::StoredCallList(events::RemovePropQueue::kKey).Read().empty(); }));
}

// Place 2 of an event with two packs takes the last pack, not one past the end.
TEST_F(GameEventFinishPanelTest, APlaceBeyondTheKeptPacksTakesTheLastOne) {
  // Two players above give place 2. Used directly as an index it would overrun the two packs,
  // whose last index is 1.
  Played(12, {70}, 2);
  Kept({12}, engine::Json::array({{{"minRank", 0}, {"maxRank", 1}, {"gold", 1000}},
                                  {{"minRank", 1}, {"maxRank", 100000}, {"gold", 100}}}));
  Enter();
  EXPECT_EQ(TextAt("Frame/rank/rankBg/rankText"), "3");
  EXPECT_EQ(In([this] { return panel->packIndex(); }), 1);
  EXPECT_EQ(TextAt("Frame/rewards/gold/count"), "100");
  EXPECT_EQ(SpriteAt("Frame/chest"), "RankChest2");
  In([this] { panel->OnGetRewardButtonClick(); });
  ASSERT_TRUE(UntilChecked(1));
  EXPECT_EQ(Gold(), 150);
}

TEST_F(GameEventFinishPanelTest, TwoEndedEventsShowOneAfterTheOther) {
  // Nobody above means place 0 and pack 0 with 1000 gold; event 11 below gets place 2 and pack 2
  // with 800.
  Played(10, {500});
  Played(11, {70}, 2);
  Kept({10, 11});
  Enter();
  EXPECT_EQ(TextAt("Frame/rank/rankBg/rankText"), "1");
  EXPECT_EQ(SpriteAt("Frame/rank/rankBg"), "RankBgFirst");
  EXPECT_EQ(SpriteAt("Frame/chest"), "RankChest1");
  In([this] { panel->OnShowResultsButtonClick(); });
  ASSERT_EQ(heard.results.size(), 1u);
  EXPECT_EQ(heard.results[0]->eventNumber, 10);
  EXPECT_EQ(heard.results[0]->coinSprite, "HeroicChallengePassCoin");

  In([this] { panel->OnGetRewardButtonClick(); });
  // Paying the first event starts the reads for the second, so both the shorter list and the end
  // of loading are awaited.
  ASSERT_TRUE(client.world().RunUntil(
      [this] { return In([this] { return panel->finishedEvents().size() == 1 && !panel->isLoading(); }); }, 30.0));
  EXPECT_TRUE(In([this] { return panel->isShown(); }));
  // The check is held back while another ended event is still to be shown.
  EXPECT_EQ(heard.checks, 0);
  EXPECT_EQ(TextAt("Frame/rank/rankBg/rankText"), "3");
  EXPECT_EQ(SpriteAt("Frame/rank/rankBg"), "RankBgThird");
  EXPECT_EQ(Gold(), 1050);

  In([this] { panel->OnGetRewardButtonClick(); });
  ASSERT_TRUE(UntilChecked(1));
  // 50 + 1000 + 800: both packs paid, once each.
  EXPECT_EQ(Gold(), 1850);
  EXPECT_TRUE(In([] { return NetworkPrefs::GetString(events::active_game_events_record::kKey); }).find("heroicPass_") ==
              std::string::npos);
}

// A removal the server refuses stays kept and goes again after a restart; the event, already
// gone from the record with its pay, is neither shown nor paid again.
TEST_F(GameEventFinishPanelTest, ARefusedRemovalIsResentAfterARestartAndNothingIsPaidTwice) {
  // Place 5 lies in the band [3,20), so pack 3 pays 300 and the gold goes from 50 to 350.
  Played(11, {100}, 5);
  Kept({11});
  Enter();
  // Set up before the press, since it is the press that sends the removal.
  client.server().testControls().AnswerCode(2, 1, "removeProp");
  In([this] { panel->OnGetRewardButtonClick(); });
  ASSERT_TRUE(UntilChecked(1));
  EXPECT_EQ(Gold(), 350);
  // The payment stands although the removal was refused; the key stays in the stored list for
  // another try.
  EXPECT_EQ(In([] { return events::StoredCallList(events::RemovePropQueue::kKey).Read(); }),
            engine::Json::array({"heroicPass_11"}));
  // Brings the payment and the shortened record to the server before the restart, so the new
  // session doesn't find the event unpaid.
  ASSERT_TRUE(client.Flush());

  ASSERT_TRUE(client.Restart());
  // Time for the kept removal to be sent again before the panel is entered.
  client.world().RunFor(3.0);
  ASSERT_TRUE(client.Flush());
  Enter();
  EXPECT_FALSE(In([this] { return panel->isShown(); }));
  EXPECT_EQ(Gold(), 350);
  EXPECT_FALSE(ServerProps().contains("heroicPass_11"));
  EXPECT_TRUE(In([] { return events::StoredCallList(events::RemovePropQueue::kKey).Read().empty(); }));
}

// A read the server refuses, or never answers, closes the panel and lifts its loading block; the
// event stays kept for the next start-up.
TEST_F(GameEventFinishPanelTest, AFailedOrUnansweredReadClosesThePanelAndKeepsTheEvent) {
  Kept({11});  // no run on the server: the place is refused
  Enter();
  EXPECT_FALSE(In([this] { return panel->isShown() || panel->isLoading(); }));
  // A failed read still sends the check, so the menu isn't held up by it.
  EXPECT_EQ(heard.checks, 1);

  // With a run on the server the place can be read now, which leaves the dropped runs count as the
  // reason for closing.
  Played(11, {100});
  client.server().testControls().Drop(1, "getEventRunsCount");
  // The same panel gets the signal again, without Enter, so the count goes from 1 to 2.
  In([] { core::GlobalEventManager::Get().GetEvent<events::OnGameEventChestMainMenuReadyEvent>().Publish(); });
  ASSERT_TRUE(client.world().RunUntilServed([this] { return heard.checks >= 2; }, 30.0));
  EXPECT_FALSE(In([this] { return panel->isShown() || panel->isLoading(); }));
  // Nothing was paid, and the record below still names the event, so its reward isn't lost.
  EXPECT_EQ(Gold(), 50);
  EXPECT_TRUE(In([] { return NetworkPrefs::GetString(events::active_game_events_record::kKey); }).find("heroicPass_11") !=
              std::string::npos);
}

}  // namespace finish_panel_test
