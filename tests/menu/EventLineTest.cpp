/*
 * Feeds event entries to the events reader and checks the line of buttons that the game-mode panel
 * builds from them: which events get one, how wide the line is, and how countdowns, alerts, locks,
 * clicks and info windows behave. Data runs from JSON text through GameEventsSystem to the line's
 * buttons, and a click passes the chosen event on to TimeModeController and GameModeController.
 * The clock, account store, group and game mode are shared state, set before the components are
 * made. Seen rounds are remembered in NetworkPrefs under a key built from the event's name and
 * start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/GameModePanel.h"
#include "src/modes/GameModePanelEvents.h"
#include "src/modes/timemode/TimeModeController.h"
#include "src/modes/timemode/TimeModeEvents.h"
#include "src/run/GameModeController.h"
#include "src/run/GameModeEvents.h"
#include "src/social/GroupController.h"
#include "src/ui/MainMenuControler.h"
#include "src/ui/modes/GameEventsPanel.h"
#include "src/ui/modes/GameModeButton.h"
#include "src/ui/modes/ModeButtonEvents.h"
#include "src/ui/modes/SurvivalModeButton.h"
#include "src/ui/modes/SurvivalModeInfo.h"
#include "src/ui/modes/TimeModeButton.h"
#include "src/ui/modes/TimeModeInfo.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using run::GameModeType;

// Noon of 2 January 2027; the device's zone is UTC.
const engine::DateTime kNow{2027, 1, 2, 12, 0, 0};

// Counts whole days from the midnight of kNow's date, so Day(0) began twelve hours before kNow and
// an event starting on it is already running.
std::string Day(int fromNow) { return kNow.Date().AddDays(fromNow).ToString("dd.MM.yyyy"); }

// A time-mode event on map 1 that started yesterday.
Json TimeEvent(const std::string& name, int endDay = 3) {
  // The value under statDate becomes the event's startDate, and with it part of the key that marks
  // a round as seen. The end is the midnight at which endDay begins, so the default 3 leaves two
  // and a half days after kNow.
  return {{"eventType", "time_mode"}, {"eventName", name}, {"statDate", Day(-1)}, {"endDate", Day(endDay)},
          {"mapNumber", 1}, {"mobsWavesNames", {"World0Mobs"}}, {"elitesNames", {"SkeletonEliteMob"}}};
}

Json SurvivalEvent(const std::string& name) {
  // Everything but the type is shared with a time event, so differences in the line come from the
  // type alone.
  Json event = TimeEvent(name);
  event["eventType"] = "survival_mode";
  return event;
}

// The game-mode panel with its event line, the events reader and the time mode's controller, the
// clock at a moment given as seconds after kNow.
struct EventLine {
  // By default the account has the time mode unlocked and plays alone; an empty object as prefs
  // leaves the mode locked.
  explicit EventLine(Json prefs = Json{{"IsTimeModeUnlock", 1}}, std::vector<std::string> party = {},
                     double secondsFromNow = 0) {
    // With no zone offset, the dates in the entries and the server clock count from the same
    // midnight.
    engine::Device::Get().set_utcOffset(0);
    core::TimeManager::SetServerTime(kNow.AddSeconds(secondsFromNow).ToUnixSeconds());
    testing_support::LoadStore("account", std::move(prefs));
    // Read before the next line moves the party away; inside that call the check could run after
    // the move.
    const bool inParty = !party.empty();
    social::GroupController::SetGroup(inParty, std::move(party));
    // The mode is kept statically, so it is set to a known value that the click tests can compare
    // with.
    run::GameModeController::set_gameMode(GameModeType::adventure);
    auto& controllers = engine::GameObject::Create("Controllers");
    system = &controllers.AddComponent<events::GameEventsSystem>();
    timeMode = &controllers.AddComponent<modes::TimeModeController>();
    panel = &testing_support::InstantiatePanel<modes::GameModePanel>("GameModePanel");
    line = panel->transform().Find("Window/Modes/EventModes")->gameObject().GetComponent<ui::GameEventsPanel>();
    info = panel->transform().Find("TimeInfo")->gameObject().GetComponent<ui::TimeModeInfo>();
    subs.Add<ui::OnTimeModeButtonClickEvent>(this, &EventLine::OnTimeModeClick);
    subs.Add<run::OnNewModeOpenEvent>(this, &EventLine::OnNewMode);
    subs.Add<modes::OnTimeModeTimerEndEvent>(this, &EventLine::OnTimerEnd);
    // One frame lets the new components start before the first entries are read.
    world.Step();
  }
  void OnTimeModeClick() { ++timeModeClicks; }
  void OnNewMode(const GameModeType& mode) { newModes.push_back(mode); }
  void OnTimerEnd() { ++timerEnds; }

  void Read(const std::vector<Json>& entries) {
    // ParseConfig takes text, so the entries are written out as one JSON array; the step after it
    // lets the line rebuild its buttons.
    system->ParseConfig(Json(entries).dump());
    world.Step();
  }
  std::vector<ui::TimeModeButton*> TimeButtons() const {
    std::vector<ui::TimeModeButton*> buttons;
    for (const auto& made : line->eventsButtons()) {
      // Empty entries and survival buttons are passed over, the latter because they carry no
      // TimeModeButton. Hidden time buttons are still returned.
      if (auto* button = made ? made->GetComponent<ui::TimeModeButton>() : nullptr) buttons.push_back(button);
    }
    return buttons;
  }
  ui::TimeModeButton& Only() const {
    const auto buttons = TimeButtons();
    EXPECT_EQ(buttons.size(), 1u);
    // The expectation above does not stop the test, so at() matters: an empty list throws here
    // instead of being read past its end.
    return *buttons.at(0);
  }
  void Press(engine::Component& on, const std::string& path) {
    on.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    // The press takes effect only after this much running time, so callers can check its result at
    // once.
    world.RunFor(testing_support::kButtonPress);
  }
  // Needs the line and its parents to be active, so it tells more than the line's own flag.
  bool LineShown() const { return line->gameObject().activeInHierarchy(); }
  float LineWidth() const { return line->content().sizeDelta().x; }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  events::GameEventsSystem* system = nullptr;
  modes::TimeModeController* timeMode = nullptr;
  modes::GameModePanel* panel = nullptr;
  ui::GameEventsPanel* line = nullptr;
  ui::TimeModeInfo* info = nullptr;
  core::Subscriptions subs;
  int timeModeClicks = 0;
  int timerEnds = 0;
  std::vector<GameModeType> newModes;
};

TEST(EventLine, TheLineIsAsWideAsItsShownColumnsAndEmptyItHides) {
  const struct {
    const char* name;
    std::vector<Json> events;
    // Two buttons share a column and a column is 660 wide: one or two shown events give 660, and
    // three need a second column, 2 * 660 = 1320.
    int shown;
    float width;  // 0: the line is hidden
  } cases[] = {
      {"none", {}, 0, 0},
      {"one", {TimeEvent("a")}, 1, 660},
      {"two", {TimeEvent("a"), TimeEvent("b")}, 2, 660},
      {"three", {TimeEvent("a"), TimeEvent("b"), TimeEvent("c")}, 3, 1320},
      // Survival stays locked: its running and announced buttons stand hidden and uncounted.
      {"survival only", {SurvivalEvent("s")}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case keeps one case's buttons and stored marks out of the next.
    EventLine f;
    f.Read(c.events);
    EXPECT_EQ(f.line->activeEventsCount(), c.shown);
    EXPECT_EQ(f.LineShown(), c.width > 0);
    if (c.width > 0) EXPECT_FLOAT_EQ(f.LineWidth(), c.width);
  }
}

TEST(EventLine, OnlyRunningTimeAndSurvivalEventsGetButtonsAndARebuildCountsFromNothing) {
  EventLine f;
  Json later = TimeEvent("later");
  // Starts tomorrow and has no announcement date, so it gets no button yet.
  later["statDate"] = Day(1);
  Json announced = SurvivalEvent("announced");
  announced["statDate"] = Day(2);
  // The start is two days off but the announcement began yesterday, so this one gets a button
  // marked as an announcement.
  announced["announcementDate"] = Day(-1);
  Json chest = TimeEvent("chest");
  // The update lays the chest's own fields over a time event that is running, so its type is what
  // keeps it off the line.
  chest.update({{"eventType", "unique_chest"}, {"eventNumber", 3}, {"eventDiscription", "tkChestEventDescription"},
                {"shopSlotDescription", "tkChestEventSlot"}, {"descriptionXPos", -40}});
  f.Read({TimeEvent("a"), TimeEvent("b"), TimeEvent("c"), later, SurvivalEvent("s"), announced, chest});
  ASSERT_EQ(f.line->eventsButtons().size(), 5u) << "three time buttons, a running and an announced survival one";
  // Five buttons exist but three count, because the two survival ones are hidden by their lock.
  EXPECT_EQ(f.line->activeEventsCount(), 3);
  std::vector<std::string> survival;
  for (const auto& made : f.line->eventsButtons()) {
    if (const auto* button = made->GetComponent<ui::SurvivalModeButton>()) {
      EXPECT_FALSE(made->activeSelf()) << "the survival mode is locked";
      // The suffix tells the two kinds apart, so \"announced announced\" is the event named
      // announced, shown as an announcement.
      survival.push_back(button->survivalEvent()->eventName + (button->isAnnouncement() ? " announced" : ""));
    }
  }
  EXPECT_EQ(survival, (std::vector<std::string>{"s", "announced announced"}));

  // A second read replaces the buttons and the count: 1 and not 3 + 1.
  f.Read({TimeEvent("d")});
  EXPECT_EQ(f.line->activeEventsCount(), 1) << "counted from 0";
  EXPECT_FLOAT_EQ(f.LineWidth(), 660);
  ASSERT_EQ(f.TimeButtons().size(), 1u);
  EXPECT_EQ(f.Only().timeModeEvent()->eventName, "d");
}

TEST(EventLine, ALockedTimeModesButtonsShowOnItsUnlockWithoutARebuild) {
  // The prefs hold no unlock value, so the three buttons are made but stay hidden, and the count
  // is 0.
  EventLine f(Json::object());
  f.Read({TimeEvent("a"), TimeEvent("b"), TimeEvent("c")});
  EXPECT_EQ(f.line->activeEventsCount(), 0);
  EXPECT_FALSE(f.LineShown());
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::hard);
  EXPECT_FALSE(f.LineShown()) << "another mode's unlock shows none";
  // Written before the event is published, so that buttons looking up the unlock on the event find
  // it set.
  backend::NetworkPrefs::SetInt("IsTimeModeUnlock", 1);
  core::GlobalEventManager::Get().GetEvent<run::OnGameModeUnlockEvent>().Publish(GameModeType::time);
  EXPECT_EQ(f.line->activeEventsCount(), 3);
  EXPECT_TRUE(f.LineShown());
  EXPECT_FLOAT_EQ(f.LineWidth(), 1320);
  // Still the three buttons from the one read: the unlock showed them and made no new ones.
  EXPECT_EQ(f.line->eventsButtons().size(), 3u);
}

// The countdown: its text and how often it looks again.
TEST(EventLine, TheCountdownShowsDaysAndHoursHoursAndMinutesOrMinutesEachSecond) {
  const struct {
    const char* name;
    // The seconds beyond a round figure decide the case. 59 * 60 + 1 shows 59m and drops to 58m
    // within 2.5 seconds, while 3600 + 1 goes below the hour in that time and still shows 1h 0m
    // until its next look.
    double secondsToEnd;  // from the clock's start to the event's end
    bool nextEventTimer;
    const char* text;
    double later;  // seconds run after the first look
    const char* textLater;
  } cases[] = {
      {"two days five hours", 2 * 86400 + 5 * 3600 + 600, false, "Ends in 2d 5h", 30, "Ends in 2d 5h"},
      {"exactly one hour", 3600 + 30, false, "Ends in 1h 0m", 20, "Ends in 1h 0m"},
      {"59 minutes, refreshed each second", 59 * 60 + 1, false, "Ends in 59m", 2.5, "Ends in 58m"},
      // The hours' text is looked at once a minute.
      {"an hour and a second", 3600 + 1, false, "Ends in 1h 0m", 2.5, "Ends in 1h 0m"},
      {"the next event's timer", 40 * 60 + 30, true, "New event in 40m", 1, "New event in 40m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The event ends at midnight after two days; the clock starts the time given before it.
    const double start = 3 * 86400 - 12 * 3600 - c.secondsToEnd;
    // The end lies 3 * 86400 - 12 * 3600 = 216000 seconds after kNow. For \"exactly one hour\" the
    // clock thus starts at 216000 - 3630 = 212370, and after the 20 seconds run more than an hour
    // is still left.
    EventLine f(Json{{"IsTimeModeUnlock", 1}}, {}, start);
    Json event = TimeEvent("a", 3);
    // This flag changes just the wording, from \"Ends in\" to \"New event in\"; the time is still
    // counted to this event's end.
    if (c.nextEventTimer) event["isShowNextEventTimer"] = 1;
    f.Read({event});
    ui::TimeModeButton& button = f.Only();
    EXPECT_EQ(button.timerText().text(), c.text);
    f.world.RunFor(c.later);
    EXPECT_EQ(button.timerText().text(), c.textLater);
  }
}

TEST(EventLine, TheCountdownsEndEmptiesItsTextAndReadsTheEventsAgain) {
  // The clock starts two seconds before the event's end, so the event is still running when it is
  // read and the three seconds below carry it past the end.
  EventLine f(Json{{"IsTimeModeUnlock", 1}}, {}, 3 * 86400 - 12 * 3600 - 2);
  f.Read({TimeEvent("a", 3)});
  ASSERT_EQ(f.line->activeEventsCount(), 1);
  f.world.RunFor(3);
  // The end is announced once, not again on each later look at the clock.
  EXPECT_EQ(f.timerEnds, 1);
  // No document was fetched in this client: the new read finds no events.
  EXPECT_EQ(f.line->activeEventsCount(), 0);
  EXPECT_FALSE(f.LineShown());
}

TEST(EventLine, EachRoundOfAnEventRaisesItsAlertOnceUntilThePanelCloses) {
  EventLine f;
  // The menu's controls are made before the entries are read, so the modes button exists to
  // receive the new event's mark; Get below finds it.
  testing_support::InstantiatePanel<ui::MainMenuControler>("PlayControls");
  ui::GameModeButton* modesButton = ui::GameModeButton::Get();
  ASSERT_NE(modesButton, nullptr);
  f.world.Step();
  ASSERT_FALSE(modesButton->isAlertShown(GameModeType::time));
  f.Read({TimeEvent("tkTimeModeEventSandglass")});
  EXPECT_TRUE(modesButton->isAlertShown(GameModeType::time)) << "the modes bar's mark too";
  ui::TimeModeButton* button = &f.Only();
  const std::string firstKey = button->eventKey();
  // The start day as UTC Unix seconds.
  const int start = static_cast<int>(kNow.Date().AddDays(-1).ToUnixSeconds());
  // The start is part of the key, so each round of an event with the same name keeps a seen mark
  // of its own.
  EXPECT_EQ(firstKey, "tkTimeModeEventSandglass" + std::to_string(start) + "_event");
  EXPECT_TRUE(button->isAlertShown());
  // The alert and the info button take turns: one is shown while the other is hidden.
  EXPECT_FALSE(button->isInfoShown());
  EXPECT_EQ(f.newModes, std::vector<GameModeType>{GameModeType::time});

  // Opens the panel first, since it is the closing of a shown panel that marks its events as seen.
  core::GlobalEventManager::Get().GetEvent<ui::OnGameModeButtonClickEvent>().Publish();
  f.Press(*f.panel, "Window/Close");
  EXPECT_FALSE(button->isAlertShown());
  EXPECT_TRUE(button->isInfoShown());
  // The mark is the round's start stored under its key, and a later read compares against it.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(firstKey, 0), start);

  // The read makes a new button for the same round, which finds the stored mark and raises neither
  // the alert nor a second notice.
  f.Read({TimeEvent("tkTimeModeEventSandglass")});
  EXPECT_FALSE(f.Only().isAlertShown()) << "seen";
  EXPECT_EQ(f.newModes.size(), 1u);

  Json nextRound = TimeEvent("tkTimeModeEventSandglass");
  // The name stays and the start moves by a day to today's midnight, which gives a running event
  // with another key and so without a mark.
  nextRound["statDate"] = Day(0);
  f.Read({nextRound});
  EXPECT_NE(f.Only().eventKey(), firstKey);
  EXPECT_TRUE(f.Only().isAlertShown()) << "a new start is a new round";
  EXPECT_EQ(f.newModes.size(), 2u);
}

TEST(EventLine, TheLockReadsTheExpeditionsSentenceWithFourForSixOrThatAPartyCannotPlayIt) {
  // Both sixes become fours, the marked one and the plain one, and the short <>...</> marks turn
  // into a full colour tag.
  EXPECT_EQ(ui::TimeModeButton::LockText("Beat boss <>6</> of world 6"),
            "Beat boss <color=#FCF907FF>4</color> of world 4");
  // The mode is unlocked in the prefs here, so the lock can come just from the party.
  EventLine party(Json{{"IsTimeModeUnlock", 1}}, {"friend"});
  party.Read({TimeEvent("a")});
  EXPECT_TRUE(party.Only().isLockShown());
  EXPECT_EQ(party.Only().lockDescription().text(), engine::Localization::Translate("tkNotAvailableInGroupGame"));
}

TEST(EventLine, AClickOnAnOpenButtonMakesItsEventTheTimeModesRunAndClosesThePanel) {
  EventLine f;
  f.Read({TimeEvent("tkTimeModeEventSandglass")});
  ui::TimeModeButton& button = f.Only();
  EXPECT_FALSE(button.isLockShown());
  EXPECT_EQ(button.mapName().text(), engine::Localization::Translate("tkTimeModeEventSandglass"));
  // The panel is opened first, so that its being closed at the end is the click's doing.
  core::GlobalEventManager::Get().GetEvent<ui::OnGameModeButtonClickEvent>().Publish();
  ASSERT_TRUE(f.panel->isShown());
  f.Press(button, "Button");
  // Compares addresses: the controller must hold the very event object the button was made for.
  EXPECT_EQ(f.timeMode->currentEvent(), button.timeModeEvent().get());
  EXPECT_EQ(f.timeMode->GetMapNumber(), 1);
  EXPECT_EQ(run::GameModeController::GetMode(), GameModeType::time);
  EXPECT_EQ(f.timeModeClicks, 1);
  EXPECT_FALSE(f.panel->isShown());
  // Starting the event stores the same mark as closing the panel does, so the alert does not come
  // back for this round.
  EXPECT_EQ(backend::NetworkPrefs::GetValue(button.eventKey()), Json(button.timeModeEvent()->startDate.ToUnixSeconds()))
      << "played counts as seen";
}

TEST(EventLine, AClickDoesNothingWhileTheModeIsLockedOrInAParty) {
  const struct {
    const char* name;
    Json prefs;
    std::vector<std::string> party;
  } cases[] = {
      {"locked", Json::object(), {}},
      {"in a party", Json{{"IsTimeModeUnlock", 1}}, {"friend"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventLine f(c.prefs, c.party);
    f.Read({TimeEvent("a")});
    ASSERT_EQ(f.TimeButtons().size(), 1u);
    // Taken from the list even when it is hidden: in the locked case the button exists but is not
    // shown.
    ui::TimeModeButton& button = *f.TimeButtons()[0];
    // Calling the handler directly skips the Button component, so the refusal has to come from the
    // handler's own check of lock and party.
    button.OnButtonClick();
    EXPECT_EQ(f.timeMode->currentEvent(), nullptr);
    EXPECT_EQ(run::GameModeController::GetMode(), GameModeType::adventure);
    EXPECT_EQ(f.timeModeClicks, 0);
    // A refused click must not store the start either, or the event would lose its alert without
    // having been played.
    EXPECT_NE(backend::NetworkPrefs::GetValue(button.eventKey()), Json(button.timeModeEvent()->startDate.ToUnixSeconds()))
        << "not seen";
  }
}

TEST(EventLine, TheInfoButtonShowsTheEventsMapAndName) {
  EventLine f;
  f.Read({TimeEvent("tkTimeModeEventSandglass")});
  // The new event's alert hides the info button until the panel closes.
  core::GlobalEventManager::Get().GetEvent<ui::OnGameModeButtonClickEvent>().Publish();
  f.Press(*f.panel, "Window/Close");
  // Opened a second time, because the info button came into view with the closing and is now
  // pressed in a shown panel.
  core::GlobalEventManager::Get().GetEvent<ui::OnGameModeButtonClickEvent>().Publish();
  ui::TimeModeButton& button = f.Only();
  ASSERT_TRUE(button.isInfoShown());
  f.Press(button, "Info");
  EXPECT_TRUE(f.info->isShown());
  // The entry's mapNumber is 1, so the window must show the controller's image for map 1. The next
  // check keeps two empty sprites from passing as equal.
  EXPECT_EQ(f.info->mapImage().sprite(), f.timeMode->GetMapImage(1));
  EXPECT_FALSE(f.info->mapImage().sprite().empty());
  EXPECT_EQ(f.info->mapName().text(), engine::Localization::Translate("tkTimeModeEventSandglass"));
  f.Press(*f.info, "content/closeButton");
  EXPECT_FALSE(f.info->isShown());
}

// The survival buttons stand hidden while the mode is locked; their info opens its panel all the same.
TEST(EventLine, ASurvivalButtonsInfoOpensTheSurvivalInfo) {
  EventLine f;
  f.Read({SurvivalEvent("tkSurvivalEventBastion")});
  auto& survivalInfo = *f.panel->transform().Find("SurvivalInfo")->gameObject().GetComponent<ui::SurvivalModeInfo>();
  // The button is in the list although the lock hides it, which is why it is taken from there and
  // not looked up among the shown ones.
  ASSERT_EQ(f.line->eventsButtons().size(), 1u);
  auto* button = f.line->eventsButtons()[0]->GetComponent<ui::SurvivalModeButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(survivalInfo.isShown());
  core::GlobalEventManager::Get().GetEvent<ui::OnGameModeButtonClickEvent>().Publish();
  // A direct call reaches the info handler although the button's object is inactive, and neither
  // the lock nor the hidden state stops it.
  button->OnInfoClick();
  EXPECT_TRUE(survivalInfo.isShown());
  f.Press(survivalInfo, "content/closeButton");
  EXPECT_FALSE(survivalInfo.isShown());
}

}  // namespace
