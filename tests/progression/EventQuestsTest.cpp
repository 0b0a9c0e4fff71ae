/*
 * Drives the event section of the quests tab from config text to finished slots: which events get
 * one, how the reward ladder is claimed, what the countdown says and when a slot counts as new. A
 * test feeds entries to the events reader, may edit a record, and then has the section made anew
 * to see the edit. Claims live in the account's store and the seen mark in the device settings, so
 * each is checked in its own place. The last test puts the section into the whole pass window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/events/GameEventsSystem.h"
#include "src/modes/survival/SurvivalModeController.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/quests/EventQuestProgressSlot.h"
#include "src/progression/quests/EventQuestSlot.h"
#include "src/progression/quests/EventsQuestsPanel.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/progression/quests/SeasonQuestsPanel.h"
#include "src/progression/quests/SpetialQuestsPanel.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/QuestsFixture.h"
#include "tests/support/TestWorld.h"

namespace event_quests {

using engine::Json;
using progression::EventQuestSlot;
using run::GameModeType;

// Noon of 2 January 2027; the device's zone is UTC.
const engine::DateTime kNow{2027, 1, 2, 12, 0, 0};

// The text carries no time, so it stands for the midnight that opens the day: Day(0) is
// 02.01.2027, already twelve hours past at kNow, and Day(-1) is 01.01.2027.
std::string Day(int fromNow) { return kNow.Date().AddDays(fromNow).ToString("dd.MM.yyyy"); }

// A survival event from startDay to endDay (days from kNow) with the reward ladder 50, 100, 150.
Json Survival(const std::string& name, int startDay = -1, int endDay = 3) {
  // By default the event runs from 1 to 5 January and is under way at kNow. The start's key is
  // spelled statDate; the tab test at the end overwrites it by that name, and another spelling
  // there would leave the old date in place.
  return {{"eventType", "survival_mode"}, {"eventName", name}, {"statDate", Day(startDay)}, {"endDate", Day(endDay)},
          {"questData", {{"rewardsValues", {50, 100, 150}}, {"healthDifficultCoefs", {1, 1.2, 1.4}},
                         {"damageDifficultCoefs", {1, 1.1, 1.2}}}}};
}
// Announced since yesterday and lasting four days; any positive startDay puts the start after
// kNow.
Json Announced(const std::string& name, int startDay = 1) {
  Json event = Survival(name, startDay, startDay + 4);
  event["announcementDate"] = Day(-1);
  return event;
}

template <class E, class... A>
void Publish(A&&... payload) {
  core::GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// The quests tab's event section over the events reader and the survival mode, the clock at a
// moment given as seconds after kNow.
struct EventQuests {
  explicit EventQuests(Json prefs = Json::object(), double secondsFromNow = 0) {
    // Zone and clock are set before the reader exists, as config dates are judged against them. A
    // zone offset of 0 lines the config's midnights up with kNow.
    engine::Device::Get().set_utcOffset(0);
    core::TimeManager::SetServerTime(kNow.AddSeconds(secondsFromNow).ToUnixSeconds());
    testing_support::LoadStore("account", std::move(prefs));
    auto& controllers = engine::GameObject::Create("Controllers");
    system = &controllers.AddComponent<events::GameEventsSystem>();
    controllers.AddComponent<modes::SurvivalModeController>();
    panel = &testing_support::InstantiatePanel<progression::EventsQuestsPanel>("EventsQuestsPanel");
    subs.Add<progression::OnEventQuestGetRewardEvent>(this, &EventQuests::OnReward);
    subs.Add<progression::OnQuestSelectEvent>(this, &EventQuests::OnSelect);
    world.Step();
  }
  void OnReward(const std::shared_ptr<events::GameEvent>& event) { rewarded.push_back(event); }
  void OnSelect(const std::pair<int, GameModeType>& selected) { selects.push_back(selected); }

  // The reader parses text, so the entries are dumped to JSON first. A read makes new records:
  // wins set on an earlier one have to be set again.
  void Read(const std::vector<Json>& entries) {
    system->ParseConfig(Json(entries).dump());
    world.Step();
  }
  // The event records stay; the section is made anew from them.
  void Rebuild() {
    // Needed after a test edits a record, because the slots take their state when they are made.
    // Fetch the slots again afterwards instead of keeping old pointers.
    Publish<run::OnGameEventsLoadEvent>();
    world.Step();
  }
  void Unlock() {
    Publish<run::OnGameModeUnlockEvent>(GameModeType::survival);
    world.Step();
  }
  // The index counts the reader's events, not the slots, and the two differ when an event gets no
  // slot. A bad index throws from at, and a record of another type throws from the reference cast.
  events::SurvivalModeEventData& Record(std::size_t i = 0) const {
    return dynamic_cast<events::SurvivalModeEventData&>(*system->GetActiveEvents().at(i));
  }
  EventQuestSlot& Only() const {
    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is only
    // recorded here. With no slot at all, at(0) throws right after.
    const auto slots = panel->slots();
    EXPECT_EQ(slots.size(), 1u);
    return *slots.at(0);
  }
  void Press(engine::Component& on, const std::string& path) {
    on.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // Which steps of the ladder are claimed ('x'), waiting for their claim ('>') or neither ('.').
  static std::string Ladder(const EventQuestSlot& slot) {
    std::string marks;
    // Claimed is asked before waiting, so it wins if a step reports both. Two wins with one claim
    // among three steps read "x>.".
    for (const progression::EventQuestProgressSlot* step : slot.progressSlots()) {
      marks += step->isGetted() ? 'x' : step->isNext() ? '>' : '.';
    }
    return marks;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  events::GameEventsSystem* system = nullptr;
  progression::EventsQuestsPanel* panel = nullptr;
  core::Subscriptions subs;
  std::vector<std::shared_ptr<events::GameEvent>> rewarded;
  std::vector<std::pair<int, GameModeType>> selects;
};

TEST(EventQuests, RunningEventsWithALadderAndAnnouncedOnesGetSlotsHiddenUntilTheSurvivalUnlock) {
  EventQuests f;
  Json noLadder = Survival("noLadder");
  noLadder.erase("questData");
  // Not started and not announced: the reader keeps it, no slot shows it.
  f.Read({Survival("ended", -5, 0), Survival("running"), noLadder, Survival("later", 1, 4), Announced("announced")});
  // Two of the five entries remain, in config order. The one named ended stops at Day(0), whose
  // midnight lies behind kNow, so an end date does not include its own day.
  const auto slots = f.panel->slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0]->gameEventData()->eventName, "running");
  EXPECT_FALSE(slots[0]->isAnnounce());
  EXPECT_EQ(slots[1]->gameEventData()->eventName, "announced");
  EXPECT_TRUE(slots[1]->isAnnounce());
  for (EventQuestSlot* slot : slots) EXPECT_FALSE(slot->gameObject().activeSelf()) << "the survival mode is locked";
  EXPECT_FALSE(f.panel->isTitleShown());

  Publish<run::OnGameModeUnlockEvent>(GameModeType::time);
  EXPECT_FALSE(slots[0]->gameObject().activeSelf()) << "another mode's unlock";
  f.Unlock();
  // These pointers were fetched before the unlock, so the unlock must show the slots that already
  // exist and not replace them.
  for (EventQuestSlot* slot : slots) EXPECT_TRUE(slot->gameObject().activeSelf());
  EXPECT_TRUE(f.panel->isTitleShown());
  const auto* running = slots[0]->transform().Find("mainContent");
  EXPECT_TRUE(running->gameObject().activeSelf());
  EXPECT_FALSE(slots[1]->transform().Find("mainContent")->gameObject().activeSelf());
  EXPECT_TRUE(slots[1]->transform().Find("announcementContent")->gameObject().activeSelf());
  EXPECT_EQ(slots[0]->progressSlots().size(), 3u);

  // A read without events empties the section.
  f.Read({});
  EXPECT_TRUE(f.panel->slots().empty());
  EXPECT_FALSE(f.panel->isTitleShown());
}

TEST(EventQuests, AWonRewardIsClaimedOnceAndTheClaimSurvivesARebuild) {
  EventQuests f;
  f.Read({Survival("tkSurvivalEventBastion")});
  f.Record().winCounts = 1;
  f.Rebuild();
  f.Unlock();
  EventQuestSlot* slot = &f.Only();
  EXPECT_EQ(EventQuests::Ladder(*slot), ">..");
  EXPECT_TRUE(slot->isClaimShown());
  EXPECT_EQ(slot->rewardValue(), "50");
  EXPECT_FALSE(slot->isNextRewardShown());

  f.Press(*slot, "mainContent/getRewardButton");
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 50);
  EXPECT_EQ(backend::NetworkPrefs::GetInt(EventQuestSlot::RewardsGotKey(f.Record())), 1);
  ASSERT_EQ(f.rewarded.size(), 1u);
  EXPECT_EQ(f.rewarded[0].get(), &f.Record());
  EXPECT_EQ(EventQuests::Ladder(*slot), "x..");
  EXPECT_FALSE(slot->isClaimShown());
  EXPECT_TRUE(slot->isNextRewardShown());
  EXPECT_EQ(slot->nextRewardValue(), "100");
  EXPECT_TRUE(slot->progressSlots()[0]->isBarShown()) << "the bar towards step 2 fills";

  // A second tap that reaches the slot all the same pays nothing.
  slot->OnGetRewardClick();
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), 50);
  EXPECT_EQ(backend::NetworkPrefs::GetInt(EventQuestSlot::RewardsGotKey(f.Record())), 1);
  EXPECT_EQ(f.rewarded.size(), 1u);

  // A fresh read has no claim on its record; the store's count is taken.
  f.Read({Survival("tkSurvivalEventBastion")});
  // The wins have to be set by hand again, while the claim count comes back from the store.
  // Without that count the first 50 could be claimed twice.
  f.Record().winCounts = 1;
  f.Rebuild();
  f.Unlock();
  slot = &f.Only();
  EXPECT_EQ(f.Record().rewardsGotCount, 1);
  EXPECT_EQ(EventQuests::Ladder(*slot), "x..");
  EXPECT_FALSE(slot->isClaimShown());
  EXPECT_EQ(slot->nextRewardValue(), "100");
}

TEST(EventQuests, TheStoredClaimsDecideTheLadderAndADamagedCountIsClamped) {
  const struct {
    const char* name;
    int wins;
    Json stored;  // the claims stored, or null
    const char* ladder;
    bool claim;
    bool next;
    const char* value;  // of the claim or of the next reward
  } cases[] = {
      {"nothing won", 0, nullptr, "...", false, true, "50"},
      {"two won, one claimed", 2, 1, "x>.", true, false, "100"},
      {"all claimed", 3, 3, "xxx", false, false, ""},
      {"a count past the ladder", 3, 7, "xxx", false, false, ""},
      {"a count below 0", 1, -2, ">..", true, false, "50"},
  };
  // A fixture for each row keeps one row's claims out of the next. The survival mode stays locked:
  // the checks read the slots' state, which is filled in even while they are hidden.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventQuests f;
    f.Read({Survival("a")});
    // The key is derived from the record, so the read has to come first; a null row writes no key
    // at all. A stored 7 is cut to the ladder's three steps, and -2 is raised to 0, which leaves
    // the first step claimable after one win.
    if (!c.stored.is_null()) backend::NetworkPrefs::SetInt(EventQuestSlot::RewardsGotKey(f.Record()), c.stored.get<int>());
    f.Record().winCounts = c.wins;
    f.Rebuild();
    const EventQuestSlot& slot = f.Only();
    EXPECT_EQ(EventQuests::Ladder(slot), c.ladder);
    EXPECT_EQ(slot.isClaimShown(), c.claim);
    EXPECT_EQ(slot.isNextRewardShown(), c.next);
    if (c.claim) EXPECT_EQ(slot.rewardValue(), c.value);
    if (c.next) EXPECT_EQ(slot.nextRewardValue(), c.value);
    EXPECT_FALSE(slot.progressSlots().back()->isBarShown()) << "the last step has no bar";
  }
}

// The countdown to an announced event's start, at midnight after the given days.
TEST(EventQuests, TheAnnouncedCountdownShowsDaysHoursOrMinutesEachSecondUnderAnHour) {
  const struct {
    const char* name;
    int startDay;
    double secondsToStart;
    const char* text;
    double later;  // seconds run after the first look
    const char* textLater;
  } cases[] = {
      {"two days five hours", 3, 2 * 86400 + 5 * 3600 + 600, "Starts in 2d 5h", 30, "Starts in 2d 5h"},
      {"exactly one hour", 1, 3600 + 30, "Starts in 1h 0m", 20, "Starts in 1h 0m"},
      // The hours' text is looked at once a minute.
      {"an hour and a second", 1, 3600 + 1, "Starts in 1h 0m", 2.5, "Starts in 1h 0m"},
      {"59 minutes, refreshed each second", 1, 59 * 60 + 1, "Starts in 59m", 2.5, "Starts in 58m"},
      {"the start", 1, 1.5, "Starts in 0m", 2, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Seconds from noon to the midnight of the start: 43200 for startDay 1, 216000 for startDay 3.
    // The first row thus sets the clock 216000 - 191400 = 24600 seconds after noon, to 18:50, with
    // 2 days, 5 hours and 10 minutes to go.
    const double toMidnight = 12 * 3600 + (c.startDay - 1) * 86400;
    EventQuests f(Json::object(), toMidnight - c.secondsToStart);
    f.Read({Announced("a", c.startDay)});
    f.Unlock();
    const EventQuestSlot& slot = f.Only();
    // Rows start a little above a boundary, so the frames stepped before this look do not cross
    // it. From 3541 seconds the text is 59m; 2.5 seconds later 3538.5 are left, and whole minutes
    // give 58. The same wait from 3601 also drops below the hour, but that text is not due for a
    // refresh yet.
    EXPECT_EQ(slot.timerText(), c.text);
    f.world.RunFor(c.later);
    EXPECT_EQ(slot.timerText(), c.textLater);
  }
}

TEST(EventQuests, TheNextRewardBoxIsHorizontalInEnglishTurkishAndKoreanAndVerticalElsewhere) {
  const struct {
    const char* language;
    bool horizontal;
  } cases[] = {{"English", true}, {"Turkish", true}, {"Korean", true}, {"Russian", false}, {"German", false}, {"French", false}};
  // One slot serves all the rows, so the language event must rework a slot that already stands.
  // Russian, after three horizontal rows, is where the boxes swap.
  EventQuests f;
  f.Read({Survival("a")});
  f.Unlock();
  const EventQuestSlot& slot = f.Only();
  const auto shown = [&](const char* box) { return slot.transform().Find(std::string("mainContent/") + box)->gameObject().activeSelf(); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    engine::Localization::SetCurrentLanguage(c.language);
    Publish<ui::OnLanguageChangeEvent>();
    EXPECT_EQ(slot.isHorizontalNextReward(), c.horizontal);
    EXPECT_EQ(shown("horizontalNextReward"), c.horizontal);
    EXPECT_EQ(shown("verticalNextReward"), !c.horizontal);
    EXPECT_EQ(slot.nextRewardValue(), "50") << "the box switched in shows the reward";
  }
  // The language is set through a static call, so it is put back here instead of staying at the
  // last row's French.
  engine::Localization::SetCurrentLanguage("English");
}

TEST(EventQuests, ARunningSlotIsNewUntilThePassWindowClosesForEachRoundOfTheEvent) {
  EventQuests f;
  auto& button = testing_support::InstantiatePanel<progression::BattlePassButton>("BattlePassButton");
  const auto passMark = [&] { return button.transform().Find("content/questsAlert")->gameObject().activeSelf(); };
  f.world.Step();
  f.Read({Survival("a"), Announced("b")});
  const auto slots = f.panel->slots();
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_TRUE(slots[0]->isNewShown());
  EXPECT_FALSE(passMark()) << "no mark for a slot the player cannot see";
  f.Unlock();
  EXPECT_TRUE(passMark());
  EXPECT_FALSE(slots[1]->isNewShown()) << "an announced slot has no mark";

  // The event alone does the marking: this test makes the section and the button but no pass
  // window.
  Publish<progression::OnCloseBattlePassPanelClickEvent>();
  EXPECT_FALSE(slots[0]->isNewShown());
  const std::string key = slots[0]->eventKey();
  EXPECT_EQ(key, EventQuestSlot::SeenKey(f.Record()));
  // With position 0, rfind can match only at the front, so this asks whether the key begins with
  // the event's name.
  EXPECT_EQ(key.rfind("a", 0), 0u);
  EXPECT_EQ(engine::DeviceSettings::GetInt(key), 1);
  EXPECT_FALSE(engine::DeviceSettings::HasKey(EventQuestSlot::SeenKey(f.Record(1)))) << "kept for the start";
  f.Rebuild();
  EXPECT_FALSE(f.panel->slots().at(0)->isNewShown());

  // The next round starts on another day: a new mark.
  f.Read({Survival("a", 0, 4)});
  // Name and length are unchanged and only the dates moved by a day, so the seen key cannot rest
  // on the name alone.
  EXPECT_TRUE(f.Only().isNewShown());
}

TEST(EventQuests, TheGoToEventButtonTakesTheMenuToTheSurvivalModeOnlyWhileTheTimeModeIsOpen) {
  for (const bool timeOpen : {false, true}) {
    SCOPED_TRACE(timeOpen ? "time mode open" : "time mode locked");
    EventQuests f(Json{{"IsTimeModeUnlock", timeOpen ? 1 : 0}});
    f.Read({Survival("a")});
    // Survival is unlocked in both rounds, which leaves the time mode's flag as the only
    // difference between them.
    f.Unlock();
    f.Press(f.Only(), "mainContent/selectEventButton");
    if (timeOpen) {
      EXPECT_EQ(f.selects, (std::vector<std::pair<int, GameModeType>>{{0, GameModeType::survival}}));
    } else {
      EXPECT_TRUE(f.selects.empty());
    }
  }
}

}  // namespace event_quests

namespace event_quests {

// The section as the menu places it: last in the pass window's quests tab, under the special and
// season quests.
struct EventQuestsInTab : testing_support::QuestsFixture {};

TEST_F(EventQuestsInTab, TheSlotsShownOnTheUnlockLieWithinTheTabAtItsEnd) {
  Start(kNoon, Today());
  auto& system = engine::GameObject::Create("Events").AddComponent<events::GameEventsSystem>();
  engine::GameObject::Create("Survival").AddComponent<modes::SurvivalModeController>();
  auto& window = testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
  auto& tab = testing_support::InstantiatePanel<progression::QuestsPanel>("QuestsPanel", window.transform().Find("content/Frame/questsBody"));
  // The three panels share one parent and are made in the order of their rows, so the event
  // section has to come last to lie at the end.
  testing_support::InstantiatePanel<progression::SpetialQuestsPanel>("SpetialQuestsPanel", tab.lists());
  testing_support::InstantiatePanel<progression::SeasonQuestsPanel>("SeasonQuestsPanel", tab.lists());
  auto& section = testing_support::InstantiatePanel<progression::EventsQuestsPanel>("EventsQuestsPanel", tab.lists());
  quests->LoadQuests();
  // This fixture has its own clock at kNoon, so the dates that Survival counts from kNow are
  // replaced by ones counted from kNoon.
  const auto day = [](int fromNoon) { return kNoon.Date().AddDays(fromNoon).ToString("dd.MM.yyyy"); };
  Json event = Survival("a");
  event["statDate"] = day(-1);
  event["endDate"] = day(3);
  system.ParseConfig(Json::array({event}).dump());
  Publish<run::OnGameModeUnlockEvent>(GameModeType::survival);
  Publish<progression::OnOpenBattlePassPanelClickEvent>();
  window.transform().Find("content/Frame/tabs/questsTab")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  // Position 0 is the lower end of the scroll range, where the section lies. The step after it
  // gives the view a frame to work out which rows fit before the alpha is read.
  tab.transform().Find("viewport")->gameObject().GetComponent<engine::ScrollRect>()->set_verticalNormalizedPosition(0.0f);
  world.Step();
  ASSERT_EQ(section.slots().size(), 1u);
  EXPECT_TRUE(section.isTitleShown());
  // The tab's view shows only rows wholly within it.
  EXPECT_EQ(section.slots()[0]->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

}  // namespace event_quests
