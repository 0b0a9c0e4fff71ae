/*
 * Drives the rules panel and the panel that announces new events: a test publishes a global event
 * or calls the panel, presses buttons, lets the world run and then reads texts, sprites, sizes and
 * active flags. Windows and folds need time to move, so the checks come after RunFor. The
 * announcing panel also depends on the tutorial flag and the unlock flags in the loaded store, and
 * its tests look at the new-event mark both on the event object and in the stored pass record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/events/GameEventChallengeData.h"
#include "src/events/GameEventChestEvents.h"
#include "src/events/GameEventRewardPackSlot.h"
#include "src/events/GameEventStartedPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/events/GameEventsRulesPanel.h"
#include "src/events/HeroicPassRecord.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using events::GameEventChallengeData;
using events::GameEventRewardPack;
using events::GameEventType;

// The event ends 2 days, 3 hours and 30 minutes from now. The spare half hour keeps the shown days
// and hours from changing while a test runs. Every type except heroic_challenge gets the name
// "tkLastStand", the win streak kind included.
std::shared_ptr<GameEventChallengeData> Event(GameEventType type, int number, std::vector<GameEventRewardPack> packs = {}) {
  auto event = std::make_shared<GameEventChallengeData>();
  event->eventType = type;
  event->eventNumber = number;
  event->eventName = type == GameEventType::heroic_challenge ? "tkHeroicChallenge" : "tkLastStand";
  event->endDate = core::TimeManager::GetUtcNow().AddDays(2).AddHours(3).AddMinutes(30);
  event->rewardsPacks = std::move(packs);
  return event;
}

// Ranks run from just above minRank up to and including maxRank, so neighbouring packs share a
// bound: (0, 1) is rank 1 and (3, 10) is ranks 4 to 10. Hero copies and ingots are not set here; a
// test that needs them adds them afterwards.
GameEventRewardPack Pack(int minRank, int maxRank, int gold = 100, int crystals = 10,
                         core::ItemQuality quality = core::ItemQuality::epic) {
  GameEventRewardPack pack;
  pack.minRank = minRank;
  pack.maxRank = maxRank;
  pack.gold = gold;
  pack.crystals = crystals;
  pack.itemQuality = quality;
  return pack;
}

class RulesPanel : public ::testing::Test {
 protected:
  // The store is loaded before the panel is created, and the step gives the new panel a frame
  // before the first event is published.
  RulesPanel() {
    testing_support::LoadStore("account");
    panel = &testing_support::InstantiatePanel<events::GameEventsRulesPanel>("GameEventsRulesPanel");
    world.Step();
  }
  // Publishes the global event instead of calling the panel, so the panel's own subscription is
  // tested as well.
  void Open(const std::shared_ptr<GameEventChallengeData>& event) {
    core::GlobalEventManager::Get().GetEvent<events::OnHeroicChallengeInfoButtonClickEvent>().Publish(event);
    world.RunFor(0.5);
  }
  // Waits for the button's press time and then 0.3 more, by which time the list must have reached
  // its final height; the tests compare exact sizes right after this.
  void PressRewards() {
    panel->transform().Find("content/Frame/rewardsButton")->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress + 0.3);
  }
  std::vector<std::string> Labels() const {
    std::vector<std::string> labels;
    for (const events::GameEventRewardPackSlot* row : panel->rows()) labels.push_back(row->rankText().text());
    return labels;
  }

  testing_support::TestWorld world;
  // Has to stay below world, from which it is built. It is in place before the constructor's body
  // runs, so the store and the panel are made in this client's context, and it is destroyed before
  // the world.
  engine::ContextScope scope{world.client(0)};
  events::GameEventsRulesPanel* panel = nullptr;
};

// Best rank on top: medals for the first three, bands after, the last band open-ended; the list
// unfolds to the rows' height under its button and folds back.
TEST_F(RulesPanel, SixPacksReadFromTheBestRankAndUnfoldToTheirHeight) {
  Open(Event(GameEventType::heroic_challenge, 12,
             {Pack(0, 1), Pack(1, 2), Pack(2, 3), Pack(3, 10), Pack(10, 50), Pack(50, 100)}));
  ASSERT_TRUE(panel->isShown());
  // The last of the six packs ends at rank 100, but its label leaves that bound out.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2", "3", "4-10", "11-50", "51-..."}));
  // These pointers serve only until the next filling, which replaces the rows.
  const std::vector<events::GameEventRewardPackSlot*> rows = panel->rows();
  const char* medals[] = {"RankGold", "RankSilver", "RankBronze"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->rankImage().gameObject().activeSelf(), i < 3) << "row " << i;
    // The condition also keeps the index within the three entries of medals.
    if (i < 3) EXPECT_EQ(rows[i]->rankImage().sprite(), medals[i]);
  }
  // The best pack lies above the others.
  auto y = [&](std::size_t i) { return static_cast<engine::RectTransform&>(rows[i]->transform()).anchoredPosition().y; };
  // The last row lies at 0 and each better one is a row height of 156 and a gap of 14 higher, so
  // row 0 is five steps of 170 up, at 850.
  EXPECT_FLOAT_EQ(y(5), 0.0f);
  EXPECT_FLOAT_EQ(y(0), 5 * (156.0f + 14.0f));
  // Six rows and five gaps: 6 * 156 + 5 * 14 = 1006. The size is already known while the list is
  // folded and its container has height 0.
  EXPECT_FLOAT_EQ(panel->contentSize(), 1006.0f);
  EXPECT_FLOAT_EQ(panel->rewardsContent().sizeDelta().y, 0.0f);

  PressRewards();
  EXPECT_TRUE(panel->isUnfolded());
  EXPECT_FLOAT_EQ(panel->rewardsContent().sizeDelta().y, 1006.0f);
  PressRewards();
  EXPECT_FALSE(panel->isUnfolded());
  EXPECT_FLOAT_EQ(panel->rewardsContent().sizeDelta().y, 0.0f);
}

TEST_F(RulesPanel, FourPacksCloseWithABandAndARefillRebuildsTheRows) {
  Open(Event(GameEventType::heroic_challenge, 12,
             {Pack(0, 1), Pack(1, 2), Pack(2, 3), Pack(3, 10), Pack(10, 50), Pack(50, 100)}));
  // Leaves the list unfolded, so that the second filling has a state to reset.
  PressRewards();
  Open(Event(GameEventType::heroic_challenge, 13, {Pack(0, 1), Pack(1, 2), Pack(2, 3), Pack(3, 10)}));
  // Here the last pack shows its upper bound, unlike the last of six.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2", "3", "4-10"}));
  EXPECT_FLOAT_EQ(panel->contentSize(), 4 * 156.0f + 3 * 14.0f);
  EXPECT_FALSE(panel->isUnfolded()) << "a refill starts folded";
  EXPECT_FLOAT_EQ(panel->rewardsContent().sizeDelta().y, 0.0f);
  // The children are counted after one more step, so that a removal put off to the end of the
  // frame has taken place.
  world.Step();
  EXPECT_EQ(panel->rewardsContent().childCount(), 4) << "the six rows of the first filling are gone";
}

TEST_F(RulesPanel, APackShowsOnlyTheRewardsItPays) {
  // Zero gold and quality none must each hide their slot, and so must the hero copies and ingots
  // that were not set.
  GameEventRewardPack crystalsOnly = Pack(0, 1, 0, 300, core::ItemQuality::none);
  GameEventRewardPack everything = Pack(1, 2, 50, 5, core::ItemQuality::gold);
  everything.heroCopies = 3;
  everything.ingots = 7;
  GameEventRewardPack legendary = Pack(2, 3, 20, 0, core::ItemQuality::legendary);
  Open(Event(GameEventType::heroic_challenge, 12, {crystalsOnly, everything, legendary}));
  const std::vector<events::GameEventRewardPackSlot*> rows = panel->rows();
  ASSERT_EQ(rows.size(), 3u);
  const events::GameEventRewardPackSlot& first = *rows[0];
  EXPECT_FALSE(first.goldSlot().activeSelf());
  EXPECT_TRUE(first.crystalsSlot().activeSelf());
  // Amounts are rich text: a small "x" at size 23, then the number in the label's own size.
  EXPECT_EQ(first.crystalsText().text(), "<size=23>x</size>300");
  EXPECT_FALSE(first.randomItemSlot().activeSelf());
  EXPECT_FALSE(first.heroCopiesSlot().activeSelf());
  EXPECT_FALSE(first.ingotsSlot().activeSelf());

  const events::GameEventRewardPackSlot& second = *rows[1];
  EXPECT_EQ(second.goldText().text(), "<size=23>x</size>50");
  EXPECT_EQ(second.heroCopiesText().text(), "<size=23>x</size>3");
  EXPECT_EQ(second.ingotsText().text(), "<size=23>x</size>7");
  EXPECT_TRUE(second.randomItemSlot().activeSelf());
  EXPECT_EQ(second.itemIcon().sprite(), second.goldtItemIcon);
  EXPECT_FALSE(rows[2]->randomItemSlot().activeSelf()) << "a legendary item is not shown";
}

TEST_F(RulesPanel, TheDescriptionFollowsTheEventKindAndTheRulesButtonOpensItToo) {
  struct Case {
    GameEventType type;
    const char* term;
  };
  // Uses the rules button's event, where Open() uses the info button's. The panel is not closed
  // between rounds, so the second and third also show that an open panel takes over a new event.
  for (const Case& c : {Case{GameEventType::heroic_challenge, "tkRulesAndRewardsDescription"},
                        Case{GameEventType::last_stand_win_streak, "tkSurvivalWinStreakRulesAndRewardsDescription"},
                        Case{GameEventType::last_stand, "tkSurvivalRulesAndRewardsDescription"}}) {
    core::GlobalEventManager::Get().GetEvent<events::OnHeroicChallengeRulesButtonClickEvent>().Publish(
        Event(c.type, 12, {Pack(0, 1)}));
    world.RunFor(0.5);
    EXPECT_TRUE(panel->isShown());
    EXPECT_EQ(panel->descriptionText().text(), engine::Localization::Translate(c.term)) << c.term;
    // If a term had no translation and came back as its own key, the check above would still pass;
    // this one would not.
    EXPECT_NE(panel->descriptionText().text(), c.term) << "translated";
  }
  panel->transform().Find("content/Frame/closeButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(1.0);
  EXPECT_FALSE(panel->isShown());
}

// The announcement of new events: the heroic challenge's and the last stand's unlocks as stored.
class StartedPanel : public ::testing::Test {
 protected:
  // Called by each test and not by the constructor, because the flags differ. The order counts:
  // the flags are in the store before the modes are created, and both modes exist when
  // LoginNetPrefsReadyEvent is published.
  void Build(bool tutorialPassed, bool heroicUnlocked, bool lastStandUnlocked) {
    testing_support::LoadStore("account", engine::Json{{"TutorialPassed", tutorialPassed ? 1 : 0},
                                                        {eventmodes::HeroicChallengeGameEvent::kUnlockedKey, heroicUnlocked ? 1 : 0},
                                                        {eventmodes::LastStandGameEvent::kUnlockedKey, lastStandUnlocked ? 1 : 0}});
    engine::GameObject::Create("HeroicChallengeGameEvent").AddComponent<eventmodes::HeroicChallengeGameEvent>();
    engine::GameObject::Create("LastStandGameEvent").AddComponent<eventmodes::LastStandGameEvent>();
    core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
    panel = &testing_support::InstantiatePanel<events::GameEventStartedPanel>("GameEventStartedPanel");
    subs.Add<events::OnGameEventSelectButtonClickEvent>(this, &StartedPanel::OnSelect);
    world.Step();
  }
  void OnSelect(const std::shared_ptr<GameEventChallengeData>& event) { selected.push_back(event); }
  // The path is relative to "content/Frame/" and must name an object of the layout, since the
  // result of Find is used at once.
  engine::GameObject& At(const std::string& path) { return panel->transform().Find("content/Frame/" + path)->gameObject(); }
  // The parse is told not to throw, so text that is no JSON gives a value that is not an object
  // and counts as new. A record without the key counts as new too; only a stored value other than
  // 1 means seen.
  bool StoredAsNew(int eventNumber) {
    const engine::Json record = engine::Json::parse(backend::NetworkPrefs::GetString(events::heroic_pass_record::Key(eventNumber)),
                                                    nullptr, false);
    return !record.is_object() || record.value("isNewEvent", 1) == 1;
  }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  events::GameEventStartedPanel* panel = nullptr;
  // Members are destroyed in reverse order, so this goes while the client's context and world
  // still exist.
  core::Subscriptions subs;
  std::vector<std::shared_ptr<GameEventChallengeData>> selected;
};

TEST_F(StartedPanel, TwoNewEventsAnnounceTheFirstAndBothAreMarkedSeen) {
  Build(true, true, true);
  // Pays crystals, a rare item and hero copies but neither gold nor ingots, so shown and hidden
  // reward slots are both covered.
  GameEventRewardPack best = Pack(0, 1, 0, 500, core::ItemQuality::rare);
  best.heroCopies = 2;
  auto heroic = Event(GameEventType::heroic_challenge, 12, {best});
  heroic->coinSpritePass = "HeroicChallengePassCoin";
  auto lastStand = Event(GameEventType::last_stand, 13, {Pack(0, 1)});
  heroic->isNewEvent = lastStand->isNewEvent = true;
  // Both events are new and unlocked, so their place in the list decides: the heroic one is
  // announced, the other is only marked as seen.
  panel->CheckNewEvents({heroic, lastStand});
  world.RunFor(0.5);

  ASSERT_TRUE(panel->isShown());
  EXPECT_EQ(panel->eventData(), heroic);
  EXPECT_EQ(At("eventName").GetComponent<engine::Text>()->text(), engine::Localization::Translate("tkHeroicChallenge"));
  const std::string time = At("timeRemains").GetComponent<engine::Text>()->text();
  // A search with rfind from position 0 can match only at the start, so this checks that the text
  // begins with the white "ends in" part.
  EXPECT_EQ(time.rfind("<color=#FFFFFF>" + engine::Localization::Translate("tkEndsIn") + "</color>", 0), 0u) << time;
  // The coloured part starts with the days left, which are 2 for an event made by Event().
  EXPECT_NE(time.find("<color=#" + engine::ToHtmlStringRGB(panel->timeColor) + "> 2"), std::string::npos) << time;
  EXPECT_EQ(At("eventImage").GetComponent<engine::Image>()->sprite(), heroic->GetStartEventHeaderSprite());
  EXPECT_EQ(At("eventPassIcon").GetComponent<engine::Image>()->sprite(), "HeroicChallengePassCoin");
  EXPECT_TRUE(At("rewards/crystals").activeSelf());
  EXPECT_FALSE(At("rewards/gold").activeSelf());
  EXPECT_TRUE(At("rewards/heroCopies").activeSelf());
  EXPECT_FALSE(At("rewards/ingots").activeSelf());
  EXPECT_TRUE(At("rewards/items").activeSelf());
  EXPECT_EQ(At("rewards/items/icon").GetComponent<engine::Image>()->sprite(), panel->rareItemIcon);
  EXPECT_FALSE(heroic->isNewEvent);
  EXPECT_FALSE(lastStand->isNewEvent);
  EXPECT_FALSE(StoredAsNew(12));
  EXPECT_FALSE(StoredAsNew(13));

  // The choice is published late: nothing has arrived once the press time is over, and after the
  // window has closed there is exactly one entry, the announced event.
  At("goButton").GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(selected.empty()) << "only once the window is gone";
  world.RunFor(1.0);
  EXPECT_FALSE(panel->isShown());
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], heroic);

  // A later check shows the same event again and never picks another.
  auto later = Event(GameEventType::heroic_challenge, 14);
  later->isNewEvent = true;
  // Event 14 is alone in the list and new, yet it only loses its mark.
  panel->CheckNewEvents({later});
  world.RunFor(0.5);
  EXPECT_TRUE(panel->isShown());
  EXPECT_EQ(panel->eventData(), heroic);
  EXPECT_FALSE(later->isNewEvent);
}

TEST_F(StartedPanel, ALockedModesEventIsMarkedSeenWithoutAnnouncement) {
  // The heroic challenge is unlocked on purpose: it must not count for an event of the last stand.
  Build(true, true, false);
  auto lastStand = Event(GameEventType::last_stand, 13, {Pack(0, 1)});
  lastStand->isNewEvent = true;
  panel->CheckNewEvents({lastStand});
  // Gives the panel time to open, so that the next check can't pass merely by coming too early.
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(lastStand->isNewEvent);
  EXPECT_FALSE(StoredAsNew(13));
}

TEST_F(StartedPanel, BeforeTheTutorialTheNewFlagsStay) {
  Build(false, true, true);
  auto heroic = Event(GameEventType::heroic_challenge, 12, {Pack(0, 1)});
  heroic->isNewEvent = true;
  panel->CheckNewEvents({heroic});
  world.RunFor(0.5);
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(heroic->isNewEvent);
  // StoredAsNew also answers true when there is no record, so this holds whether the store was
  // left alone or the event was written as new.
  EXPECT_TRUE(StoredAsNew(12));
}

}  // namespace
