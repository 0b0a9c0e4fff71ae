/*
 * Checks the quest event's window, its card in the events list and the notification badge as pure
 * views, without the controller that normally feeds them. A test builds event data, publishes the
 * events a controller would send, and reads the result from the panels' texts, buttons and active
 * flags. What the views publish in return is recorded in WindowHeard through subscriptions made in
 * the fixture. Since no controller answers, changes to quests, points or rewards happen only where
 * a test makes them. Time moves only through the test world, so countdowns and coin flights are
 * stepped by running it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/events/QuestEventCoinEvents.h"
#include "src/events/QuestEventQuestSlot.h"
#include "src/events/QuestEventRewardSlot.h"
#include "src/events/GameEventsButton.h"
#include "src/events/QuestsEventButton.h"
#include "src/events/QuestsEventTimeTexts.h"
#include "src/events/QuestsEventNotificationButton.h"
#include "src/events/QuestsEventQuestsPanel.h"
#include "src/events/QuestsEventRewardsPanel.h"
#include "src/events/QuestsGameEventData.h"
#include "src/events/QuestsGameEventEvents.h"
#include "src/events/QuestsGameEventPanel.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/ui/menu/MainMenuScreensManager.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using events::GameEventQuestType;
using events::QuestsGameEventData;

constexpr std::int64_t kWindowNow = 1798675200;  // 2026-12-31 00:00 UTC

// What the window's parts publish.
struct WindowHeard {
  // Vectors keep the order and repeats of what was published, so a test can tell one claim of
  // quest 3 from two; plain counters serve the events that carry no payload.
  std::vector<int> claims;
  std::vector<int> starts;
  int timerEnds = 0;
  int lastCoins = 0;
  std::vector<std::shared_ptr<QuestsGameEventData>> selected;
  int badgeClicks = 0;
  std::vector<events::QuestsEventNotificationButton*> badges;
  void Claim(const int& n) { claims.push_back(n); }
  void Start(const int& n) { starts.push_back(n); }
  void TimerEnd() { ++timerEnds; }
  void LastCoin() { ++lastCoins; }
  void Select(const std::shared_ptr<QuestsGameEventData>& d) { selected.push_back(d); }
  void BadgeClick() { ++badgeClicks; }
  // The parameter is a const reference to a pointer because handlers take the payload by const
  // reference and the payload here is itself a pointer.
  void Badge(events::QuestsEventNotificationButton* const& b) { badges.push_back(b); }
};

// One row of test data, filled by position. The defaults describe an open, unclaimed quest, so
// {collectGold, 0, 100, 100, true, false, true} is a claimed one and {killBosses, 1, 0, 1, true,
// true} is one that waits for an earlier day.
struct WindowQuest {
  GameEventQuestType type;
  int day;
  int value;
  int target;
  bool active = true;
  bool locked = false;
  bool complete = false;
};

// The window over a landscape menu canvas, with the coin animator, on a clock fixed at kWindowNow.
class QuestsWindow : public ::testing::Test {
 protected:
  QuestsWindow() {
    // The store and the clock are set before any panel is created, so the panels start on the
    // loaded store and the fixed time.
    testing_support::LoadStore("a");
    core::TimeManager::SetServerTime(kWindowNow);
    engine::Screen::SetSize(1280, 720);
    engine::GameObject& canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
    // The canvas gets the same 1280 by 720 as the screen, so positions inside the window are
    // measured in screen units.
    static_cast<engine::RectTransform&>(canvas.transform()).set_sizeDelta({1280, 720});
    canvas_ = &canvas.transform();
    animator = &testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
    window = &testing_support::InstantiatePanel<events::QuestsGameEventPanel>("QuestsGameEventPanel", canvas_);
    // These listeners stand where the controller would. They only record, so a claim or a start
    // leads to no change in the event data.
    subs.Add<events::OnQuestEventQuestSlotClaimButtonClickEvent>(&heard, &WindowHeard::Claim);
    subs.Add<events::OnQuestEventQuestSlotStartButtonClickEvent>(&heard, &WindowHeard::Start);
    subs.Add<events::OnQuestsEventTimerEndEvent>(&heard, &WindowHeard::TimerEnd);
    subs.Add<events::OnLastQuestEventCoin2DAnimationEndEvent>(&heard, &WindowHeard::LastCoin);
    subs.Add<events::OnQuestsGameEventSelectButtonClickEvent>(&heard, &WindowHeard::Select);
    subs.Add<events::OnQuestsEventNotificationButtonClickEvent>(&heard, &WindowHeard::BadgeClick);
    subs.Add<events::OnQuestsEventNotificationButtonAppearAvent>(&heard, &WindowHeard::Badge);
  }

  // Day 0 began two days ago less startIn, so day 2 begins in startIn; the event lasts three days.
  std::shared_ptr<QuestsGameEventData> MakeEvent(const std::vector<WindowQuest>& rows, engine::TimeSpan startIn,
                                                 int points, const std::vector<int>& rewardPoints) {
    auto data = std::make_shared<QuestsGameEventData>();
    data->eventNumber = 17;
    data->eventName = "tkQuestsEvent";
    data->titleTk = "tkQuestsEvent";
    const engine::DateTime now = core::TimeManager::GetUtcNow();
    // With startIn of one hour, day 0 began 47 hours ago, day 1 began 23 hours ago, day 2 begins
    // in one hour and the event ends in 25 hours.
    data->startDate = now.AddDays(-2) + startIn;
    data->endDate = data->startDate.AddDays(3);
    data->coinImage = "QuestCoinBlue";
    data->points = points;
    for (const WindowQuest& row : rows) {
      auto config = std::make_unique<events::QuestGameEventQuestConfig>();
      config->questType = row.type;
      // The size is read before this quest's config is added, so the names run tkQuest0, tkQuest1
      // and so on, in step with the quest's index.
      config->questName = "tkQuest" + std::to_string(data->questConfigs.size());
      config->value = row.target;
      config->points = 20;
      events::QuestGameEventQuestData quest(*config, data->coinImage, "");
      quest.day = row.day;
      quest.value = row.value;
      quest.isActive = row.active;
      quest.isLockedByLastQuests = row.locked;
      quest.isComplete = row.complete;
      data->quests.push_back(quest);
      // The quest refers to its config, so the config has to stay at one address for as long as
      // the event lives. Moving the unique_ptr hands over ownership without moving the config, and
      // later growth of the vector moves only the pointers.
      data->questConfigs.push_back(std::move(config));
    }
    for (int need : rewardPoints) {
      events::QuestsEventReward reward;
      // Gold and points get the same number on purpose: the slot for 100 points must then read
      // "100" both as its threshold and as its reward.
      reward.gold = need;
      reward.points = need;
      data->rewards.push_back(reward);
    }
    return data;
  }
  // Three days: a claimable, a claimed and a started quest; an open and a locked one; two waiting.
  std::shared_ptr<QuestsGameEventData> ThreeDays(engine::TimeSpan startIn = engine::TimeSpan::FromSeconds(3600)) {
    // The 60 points reach the first reward at 50 but not those at 100 and 150. The row numbers
    // used in the tests are the positions in this list, from 0 to 6.
    return MakeEvent({{GameEventQuestType::killMobs, 0, 10, 10},
                      {GameEventQuestType::collectGold, 0, 100, 100, true, false, true},
                      {GameEventQuestType::upgardeItem, 0, 1, 3},
                      {GameEventQuestType::killElites, 1, 2, 5},
                      {GameEventQuestType::killBosses, 1, 0, 1, true, true},
                      {GameEventQuestType::learnPerks, 2, 0, 4, false},
                      {GameEventQuestType::collectIngots, 2, 0, 4, false}},
                     startIn, 60, {50, 100, 150});
  }
  void Open(const std::shared_ptr<QuestsGameEventData>& data) {
    // This is the event the controller publishes when the player selects the quest event, so the
    // window opens by its normal path rather than by a direct call.
    core::GlobalEventManager::Get().GetEvent<events::OnQuestGameEventCurrentQuestCheckedEvent>().Publish(data);
  }
  // The slot pointer is dereferenced unchecked, so the window must have been opened with at least
  // n + 1 quests.
  events::QuestEventQuestSlot& Row(int n) { return *window->questsPanel().slot(n); }
  events::QuestEventRewardSlot& Reward(int n) { return *window->rewardsPanel().slots().at(static_cast<std::size_t>(n)); }
  // True only if the object and all its parents are active, which is what the player sees. The
  // path must exist, since the result of Find is used directly.
  static bool Shown(const engine::Component& root, const std::string& path) {
    return root.transform().Find(path)->gameObject().activeInHierarchy();
  }
  // Reads the object's own flag whatever its parents are. A start button under a locked row's
  // hidden main content is Set but not Shown.
  static bool Set(const engine::Component& root, const std::string& path) {
    return root.transform().Find(path)->gameObject().activeSelf();
  }
  static std::string Text(const engine::Component& root, const std::string& path) {
    return root.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }
  void Press(const engine::Component& root, const std::string& path) {
    root.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    // The press needs time to play out before its handler's effect can be checked, so the world
    // runs slightly past kButtonPress.
    world.RunFor(testing_support::kButtonPress + 0.05);
  }
  // Gives the translated unit at position i of the time format, split at colons: 0 for days, 1 for
  // hours, 2 for minutes, 3 for seconds. Expected texts built from it hold in any language. A
  // format "a:b:c:d" gives "c" for 2, and an index past the last part gives an empty string.
  static std::string Units(std::size_t i) {
    const std::string format = engine::Localization::Translate("tkTimeFormat");
    std::vector<std::string> parts(1);
    for (char c : format) {
      if (c == ':') {
        parts.emplace_back();
      } else {
        parts.back() += c;
      }
    }
    return i < parts.size() ? parts[i] : std::string();
  }

  testing_support::TestWorld world;
  // Built from world, which must therefore be declared above it. The members below it are
  // destroyed while this context is still open.
  engine::ContextScope scope{world.client(0)};
  engine::Transform* canvas_ = nullptr;
  offers::RewardsUIAnimationController* animator = nullptr;
  events::QuestsGameEventPanel* window = nullptr;
  WindowHeard heard;
  // Last member, so it is destroyed first and no subscription outlives heard, which its handlers
  // write to.
  core::Subscriptions subs;
};

TEST_F(QuestsWindow, RowsShowTheirDayAsLockedOpenOrWaitingWithTheRightButton) {
  EXPECT_FALSE(window->isShown());
  Open(ThreeDays());
  ASSERT_TRUE(window->isShown());
  EXPECT_EQ(Text(*window, "Frame/title"), engine::Localization::Translate("tkQuestsEvent"));
  // The event built by MakeEvent sets no hero, so the frame shows none.
  EXPECT_FALSE(Shown(*window, "Frame/heroImage"));
  struct Case {
    int row;
    bool lock, completeDay, timer, claim, start;
    const char* progress;
  };
  // The claim and start columns are the buttons' own flags, not what is visible: row 4 is locked
  // and still expects its start button set. A null progress skips that check for the rows whose
  // day has not begun.
  const Case cases[] = {
      {0, false, false, false, true, false, "10/10"},  // reached its target: only the claim
      {1, false, false, false, false, false, "100/100"},  // claimed: no button
      {2, false, false, false, false, true, "1/3"},
      {3, false, false, false, false, true, "2/5"},
      {4, true, true, false, false, true, "0/1"},  // an earlier day still open
      {5, true, false, true, false, false, nullptr},  // its day not begun
      {6, true, false, true, false, false, nullptr},
  };
  for (const Case& c : cases) {
    const events::QuestEventQuestSlot& row = Row(c.row);
    EXPECT_EQ(Shown(row, "lockPanel"), c.lock) << c.row;
    EXPECT_EQ(Shown(row, "lockPanel/completeCurrentQuests"), c.completeDay) << c.row;
    EXPECT_EQ(Shown(row, "lockPanel/timerPanel"), c.timer) << c.row;
    // The lock panel and the main content exclude each other; a row must not show both or neither.
    EXPECT_EQ(Shown(row, "mainContent"), !c.lock) << c.row;
    // Under the veil the buttons are set already, for when it lifts.
    EXPECT_EQ(Set(row, "mainContent/claimButton"), c.claim) << c.row;
    EXPECT_EQ(Set(row, "mainContent/startButton"), c.start) << c.row;
    if (c.progress) {
      EXPECT_EQ(Text(row, "mainContent/progressBack/progressText"), c.progress) << c.row;
    }
    // MakeEvent gives every quest 20 points, so all rows carry the same coin text, including those
    // under a lock.
    EXPECT_EQ(Text(row, "mainContent/coin/value"), "<size=32>x</size>20") << c.row;
  }
  // The list moves up to day 1's first row, row 3.
  const float before = window->questsPanel().content().anchoredPosition().y;
  // The scroll is animated, so the position is compared only after a second has passed. Three rows
  // lie above row 3, hence a shift of well over 200 units.
  world.RunFor(1.0);
  EXPECT_GT(window->questsPanel().content().anchoredPosition().y, before + 200.0f);
}

// 45 min 7 s before day 2: the rows of day 2 read the term, a blank, minutes and seconds; once the
// day begins, one timer end for the day, the rows left waiting until the controller opens them.
TEST_F(QuestsWindow, WaitingRowsCountDownAndTheDaysStartIsAnnouncedOnce) {
  // 2708.5 seconds remain at opening. After 1.1 seconds 2707.4 remain, which is 45 minutes and 7
  // whole seconds; the half second keeps the check away from the moment when the text changes.
  Open(ThreeDays(engine::TimeSpan::FromSeconds(45 * 60 + 8.5)));
  world.RunFor(1.1);
  const std::string expected =
      engine::Localization::Translate("tkWillBeAvailableIn") + " 45" + Units(2) + ":7" + Units(3);
  EXPECT_EQ(Text(Row(5), "lockPanel/timerPanel/text"), expected);
  EXPECT_EQ(Text(Row(6), "lockPanel/timerPanel/text"), expected);
  EXPECT_EQ(heard.timerEnds, 0);
  // Together with the 1.1 seconds before, this makes 2711.1 seconds, about 2.6 past the day's
  // start, so the countdown has surely ended.
  world.RunFor(45 * 60 + 10.0);
  // Two rows wait for the same day, yet the end is announced once, not once per row.
  EXPECT_EQ(heard.timerEnds, 1);
  // The row does not open itself. It follows the quest's isActive flag, which nothing changes in
  // this test.
  EXPECT_TRUE(Shown(Row(5), "lockPanel/timerPanel"));
  world.RunFor(5.0);
  EXPECT_EQ(heard.timerEnds, 1);
}

TEST_F(QuestsWindow, CountdownsUseDaysAndHoursOrHoursAndMinutes) {
  // Only the two largest units appear and the rest is dropped: 2 days, 5 hours and 30 seconds read
  // as days and hours, and 3 hours, 4 minutes and 5 seconds as hours and minutes. Single digits
  // get no leading zero.
  const struct {
    double seconds;
    std::string text;
  } cases[] = {
      {2 * 86400 + 5 * 3600 + 30, "2" + Units(0) + ":5" + Units(1)},
      {3 * 3600 + 4 * 60 + 5, "3" + Units(1) + ":4" + Units(2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(events::QuestDayCountdownText(engine::TimeSpan::FromSeconds(c.seconds)),
              engine::Localization::Translate("tkWillBeAvailableIn") + " " + c.text);
  }
}

TEST_F(QuestsWindow, ASecondOpeningRefreshesWithoutDuplicating) {
  auto data = ThreeDays();
  Open(data);
  window->Hide();
  // Raises the quest from 1 to 3 of 3 while the window is hidden, so the second opening must swap
  // its start button for the claim button instead of showing the old state.
  data->quests[2].value = 3;
  Open(data);
  EXPECT_TRUE(window->isShown());
  EXPECT_EQ(window->questsPanel().content().childCount(), 7);
  // Checked in two ways: the panel's own list of slots and the objects under its content. Slots
  // left over from the first opening could show up in either one.
  EXPECT_EQ(window->rewardsPanel().slots().size(), 3u);
  EXPECT_EQ(window->rewardsPanel().transform().Find("content")->childCount(), 3);
  EXPECT_TRUE(Shown(Row(2), "mainContent/claimButton"));
  EXPECT_FALSE(Shown(Row(2), "mainContent/startButton"));
}

// Whatever the quest's kind, its start button closes the window; a claim publishes the quest's
// number, takes its button away and leaves the window open.
TEST_F(QuestsWindow, AnyStartButtonClosesTheWindowAndAClaimKeepsItOpen) {
  // The first three quests are of different kinds and below their targets, so each has a start
  // button; the fourth stands at 5 of 5 and has a claim button instead.
  auto data = MakeEvent({{GameEventQuestType::killMobsTrials, 0, 0, 5},
                         {GameEventQuestType::upgardeItem, 0, 1, 3},
                         {GameEventQuestType::collectBattlePassRewards, 0, 0, 2},
                         {GameEventQuestType::killMobs, 0, 5, 5}},
                        engine::TimeSpan::FromSeconds(3600), 0, {50});
  for (int row = 0; row < 3; ++row) {
    // Each start press closes the window, so it has to be opened again for the next row.
    Open(data);
    ASSERT_TRUE(window->isShown());
    Press(Row(row), "mainContent/startButton");
    EXPECT_FALSE(window->isShown()) << row;
  }
  EXPECT_EQ(heard.starts, (std::vector<int>{0, 1, 2}));
  Open(data);
  Press(Row(3), "mainContent/claimButton");
  EXPECT_EQ(heard.claims, std::vector<int>{3});
  // The quest's data still says unclaimed here, so the button is taken away by the click itself,
  // without waiting for an update. That keeps a second press from claiming again.
  EXPECT_FALSE(Shown(Row(3), "mainContent/claimButton"));
  EXPECT_TRUE(window->isShown());
}

// A start button's routing may open the hero screen, which hides the window, before the window's own
// close runs: the window leaves the menu's screens all the same and the hero screen's close keeps it shut.
TEST_F(QuestsWindow, AWindowClosedUnderTheHeroScreenStaysClosedWhenThatScreenCloses) {
  // The screens manager has to exist before the window opens, or it would not count the window
  // among its active screens.
  auto& screens = testing_support::InstantiatePanel<ui::MainMenuScreensManager>("MainScreen");
  Open(ThreeDays());
  ASSERT_TRUE(window->isShown());
  ASSERT_EQ(screens.activeScreenCount(), 1);
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<heroes::OnHeroPanelOpenEvent>().Publish();
  EXPECT_FALSE(window->isShown());
  // The window is already hidden at this point, but Hide must still take it off the manager's
  // list. A window that stayed on the list would be brought back when the hero screen closes.
  window->Hide();
  EXPECT_EQ(screens.activeScreenCount(), 0);
  bus.GetEvent<heroes::OnHeroPanelCloseEvent>().Publish();
  EXPECT_FALSE(window->isShown());
}

TEST_F(QuestsWindow, TheTrackShowsReachedAndReceivedRewardsAndFillsTowardsTheNext) {
  auto data = ThreeDays();
  // Received is set by hand while the 60 points also reach this reward, which shows that a
  // received slot can no longer be picked although its threshold is met.
  data->rewards[0].isReceived = true;
  Open(data);
  EXPECT_EQ(Text(window->rewardsPanel(), "total/value"), "60");
  EXPECT_TRUE(Reward(0).isReceived());
  EXPECT_TRUE(Shown(Reward(0), "applyRewardButton/checker"));
  EXPECT_FALSE(Reward(0).canPick());
  EXPECT_FLOAT_EQ(Reward(0).progress(), 0.2f);  // (60 - 50) / (100 - 50)
  EXPECT_FALSE(Reward(1).canPick());
  // A bar runs from one reward to the next, so the last slot has none.
  EXPECT_FALSE(Reward(2).HasProgressBar());
  EXPECT_EQ(Text(Reward(1), "applyRewardButton/points"), "100");
  EXPECT_EQ(Text(Reward(1), "applyRewardButton/reward/gold/value"), "100");

  // All reached and received: every check mark, the bars between slots full.
  data->points = 200;
  for (auto& reward : data->rewards) reward.isReceived = true;
  // Sent to the open window in place of a second opening: the track must take new points and marks
  // from an update alone.
  core::GlobalEventManager::Get().GetEvent<events::OnQuestsGameEventUpdateEvent>().Publish(data);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(Reward(i), "applyRewardButton/checker")) << i;
    EXPECT_FALSE(Reward(i).canPick()) << i;
  }
  // The plain ratios would be (200 - 50) / 50 = 3 and (200 - 100) / 50 = 2; the bars are held at
  // 1.
  EXPECT_FLOAT_EQ(Reward(0).progress(), 1.0f);
  EXPECT_FLOAT_EQ(Reward(1).progress(), 1.0f);
}

// 45 points over the animator's ten coins: 4 each land, the total climbs with each and opens the
// second reward; the controller's update after the last coin sets the exact total.
TEST_F(QuestsWindow, ClaimedPointsFlyAsCoinsAndTheTrackFillsAsTheyLand) {
  auto data = ThreeDays();
  Open(data);
  std::vector<float> totals;
  // Samples the track's running total at each landing, so the test can see that it climbs in steps
  // and does not jump at the end.
  struct Watch {
    std::vector<float>* totals;
    events::QuestsEventRewardsPanel* track;
    void Landed(const float&) { totals->push_back(track->totalPoints()); }
  } watch{&totals, &window->rewardsPanel()};
  core::Subscriptions landings;
  landings.Add<events::OnQuestEventCoin2DFlyEndEvent>(&watch, &Watch::Landed);
  // Announces a claim of quest 0 worth 45 points. The event's own data still holds 60, so until
  // the update the window has only the coins to go by.
  core::GlobalEventManager::Get().GetEvent<events::OnEventQuestProgressSavedEvent>().Publish({0, 45, "QuestCoinBlue"});
  // Gives the coins time to take off. Without it the wait below could find no flying icons at once
  // and end before the animation began.
  world.RunFor(0.2);
  ASSERT_TRUE(world.RunUntil([&] { return animator->flyingIcons() == 0; }, 10.0));
  ASSERT_EQ(heard.lastCoins, 1);
  ASSERT_FALSE(totals.empty());
  EXPECT_LT(totals.front(), 100.0f);
  // Ten coins of 4 make 40, and 60 + 40 = 100. The 5 points lost in the division appear only with
  // the update below.
  EXPECT_FLOAT_EQ(window->rewardsPanel().totalPoints(), 100.0f);
  EXPECT_EQ(Text(window->rewardsPanel(), "total/value"), "100");
  // The total of exactly 100 already opens the reward at 100: the threshold counts as reached when
  // it is equalled.
  EXPECT_TRUE(Reward(1).canPick());
  EXPECT_FALSE(Reward(2).canPick());
  // An open slot's click names the slot, where the grant's animation starts.
  std::vector<const engine::Transform*> clicked;
  struct Clicks {
    std::vector<const engine::Transform*>* clicked;
    void On(const engine::Transform* const& at) { clicked->push_back(at); }
  } clicks{&clicked};
  landings.Add<events::OnQuestEventRewardClickEvent>(&clicks, &Clicks::On);
  Press(Reward(1), "applyRewardButton");
  EXPECT_EQ(clicked, std::vector<const engine::Transform*>{&Reward(1).transform()});
  // 60 + 45, the sum that a controller would have stored for the claim.
  data->points = 105;
  core::GlobalEventManager::Get().GetEvent<events::OnQuestsGameEventUpdateEvent>().Publish(data);
  EXPECT_EQ(Text(window->rewardsPanel(), "total/value"), "105");
  EXPECT_FLOAT_EQ(Reward(1).progress(), 0.1f);  // (105 - 100) / (150 - 100)
}

// With a day and no hours or minutes left the text steps every second, not every minute.
TEST_F(QuestsWindow, TheEndsInTextStepsBySecondsWhenNoHoursOrMinutesAreLeft) {
  auto data = ThreeDays();
  // The three readings fall at about 30.5, 29.4 and 28.4 seconds besides the one day, so each lies
  // in a different whole second while hours and minutes stay at zero.
  data->endDate = core::TimeManager::GetUtcNow().AddDays(1).AddSeconds(30.5);
  Open(data);
  const std::string first = Text(*window, "Frame/timer");
  world.RunFor(1.1);
  const std::string second = Text(*window, "Frame/timer");
  world.RunFor(1.0);
  EXPECT_NE(first, second);
  EXPECT_NE(second, Text(*window, "Frame/timer"));
}

TEST_F(QuestsWindow, AtTheEventsEndTheWindowAndTheCardHide) {
  auto data = ThreeDays();
  // Ends the event three seconds from now. The window and the card each follow this date on their
  // own, and the run of five seconds passes it for both.
  data->endDate = core::TimeManager::GetUtcNow().AddSeconds(3);
  auto& card = testing_support::InstantiatePanel<events::QuestsEventButton>("QuestsEventButton", canvas_);
  card.SetEventData(data);
  Open(data);
  ASSERT_TRUE(window->isShown());
  world.RunFor(5.0);
  EXPECT_FALSE(window->isShown());
  EXPECT_FALSE(card.gameObject().activeSelf());
}

TEST_F(QuestsWindow, TheCardShowsCountsGlowsUntilClickedAndSelectsItsEvent) {
  auto data = ThreeDays();
  auto& card = testing_support::InstantiatePanel<events::QuestsEventButton>("QuestsEventButton", canvas_);
  card.SetEventData(data);
  EXPECT_EQ(Text(card, "pointsPanel/value"), "60");
  EXPECT_EQ(Text(card, "completeQuestsPanel/value"), "1");
  // Setting the data fills in the counts but does not start the glow; that takes UpdateSlots.
  EXPECT_FALSE(card.isGlowing());
  card.UpdateSlots();  // quest 0 can be claimed
  EXPECT_TRUE(card.isGlowing());
  EXPECT_TRUE(Shown(card, "coinBadge"));
  // Claimed meanwhile: the glow stays until the click.
  data->quests[0].isComplete = true;
  // The 60 points also reach the reward at 50. With the rewards gone and quest 0 claimed nothing
  // is left to claim, so the glow seen below can only be the earlier one kept.
  data->rewards.clear();
  card.UpdateSlots();
  EXPECT_TRUE(card.isGlowing());
  EXPECT_EQ(Text(card, "completeQuestsPanel/value"), "2");
  Press(card, "chooseEventButton");
  EXPECT_FALSE(card.isGlowing());
  EXPECT_FALSE(Shown(card, "coinBadge"));
  ASSERT_EQ(heard.selected.size(), 1u);
  EXPECT_EQ(heard.selected[0], data);
}

// Announced: only the time to its start, refreshed every minute, and no reaction to clicks.
TEST_F(QuestsWindow, AnAnnouncedCardShowsOnlyItsStartAndTakesNoClicks) {
  auto data = ThreeDays();
  // Moves the start into the future but keeps the 60 points and the quests, so the panels hidden
  // below have values they could have shown.
  data->startDate = core::TimeManager::GetUtcNow().AddDays(1).AddSeconds(120);
  auto& card = testing_support::InstantiatePanel<events::QuestsEventButton>("QuestsEventButton", canvas_);
  // Taken before the card changes to its announced look, which moves the name to a height of 35
  // and must leave its horizontal position alone.
  const float x = card.transform().Find("eventNameAndMapName")->gameObject().GetComponent<engine::RectTransform>()
                      ->anchoredPosition().x;
  card.SetEventData(data);
  card.ShowComingSoonUI();
  card.StartStartsInTimer(data->startDate);
  world.RunFor(0.1);
  for (const char* hidden : {"pointsPanel", "completeQuestsPanel", "endsInPanel"}) {
    EXPECT_FALSE(Shown(card, hidden)) << hidden;
  }
  ASSERT_TRUE(Shown(card, "startsInText"));
  const std::string startsIn = Text(card, "startsInText");
  EXPECT_TRUE(startsIn.starts_with(engine::Localization::Translate("tkStartsIn"))) << startsIn;
  const engine::Vector2 name =
      card.transform().Find("eventNameAndMapName")->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_EQ(name.y, 35.0f);
  EXPECT_EQ(name.x, x);
  // One minute and a second, so the text, refreshed by the minute, must have changed at least
  // once.
  world.RunFor(61.0);
  EXPECT_NE(Text(card, "startsInText"), startsIn);
  // Quest 0 stands at its target, which makes a running event's card glow; an announced one must
  // stay dark.
  card.UpdateSlots();
  EXPECT_FALSE(card.isGlowing());
  Press(card, "chooseEventButton");
  EXPECT_TRUE(heard.selected.empty());
}

// The badge on the events button asks at its start: told a reward is open it shows at once; a
// click hides it and asks for the window; the window's opening hides it too.
TEST_F(QuestsWindow, TheBadgeShowsWhenToldAndHidesOnClickOrWhenTheWindowOpens) {
  // Answers a badge's question as the real controller does, by an event on the bus. The flag open
  // decides whether there is a reward to report, so the same listener serves both halves of the
  // test.
  struct Controller {
    bool open = true;
    void Appear(events::QuestsEventNotificationButton* const& badge) {
      badge->UpdateCoinIcon("QuestCoinBlue");
      if (open) core::GlobalEventManager::Get().GetEvent<events::OnQuestGameEventFreeRewardExistEvent>().Publish();
    }
  } controller;
  core::Subscriptions answer;
  // Subscribed before the first badge is made, because a badge asks only once, at its start.
  answer.Add<events::OnQuestsEventNotificationButtonAppearAvent>(&controller, &Controller::Appear);
  // Creates the whole events button and picks out the badge beneath it, so the badge is tested
  // where the layout really puts it.
  const auto make = [&] {
    auto& button = testing_support::InstantiatePanel<events::GameEventsButton>("GameEventsButton", canvas_);
    return button.transform().Find("questsEventNotification")->gameObject().GetComponent<events::QuestsEventNotificationButton>();
  };
  events::QuestsEventNotificationButton* badge = make();
  ASSERT_NE(badge, nullptr);
  // The badge's start comes with the first frames after its creation, so the world must run before
  // the question can be heard.
  world.RunFor(0.05);
  ASSERT_EQ(heard.badges, std::vector<events::QuestsEventNotificationButton*>{badge});
  EXPECT_TRUE(badge->isShown());
  EXPECT_EQ(badge->transform().Find("coin")->gameObject().GetComponent<engine::Image>()->sprite(), "QuestCoinBlue");
  badge->GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress + 0.05);
  EXPECT_EQ(heard.badgeClicks, 1);
  EXPECT_FALSE(badge->isShown());

  core::GlobalEventManager::Get().GetEvent<events::OnCanClaimQuestsExistsEvent>().Publish();
  // A quest ready to claim shows the badge just as an open reward does, and does so again after
  // the click that hid it.
  EXPECT_TRUE(badge->isShown());
  Open(ThreeDays());
  EXPECT_FALSE(badge->isShown());

  // Nothing claimable: a new badge stays hidden.
  controller.open = false;
  events::QuestsEventNotificationButton* quiet = make();
  world.RunFor(0.05);
  // The first badge still exists, so a count of two shows that the new badge asked once and the
  // old one did not ask again.
  EXPECT_EQ(heard.badges.size(), 2u);
  EXPECT_FALSE(quiet->isShown());
}

}  // namespace
