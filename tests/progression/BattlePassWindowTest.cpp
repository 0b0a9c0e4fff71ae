/*
 * Runs the battle pass window, its menu button and its top bar in a test world and checks which
 * events they raise and what they print. A shared fixture loads account values, sets the server
 * clock, hands over the season config and then makes the panels. Tests built on it drive the
 * panels with published events, button presses or direct calls for landing tokens. Stored tokens
 * and the numbers on screen are checked apart, since the panels can trail the pass while tokens
 * land.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/events/Subscriptions.h"
#include "src/core/time/TimeManager.h"
#include "src/offers/RewardsUIAnimationController.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassData.h"
#include "src/progression/BattlePassEvents.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/QuestEvents.h"
#include "src/progression/battlepass/BattlePassButton.h"
#include "src/progression/battlepass/BattlePassPanelTop.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/battlepass/LowerCaseText.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/ShopEvents.h"
#include "src/shop/Tokens.h"
#include "tests/support/BattlePassFixture.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;
using engine::DateTime;
using engine::DateTimeKind;
using engine::Json;

// Season 3 from 1 March 2024 to 1 April with three tiers of 30 tokens.
constexpr const char* kWindowSeason = R"([
  {"seasonNumber": 3, "startDate": "01.03.2024", "endDate": "01.04.2024", "rewards": [
    {"tokensCost": 30, "freeReward": {"gold": 1}, "battlepassReward": {"gold": 2}},
    {"tokensCost": 30, "freeReward": {"gold": 3}, "battlepassReward": {"gold": 4}},
    {"tokensCost": 30, "freeReward": {"gold": 5}, "battlepassReward": {"gold": 6}}]}
])";

template <class E, class... A>
void Publish(A&&... payload) {
  GlobalEventManager::Get().GetEvent<E>().Publish(std::forward<A>(payload)...);
}

// The menu's pass, its window and its button over an account's store, at a moment of season 3.
struct PassMenu : ::testing::Test {
  // The order matters: the store is filled before the launches are counted in it, the clock is set
  // before the season config is handed over, and the window and button come after the login event,
  // so they start from a pass already set up. The pointers below are null until this has run.
  void Build(Json prefs, DateTime now, int launches = 0) {
    testing_support::LoadStore("a", std::move(prefs));
    engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
    core::TimeManager::SetServerTime(now.ToUnixSeconds());
    for (int i = 0; i < launches; ++i) progression::BattlePassPanel::UpdateBattlePassShowBuyPanelCounter();
    data = &engine::GameObject::Create("BattlePassData").AddComponent<progression::BattlePassData>();
    data->ReadPassesData(testing_support::TwoTierPassesData(), "fixture");
    pass = &engine::GameObject::Create("BattlePass").AddComponent<progression::BattlePass>();
    data->SetSeasonConfig(kWindowSeason, now);
    Publish<core::LoginNetPrefsReadyEvent>();
    window = &testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
    button = &testing_support::InstantiatePanel<progression::BattlePassButton>("BattlePassButton");
    // Subscribed after the panels are made, so events raised during their creation stay out of the
    // counts.
    subs.Add<progression::OnOpenBattlePassBuyPanelClickEvent>(this, &PassMenu::OnBuyPanel);
    subs.Add<progression::OnExplorerPassFinishedEvent>(this, &PassMenu::OnFinished);
    subs.Add<progression::OnExplorerPassCompleteEvent>(this, &PassMenu::OnComplete);
    subs.Add<shop::TokenAnimationEndEvent>(this, &PassMenu::OnAnimationEnd);
    subs.Add<progression::OnBattlePassQuestsTabClickEvent>(this, &PassMenu::OnQuestsTab);
    world.Step();
  }
  void OnBuyPanel() { ++buyPanels; }
  void OnFinished() { ++finished; }
  void OnComplete() { ++complete; }
  void OnAnimationEnd() { ++animationEnds; }
  void OnQuestsTab() { ++questsTabs; }
  void Open() { Publish<progression::OnOpenBattlePassPanelClickEvent>(); }
  // The run's tokens are stored before the event that makes the pass and panels take them in. With
  // 70 stored, the pass stands at tier 2 as soon as this returns.
  void AfterRun(int runTokens) {
    shop::Tokens::SaveSimpleTokensGetted(runTokens);
    Publish<shop::OnDailyRewardsCheckEvent>();
  }
  std::string ButtonText(const char* path) const {
    return button->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }
  std::string TopText(const char* path) const {
    return window->topPanel()->transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
  }

  // The scope is built from the world, so the world must stay declared above it. Members are
  // destroyed in reverse order, which drops the subscriptions while scope and world still exist.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  progression::BattlePassData* data = nullptr;
  progression::BattlePass* pass = nullptr;
  progression::BattlePassPanel* window = nullptr;
  progression::BattlePassButton* button = nullptr;
  core::Subscriptions subs;
  int buyPanels = 0, finished = 0, complete = 0, animationEnds = 0, questsTabs = 0;
};

const DateTime kSeasonDay1(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
const DateTime kSeasonDay5(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc);

// One account at one moment, with what two openings should leave behind. The -1 keeps an unwritten
// key apart from a stored 0.
struct PopUpCase {
  const char* name;
  Json prefs;
  int launches;
  DateTime now;
  int popUps;   // over two openings
  int shown;    // "IsBattlePassBuyShowed" after them; -1 when never written
  int byTime;   // "IsBattlePassBuyShowedByTime" after them; -1 when never written
  int counter;  // "BattlePassShowGameCount" after one more launch
};

struct BuyPopUp : PassMenu, ::testing::WithParamInterface<PopUpCase> {};

TEST_P(BuyPopUp, OpeningTheWindowTwice) {
  const PopUpCase& c = GetParam();
  Build(c.prefs, c.now, c.launches);
  Open();
  window->Hide();
  Open();
  EXPECT_EQ(buyPanels, c.popUps);
  EXPECT_EQ(NetworkPrefs::HasKey("IsBattlePassBuyShowed") ? NetworkPrefs::GetInt("IsBattlePassBuyShowed") : -1, c.shown);
  EXPECT_EQ(NetworkPrefs::HasKey("IsBattlePassBuyShowedByTime") ? NetworkPrefs::GetInt("IsBattlePassBuyShowedByTime") : -1,
            c.byTime);
  // Shows how the counter goes on: one earlier launch or two both end at 2 after this one, so the
  // count stops there. With the shown flag preset it stays 0.
  progression::BattlePassPanel::UpdateBattlePassShowBuyPanelCounter();
  EXPECT_EQ(NetworkPrefs::GetInt("BattlePassShowGameCount"), c.counter);
}

// An account past the explorer track and the tutorial, already in season 3. Entries of the
// argument are added or replace the default under the same key.
Json Seasonal(Json more = Json::object()) {
  Json prefs{{"ExplorerPassFinished", 1}, {"TutorialPassed", 1}, {"BattlePassSeason", 3}};
  prefs.update(more);
  return prefs;
}

// SecondLaunch gets its pop-up at the first opening, which writes the flag 1, so the second
// opening adds none. LateSeasonOnceMore starts with that flag and 2 under the by-time key: one
// more pop-up lifts it to 3, and the next opening stays quiet. Owned raises nothing, yet both keys
// end as 1 and 3, so a missing pop-up does not mean untouched keys.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuyPopUp,
    ::testing::Values(
        PopUpCase{"BeforeTheTutorial", Json{{"ExplorerPassFinished", 1}}, 2, kSeasonDay5, 0, -1, -1, 2},
        PopUpCase{"FirstLaunch", Seasonal(), 1, kSeasonDay1, 0, -1, -1, 2},
        PopUpCase{"SecondLaunch", Seasonal(), 2, kSeasonDay1, 1, 1, -1, 2},
        PopUpCase{"LateSeasonOnceMore", Seasonal({{"IsBattlePassBuyShowed", 1}, {"IsBattlePassBuyShowedByTime", 2}}), 0,
                  kSeasonDay5, 1, 1, 3, 0},
        PopUpCase{"Owned", Seasonal({{"BattlePass", 1}}), 2, kSeasonDay5, 0, 1, 3, 2}),
    [](const ::testing::TestParamInfo<PopUpCase>& info) { return std::string(info.param.name); });

// The claimed tier is an index from 0, with -1 for none. In a track of two tiers, 0 leaves the
// second premium reward waiting and 1 means both are taken.
struct ExplorerEndCase {
  const char* name;
  int owned;
  int premiumClaimed;  // highest claimed premium tier
  int finished, complete;
};

struct ExplorerEnd : PassMenu, ::testing::WithParamInterface<ExplorerEndCase> {};

// Both explorer tiers reached and every free reward claimed.
TEST_P(ExplorerEnd, OpeningTheWindowAtTheTrackEnd) {
  const ExplorerEndCase& c = GetParam();
  // ExplorerPassFinished is left out, unlike in Seasonal, so the explorer track is the one in
  // play. Free reward index 1 is its second and last tier.
  Build(Json{{"BPExplorerNextTir", 2}, {"BPExplorerFreeReward", 1}, {"ExplorerPass", c.owned},
             {"BPExplorerReward", c.premiumClaimed}},
        kSeasonDay1);
  AfterRun(0);
  Open();
  EXPECT_EQ(finished, c.finished);
  EXPECT_EQ(complete, c.complete);
  EXPECT_EQ(window->isShown(), c.complete == 0) << "a complete explorer pass closes the window";
}

// Without ownership the unclaimed premium rewards do not hold the track open; with ownership, one
// still waiting keeps both events back.
INSTANTIATE_TEST_SUITE_P(Cases, ExplorerEnd,
                         ::testing::Values(ExplorerEndCase{"NotOwnedFinishes", 0, -1, 1, 0},
                                           ExplorerEndCase{"OwnedWithPremiumWaitingRaisesNothing", 1, 0, 0, 0},
                                           ExplorerEndCase{"OwnedAndAllClaimedCompletes", 1, 1, 0, 1}),
                         [](const ::testing::TestParamInfo<ExplorerEndCase>& info) { return std::string(info.param.name); });

TEST_F(PassMenu, TheQuestsTabWaitsForTheQuestsUnlockThenSwapsTheBodies) {
  Build(Seasonal(), kSeasonDay1);
  Open();
  auto press = [&](const char* tab) {
    window->tabs()->transform().Find(tab)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  };
  press("questsTab");
  EXPECT_EQ(questsTabs, 0) << "locked quests ignore the tab";
  EXPECT_TRUE(window->isRewardsShown());
  EXPECT_FALSE(window->tabs()->isQuestsTabShown());

  // The window is already open, so its tabs have to be told of the unlock by the event. They react
  // at once, without a world step.
  progression::QuestController::UnlockQuests();
  Publish<progression::OnUnlockQuestsEvent>();
  EXPECT_TRUE(window->tabs()->isQuestsTabShown());
  press("questsTab");
  EXPECT_EQ(questsTabs, 1);
  EXPECT_FALSE(window->isRewardsShown());
  EXPECT_FALSE(window->openBuyPanelButton()->activeSelf()) << "the buy button goes with the track";
  press("rewardsTab");
  EXPECT_TRUE(window->isRewardsShown());
  EXPECT_TRUE(window->openBuyPanelButton()->activeSelf());
  Publish<progression::OnBattlePassActivateEvent>(false);
  EXPECT_FALSE(window->openBuyPanelButton()->activeSelf()) << "an owned pass offers no purchase";
}

// Cyrillic and accented Latin letters take more than one byte in UTF-8, so lowering byte by byte
// in the C locale would leave them as they are. Korean has no letter case and comes back
// unchanged.
TEST(SeasonCaption, TheSeasonWordIsLowerCasedInEveryAlphabetOfTheGame) {
  const struct {
    const char* text;
    const char* lower;
  } cases[] = {{"Season", "season"}, {"Сезон", "сезон"}, {"ÉTÉ Ёж", "été ёж"}, {"시즌 3", "시즌 3"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(progression::LowerCaseText(c.text), c.lower) << c.text;
}

TEST_F(PassMenu, ARunWithoutTokensFliesNoneAndEndsHalfASecondLater) {
  Build(Seasonal(), kSeasonDay1);
  auto& flights = testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
  // These 40 tokens pay for one tier of 30 and leave 10, hence level 1, 10/30 and one free reward
  // on the alert. The looks at 0.4 and 0.6 seconds bracket the half second without relying on an
  // exact frame.
  shop::Tokens::SaveSimpleTokens(40);
  AfterRun(0);
  EXPECT_EQ(flights.flyingIcons(), 0);
  EXPECT_EQ(ButtonText("content/level"), "1");
  EXPECT_EQ(ButtonText("content/progressBar/text"), "10/30");
  EXPECT_EQ(ButtonText("content/alert/number"), "1");
  world.RunFor(0.4);
  EXPECT_EQ(animationEnds, 0);
  world.RunFor(0.2);
  EXPECT_EQ(animationEnds, 1);
}

// Two tiers of 30 are crossed by the run's 70 tokens: the button starts from the state before,
// moves one tier per landing token that reaches a cost, and counts two rewards per tier with the
// premium.
TEST_F(PassMenu, LandingTokensMoveTheShownTierOncePerCrossingToken) {
  Build(Seasonal(), kSeasonDay1);
  testing_support::InstantiatePanel<offers::RewardsUIAnimationController>("RewardsUIAnimation");
  AfterRun(70);
  EXPECT_EQ(pass->GetTirNumber(), 2) << "the pass banks at once";
  EXPECT_EQ(ButtonText("content/level"), "0");
  EXPECT_EQ(ButtonText("content/progressBar/text"), "0/30");
  EXPECT_EQ(button->rewardsCount(), 0);

  button->OnTokenFlyEnd(70, false);
  EXPECT_EQ(button->curTirNumber(), 1) << "one tier per token, though it holds two costs";
  EXPECT_EQ(button->curTokens(), 40);
  EXPECT_EQ(button->rewardsCount(), 1);
  EXPECT_EQ(ButtonText("content/alert/number"), "1");

  NetworkPrefs::SetInt(progression::BattlePass::prefsKeyBattlePass, 1);
  // An amount of 0 still settles what was left: 40 less 30 gives 10 and tier 2. The reward count
  // grows from 1 by 2 and is not recomputed, so the first tier, crossed before the purchase, still
  // counts one.
  button->OnTokenFlyEnd(0, false);
  EXPECT_EQ(button->curTirNumber(), 2);
  EXPECT_EQ(button->rewardsCount(), 3) << "a premium tier brings two rewards";
  EXPECT_EQ(ButtonText("content/progressBar/text"), "10/30");

  button->OnTokenFlyEnd(0, false);
  EXPECT_EQ(button->curTirNumber(), 2) << "no cost is reached";
}

TEST_F(PassMenu, TheTopBarFollowsLandingTokensAndReadsMaxPastTheLastTier) {
  Build(Seasonal(), kSeasonDay1);
  progression::BattlePassPanelTop& top = *window->topPanel();
  AfterRun(20);
  EXPECT_EQ(TopText("progress/text"), "20/30");
  // A landing token changes only the shown figures: 20 + 15 = 35 pays for one tier and leaves 5,
  // while the account still holds 20.
  top.OnTokenFlyEnd(15, false);
  EXPECT_EQ(top.curTirNumber(), 1) << "the crossing token moves the tier";
  EXPECT_EQ(TopText("progress/level"), "1");
  EXPECT_EQ(TopText("progress/text"), "5/30");

  // The bank now holds 20 + 70 = 90, exactly three tiers of 30, so nothing is left over. The 15
  // that landed above is not part of the sum.
  AfterRun(70);
  EXPECT_EQ(TopText("progress/level"), "Max");
  EXPECT_EQ(TopText("progress/text"), "0/100");
  // The spelling tells which path wrote the caption: a landing token writes MAX, a redraw from the
  // pass writes Max. The redraw also returns to the banked figure and drops the 5 that landed only
  // on screen.
  top.OnTokenFlyEnd(5, false);
  EXPECT_EQ(TopText("progress/level"), "MAX");
  EXPECT_EQ(TopText("progress/text"), "5/100");
  Publish<progression::OnBattlePassDataUpdatedEvent>();
  EXPECT_EQ(TopText("progress/level"), "Max");
  EXPECT_EQ(TopText("progress/text"), "0/100");
}

TEST_F(PassMenu, TheTopBarNamesTheSeasonAndShowsMinutesInItsLastHour) {
  const DateTime end(2024, 4, 1, 0, 0, 0, DateTimeKind::Utc);
  // The half minute is slack: 30.5 minutes are cut to 30min, and the frame stepped in Build does
  // not bring the text down to 29.
  Build(Seasonal(), end.AddTicks(-engine::TimeSpan::FromMinutes(30.5).Ticks()));
  EXPECT_EQ(TopText("seasonText"), "Battle pass <color=#92FF1CFF>season 3</color>");
  EXPECT_EQ(TopText("seasonTime"), "<color=#2ACEF0FF>Season ends in</color> 30min");
  EXPECT_FALSE(window->topPanel()->transform().Find("explorerPassText")->gameObject().activeSelf());
}

}  // namespace
