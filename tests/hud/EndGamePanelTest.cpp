/*
 * Drives the end-of-run screen through simulated time, from the tokens rewarded and stored to the
 * account levels they fill and the buttons that lead out. EndOfRunWorld prepares a store, the game
 * mode and the panel; activating the panel starts its work, so preferences, level data and
 * subscriptions must be ready by then. The other fixtures add a piggy bank, a newly opened world
 * or an event run to that base. Tests wait with RunUntil on a visible condition under a time
 * limit, and use RunFor to prove that something does not happen meanwhile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/loc/Localization.h"
#include "src/backend/account/AccountLevel.h"
#include "src/backend/account/AccountLevelEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/AccountLevelData.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/events/GameEventRunEvents.h"
#include "src/events/GameEventsManager.h"
#include "src/heroes/HeroProgressPanel.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/hud/EndGameEvents.h"
#include "src/hud/EndGamePanel.h"
#include "src/hud/HardModeTokensAnimation.h"
#include "src/modes/PointsEvents.h"
#include "src/modes/training/TrainingModeLevelController.h"
#include "src/offers/PigBankController.h"
#include "src/offers/PigBankEndGameWindow.h"
#include "src/core/data/GameEffect.h"
#include "src/perks/GameEffectsMap.h"
#include "src/progression/WorldsData.h"
#include "src/progression/endofrun/ProgressUnlockPanel.h"
#include "src/progression/endofrun/UnlockSlots.h"
#include "src/run/GameManager.h"
#include "src/run/GameManagerEvents.h"
#include "src/ui/widgets/SlotAppearAnimation.h"
#include "src/run/GameModeController.h"
#include "src/shop/Tokens.h"
#include "src/ui/widgets/SButton.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/TestWorld.h"

namespace {

using backend::NetworkPrefs;
using core::GlobalEventManager;

// The index in the list is the account level and the number is the experience needed to leave it;
// the rewards stay empty.
core::AccountLevelData Levels(std::vector<int> requirements) {
  core::AccountLevelData data;
  for (int experience : requirements) data.list.push_back({experience, {}});
  return data;
}

// An adventure run that ended with some tokens on the counter, at a reward percentage, on an
// account with the tutorial passed.
class EndOfRunWorld {
 public:
  // Activation comes last because the panel does its end-of-run work inside that call: tests read
  // applied and the texts straight after Start, without stepping the world.
  void Start(int tokens, int percent, int accountLevel = 0, const char* progress = "0.00", int tutorialPassed = 1) {
    engine::Json prefs = {{"TutorialPassed", tutorialPassed},
                          {"AccountLevel", accountLevel},
                          {"AccountProgressValue", progress},
                          {"LevelRewardPercent", percent}};
    // Merged after the defaults, so a fixture's value replaces a default with the same key.
    prefs.update(extraPrefs);
    testing_support::LoadStore("a", std::move(prefs));
    run::GameModeController::set_gameMode(run::GameModeType::adventure);
    engine::DeviceSettings::SetInt("SimpleTokensGetted", tokens);
    testing_support::InstantiatePanel<shop::Tokens>("Tokens");
    panel = &testing_support::InstantiatePanel<hud::EndGamePanel>("EndGamePanel");
    panel->SetAccountLevelData(levels);
    // Subscribed before the activation below, which already publishes the tokens.
    subs.Add<hud::OnEndGameTokensApplyEvent>(this, &EndOfRunWorld::OnTokens);
    subs.Add<backend::OpenLevelPanelEvent>(this, &EndOfRunWorld::OnLevelPanel);
    panel->gameObject().SetActive(true);
  }
  void OnTokens(const int& value) { applied.push_back(value); }
  // Keeps just the number, so nothing here depends on the arguments outliving the call.
  void OnLevelPanel(backend::OpenLevelPanelEventArgs* const& args) { levelPanels.push_back(args->level); }
  void CloseLevelPanel() { GlobalEventManager::Get().GetEvent<backend::CloseLevelPanelEvent>().Publish(); }
  bool ButtonShown(ui::SButton* button) const { return button->gameObject().activeInHierarchy(); }

  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  // Start hands these to the panel, so a test that needs other requirements must assign them
  // before calling it.
  core::AccountLevelData levels = Levels({90, 150, 200});
  engine::Json extraPrefs = engine::Json::object();
  // Null until Start, and replaced by each further Start. The object is not owned here.
  hud::EndGamePanel* panel = nullptr;
  std::vector<int> applied;
  std::vector<int> levelPanels;
  core::Subscriptions subs;
};

struct EndOfRun : ::testing::Test, EndOfRunWorld {
  // Counts instead of setting a flag, so that a second end of the sequence would show.
  void OnSequenceEnd() { ++sequenceEnds; }
  int sequenceEnds = 0;
};

struct TokenCase {
  int tokens;
  int percent;
  // What remains after the percentage and the cap; the same number is stored, published and shown.
  int stored;
  const char* notice;  // a part of the notice; empty: none
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// type.
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.tokens << " at " << c.percent << "%"; }
struct EndOfRunTokens : ::testing::TestWithParam<TokenCase>, EndOfRunWorld {};

TEST(EndGameTokens, RewardPercentRoundsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(hud::EndGamePanel::RewardedTokens(37, 80), 30);
  EXPECT_EQ(hud::EndGamePanel::RewardedTokens(25, 50), 12);
  EXPECT_EQ(hud::EndGamePanel::RewardedTokens(15, 50), 8);
  EXPECT_EQ(hud::EndGamePanel::RewardedTokens(10, 120), 12);
}

TEST(EndGameTokens, TheCountStepsByTheSizeOfTheValue) {
  struct Case {
    int value;
    int step;
  };
  // The values sit on both sides of each boundary: 10 is reached in one step, 11 to 49 go by 2, 50
  // to 99 by 5, and 100 goes by 10.
  for (const Case c : {Case{10, 10}, Case{11, 2}, Case{49, 2}, Case{50, 5}, Case{99, 5}, Case{100, 10}}) {
    EXPECT_EQ(hud::HardModeTokensAnimation::Increment(c.value), c.step) << c.value;
  }
}

TEST_P(EndOfRunTokens, TheTokensShownAreStoredAfterTheCap) {
  const TokenCase& c = GetParam();
  Start(c.tokens, c.percent);
  EXPECT_EQ(shop::Tokens::GetSimpleTokensGetted(), c.stored);
  // Comparing the whole list also proves that the event came exactly once.
  ASSERT_EQ(applied, std::vector<int>{c.stored});
  EXPECT_EQ(panel->simpleTokensText()->text(), "x" + std::to_string(c.stored));
  const std::string notice = panel->percentText()->text();
  // Tests the first character, so an empty string selects the branch that expects no notice at
  // all.
  if (*c.notice) {
    EXPECT_NE(notice.find(c.notice), std::string::npos) << notice;
  } else {
    EXPECT_EQ(notice, "");
  }
  EXPECT_TRUE(hud::EndGamePanel::isEndGame());
}
// A notice is expected only below 100 %, so the runs at 100 and 120 have none. The run with 230
// tokens is cut to 200.
INSTANTIATE_TEST_SUITE_P(Runs, EndOfRunTokens,
                         ::testing::Values(TokenCase{37, 80, 30, "80"}, TokenCase{25, 50, 12, "50"},
                                           TokenCase{230, 100, 200, ""}, TokenCase{10, 120, 12, ""}));

// The reward is 30, which falls in the range counted by 2, so the text should run x0, x2 and so on
// up to x28, then x30.
TEST_F(EndOfRun, BelowFullRewardTheTokensCountUpInStepsThenShowTheExtra) {
  Start(37, 80);
  std::vector<std::string> seen;
  hud::HardModeTokensAnimation& counter = *panel->simpleTokensAnimation();
  world.RunUntil(
      [&] {
        const std::string& shown = counter.mainValueText()->text();
        // The condition is evaluated again and again while the world runs; recording only changes
        // keeps one entry for a number that stays on screen for several steps.
        if (!shown.empty() && (seen.empty() || seen.back() != shown)) seen.push_back(shown);
        return shown == "x30";
      },
      3.0);
  std::vector<std::string> expected;
  for (int count = 0; count < 30; count += 2) expected.push_back("x" + std::to_string(count));
  expected.push_back("x30");
  EXPECT_EQ(seen, expected);
  EXPECT_FALSE(counter.addValueText()->gameObject().activeSelf()) << "no extra below 100 %";
}

// The main value already includes the extra: 10 at 120 % is 12, and the 2 above the collected 10
// appear beside it.
TEST_F(EndOfRun, AboveFullRewardTheExtraShowsWithAPlus) {
  Start(10, 120);
  hud::HardModeTokensAnimation& counter = *panel->simpleTokensAnimation();
  EXPECT_TRUE(world.RunUntil([&] { return counter.addValueText()->text() == " + 2"; }, 3.0));
  EXPECT_EQ(counter.mainValueText()->text(), "x12");
}

TEST_F(EndOfRun, EachAccountLevelWaitsForItsLevelPanelAndTheRestCarriesOver) {
  // 30 of 90 plus 200: level 0 fills (60), level 1 fills (100), 40 are left in level 2.
  levels = Levels({90, 100, 200});
  Start(200, 100, 0, "30.00");
  ASSERT_TRUE(world.RunUntil([&] { return levelPanels.size() == 1; }, 6.0));
  EXPECT_EQ(levelPanels.front(), 1);
  EXPECT_EQ(backend::AccountLevel::GetCurLevel(), 1);
  // While the level panel is open the stored pair is in between: the level is already 1, but the
  // progress is still the 90.00 of level 0.
  EXPECT_EQ(NetworkPrefs::GetString("AccountProgressValue"), "90.00") << "the full requirement of the old level";
  world.RunFor(3.0);
  EXPECT_EQ(levelPanels.size(), 1u) << "the fill waits for the level panel to close";
  EXPECT_TRUE(panel->isPaused());
  CloseLevelPanel();
  ASSERT_TRUE(world.RunUntil([&] { return levelPanels.size() == 2; }, 6.0));
  EXPECT_EQ(levelPanels.back(), 2);
  world.RunFor(3.0);
  // Proceed must stay hidden here too, since the last 40 are added only once the second level
  // panel has closed.
  EXPECT_FALSE(ButtonShown(panel->proceedButton()));
  CloseLevelPanel();
  ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->proceedButton()); }, 6.0));
  EXPECT_EQ(backend::AccountLevel::GetCurLevel(), 2);
  EXPECT_NEAR(backend::AccountLevel::GetCurProgress(), 40.0f, 0.01f);
  // The text counts from one, so stored level 2 reads as 3.
  EXPECT_EQ(panel->accountLevelText()->text(), "3");
}

// With TutorialPassed at 0 the 40 tokens leave the account untouched, and the exit appears without
// the proceed step.
TEST_F(EndOfRun, BeforeTheTutorialNoExperienceIsAddedAndTheExitShows) {
  Start(40, 100, 0, "0.00", 0);
  ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->exitButton()); }, 6.0));
  EXPECT_FALSE(ButtonShown(panel->proceedButton()));
  EXPECT_EQ(backend::AccountLevel::GetCurProgress(), 0.0f);
}

// In the training level the run's end leaves at once: no tokens, no panel. The level's controller
// decides, not the training hero's flag, which an unstarted try can leave behind.
TEST_F(EndOfRun, OnlyTheTrainingLevelLeavesAtOnce) {
  engine::DeviceSettings::SetInt("IsTraining", 1);
  Start(40, 100);
  EXPECT_EQ(applied, std::vector<int>{40}) << "a flag alone: the run ends as any other";
  engine::Destroy(panel->gameObject());
  // The destroyed panel is gone only after a step of the world; Start then creates the second one.
  world.Step();
  applied.clear();

  // The controller has to exist before Start, because the panel decides during its activation
  // whether to leave at once.
  engine::GameObject& level = engine::GameObject::Create("TrainingMode");
  auto& training = level.AddComponent<modes::TrainingModeLevelController>();
  EXPECT_EQ(modes::TrainingModeLevelController::Get(), &training);
  Start(40, 100);
  EXPECT_TRUE(applied.empty());
  // isEndGame is static, so the first run's true must not survive into this one.
  EXPECT_FALSE(hud::EndGamePanel::isEndGame());
  // Three seconds without an exit button show that the sequence never started, rather than being
  // merely slow.
  world.RunFor(3.0);
  EXPECT_FALSE(ButtonShown(panel->exitButton()));

  engine::Destroy(level);
  world.Step();
  EXPECT_EQ(modes::TrainingModeLevelController::Get(), nullptr) << "gone with its level";
}

// The same with the account's piggy bank and its end-of-run window over the panel.
struct EndOfRunWithPigBank : EndOfRun {
  // Without a record no bank entry is written to the preferences. The record goes into extraPrefs
  // before Start merges them, and the bank and its window exist before the panel is activated.
  void StartWithBank(int tokens, const char* record = nullptr) {
    if (record) extraPrefs[offers::PigBankController::kKey] = record;
    engine::GameObject::Create("PigBank").AddComponent<offers::PigBankController>();
    window = &testing_support::InstantiatePanel<offers::PigBankEndGameWindow>("PigBankEndGameWindow");
    Start(tokens, 100);
    // A failed ASSERT in a helper ends only the helper, so the calling test would still run on to
    // its own checks.
    ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->proceedButton()); }, 8.0));
    Press(*panel->proceedButton());
  }
  // Time has to pass after the press before its effect can be checked, hence the wait of
  // kButtonPress.
  void Press(ui::SButton& button) {
    button.gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  offers::PigBankEndGameWindow* window = nullptr;
};

// Pressing proceed on the panel opens the bank's window, and the exit is held back until the
// window's own proceed has been pressed and the count has finished.
TEST_F(EndOfRunWithPigBank, TheExitWaitsUntilTheBankHasCountedTheRunsCrystals) {
  // 80 tokens (short of the first account level) drop 20 crystals into a bank holding 20.
  StartWithBank(80, R"({"crystals":20,"isBought":0,"Time":1700000000})");
  ASSERT_TRUE(window->content()->activeInHierarchy());
  // The window is still unanswered, so no amount of waiting may bring the exit.
  world.RunFor(2.0);
  EXPECT_FALSE(ButtonShown(panel->exitButton()));
  Press(*window->proceedButton());
  // The count starts from the old 20 and climbs to 40, so the new total must not be visible yet.
  EXPECT_EQ(window->currrentCrystalsText()->text(), "20");
  ASSERT_TRUE(world.RunUntil([&] { return window->currrentCrystalsText()->text() == "40"; }, 5.0));
  // The bar is measured against 300 crystals, so 40 fill about 0.133 of it.
  EXPECT_FLOAT_EQ(window->progressBar()->fillAmount(), 40.0f / 300.0f);
  EXPECT_FALSE(ButtonShown(panel->exitButton()));
  EXPECT_TRUE(world.RunUntil([&] { return ButtonShown(panel->exitButton()); }, 2.0));
  EXPECT_FALSE(window->content()->activeInHierarchy()) << "the filled bank would cover the exit";
  // Compared as text, so the purchase flag, the time and the order of the keys have to come
  // through unchanged as well.
  EXPECT_EQ(NetworkPrefs::GetString(offers::PigBankController::kKey), R"({"crystals":40,"isBought":0,"Time":1700000000})");
}

// A record with isBought set to 1 skips the window, so the exit needs no second press and comes
// within a second.
TEST_F(EndOfRunWithPigBank, ABoughtBankShowsNoWindowAndTheExitFollows) {
  StartWithBank(80, R"({"crystals":300,"isBought":1,"Time":1700000000})");
  EXPECT_FALSE(window->content()->activeInHierarchy());
  EXPECT_TRUE(world.RunUntil([&] { return ButtonShown(panel->exitButton()); }, 1.0));
}

// Proceed hands over to the hero power block; the panel's sequence ends once, when that block is
// done (here, with no roster, a quarter second after it shows).
TEST_F(EndOfRun, ProceedWaitsForTheHeroPowerBlockAndEndsItsSequenceOnce) {
  auto& block = testing_support::InstantiatePanel<heroes::HeroProgressPanel>("HeroProgressPanel");
  subs.Add<hud::OnEndGamePanelAnimationsFinishEvent>(this, &EndOfRun::OnSequenceEnd);
  Start(40, 100);
  // May follow Start, because the block is needed only when proceed is pressed.
  panel->SetHeroProgressPanel(&block);
  ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->proceedButton()); }, 8.0));
  EXPECT_FALSE(block.gameObject().activeSelf());
  panel->proceedButton()->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(block.gameObject().activeSelf());
  // Between the press and the end of the block both signs must still be negative: the hand-over
  // alone does not finish the sequence.
  EXPECT_FALSE(panel->isHeroProgressApplied());
  EXPECT_EQ(sequenceEnds, 0);
  ASSERT_TRUE(world.RunUntil([&] { return sequenceEnds == 1; }, 1.0));
  EXPECT_TRUE(panel->isHeroProgressApplied());
  // A late proceed click from the block, after the sequence has ended, must not end it a second
  // time.
  GlobalEventManager::Get().GetEvent<heroes::OnHeroProgressPanelProceedClickEvent>().Publish();
  EXPECT_EQ(sequenceEnds, 1);
  EXPECT_TRUE(world.RunUntil([&] { return ButtonShown(panel->exitButton()); }, 1.0));
}

// The boss kill that passed a world opened the next one; the run ends in that world.
struct NewWorldCase {
  const char* name;
  int world;      // unlocked by the run
  int hardMap;    // before the run; -1: none
  std::vector<std::string> perks;  // shown, by translated name
  int hardMapAfter;
  const char* modeWorld;  // the hard-mode world shown; empty: no mode slot
};
void PrintTo(const NewWorldCase& c, std::ostream* os) { *os << c.name; }
struct EndOfRunInANewWorld : ::testing::TestWithParam<NewWorldCase>, EndOfRunWorld {
  // With opened false the world number stays the same, but the flag says that this run did not
  // open it.
  void StartInNewWorld(const NewWorldCase& c, bool opened = true) {
    extraPrefs["WorldNumber"] = c.world;
    extraPrefs["CurrentLevelNumber"] = c.world;
    // For -1 the key is left out altogether, so the store looks like that of an account without
    // hard mode.
    if (c.hardMap >= 0) extraPrefs["HardmodeMapNumber"] = c.hardMap;
    core::WorldsData::SetCanSwitchToNextMap(opened ? 1 : 0);
    unlocks = &testing_support::InstantiatePanel<progression::ProgressUnlockPanel>("ProgressUnlockPanel");
    Start(40, 100);
    // Handed over after activation, which is early enough because the unlock page appears only
    // after the tokens have been counted.
    panel->SetProgressUnlockPanel(unlocks);
  }
  static std::vector<std::string> ShownPerks(const progression::UnlockPerksSlot& slot) {
    std::vector<std::string> names;
    for (const progression::UnlockPerkSlot* entry : slot.Entries()) {
      // Inactive entries are skipped, so the list holds only what the player sees, in the order of
      // the entries.
      if (entry->gameObject().activeSelf()) names.push_back(entry->perkName()->text());
    }
    return names;
  }
  // A slot that has not started to appear has an alpha of exactly 0, which is how the tests tell
  // when each one begins.
  static float Alpha(const engine::Component& slot) { return slot.GetComponent<engine::CanvasGroup>()->alpha(); }
  void OnLeave() { ++leaves; }
  progression::ProgressUnlockPanel* unlocks = nullptr;
  int leaves = 0;
};

TEST_P(EndOfRunInANewWorld, ThePageShowsWhatTheWorldOpenedInsteadOfProceed) {
  const NewWorldCase& c = GetParam();
  const core::WorldsData::WorldData& data = core::WorldsData::Get().worlds[static_cast<std::size_t>(c.world)];
  // Locked before the run, so that finding the perks unlocked afterwards is the page's doing and
  // not a leftover state.
  for (const core::LevelUpEffect& perk : data.perks) core::GameEffectsMap::LockEffect(perk.stats->effectName);
  StartInNewWorld(c);
  ASSERT_TRUE(world.RunUntil([&] { return unlocks->isShown(); }, 8.0));
  EXPECT_FALSE(panel->gameObject().transform().Find("content")->gameObject().activeSelf());
  EXPECT_FALSE(ButtonShown(panel->proceedButton()));
  EXPECT_EQ(unlocks->mapSlot()->mapName()->text(), engine::Localization::Translate(data.worldName));
  EXPECT_EQ(unlocks->mapSlot()->image()->sprite(), data.sprite);
  EXPECT_EQ(ShownPerks(*unlocks->perksSlot()), c.perks);
  for (const core::LevelUpEffect& perk : data.perks) {
    EXPECT_FALSE(core::GameEffectsMap::IsEffectLock(perk.stats->effectName)) << perk.stats->effectName;
  }
  int items = 0;
  for (const progression::UnlockItemSlot* entry : unlocks->itemsSlot()->Entries()) items += entry->gameObject().activeSelf();
  // Every entry must be in use, because each of these worlds brings at least as many items as
  // there are entries.
  EXPECT_EQ(items, static_cast<int>(unlocks->itemsSlot()->Entries().size())) << "more items of the level than entries";
  EXPECT_EQ(core::WorldsData::GetHardmodeMapNumber(), c.hardMapAfter);
  EXPECT_EQ(unlocks->modeSlot()->gameObject().activeSelf(), *c.modeWorld != 0);
  if (*c.modeWorld) EXPECT_EQ(unlocks->modeSlot()->mapName()->text(), c.modeWorld);
  // Map, perks and items give three animations; the hard-mode slot adds a fourth only when it is
  // shown.
  EXPECT_EQ(unlocks->animations().size(), *c.modeWorld ? 4u : 3u);
}
// The mode slot belongs to the run that opens hard mode: world 2 moves the map number from -1 to 0
// and shows it. World 1 leaves -1 alone, and world 3 finds hard mode at 0 already, so neither has
// the slot.
INSTANTIATE_TEST_SUITE_P(
    Worlds, EndOfRunInANewWorld,
    ::testing::Values(NewWorldCase{"SecondWorld", 1, -1, {"Swiftness"}, -1, ""},
                      NewWorldCase{"ThirdWorldOpensHardMode", 2, -1, {"Fortune"}, 0, "Forgotten Crypt"},
                      NewWorldCase{"FourthWorldWithHardModeOpen", 3, 0, {"Regeneration", "Meteor"}, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfRunInANewWorld, SlotsPopHalfASecondApartAndTheExitComesTwoSecondsAfterTheLast) {
  StartInNewWorld({"SecondWorld", 1, -1, {}, -1, ""});
  ASSERT_TRUE(world.RunUntil([&] { return unlocks->isShown(); }, 8.0));
  // Slots start at about 0, 0.5 and 1.0 s, and the checks fall between them at 0.25, 0.75 and 1.25
  // s, so each finds one slot begun and, for the first two, the next still at 0.
  world.RunFor(0.25);
  EXPECT_GT(Alpha(*unlocks->mapSlot()), 0.0f);
  EXPECT_EQ(Alpha(*unlocks->perksSlot()), 0.0f);
  world.RunFor(0.5);
  EXPECT_GT(Alpha(*unlocks->perksSlot()), 0.0f);
  EXPECT_EQ(Alpha(*unlocks->itemsSlot()), 0.0f);
  world.RunFor(0.5);
  EXPECT_GT(Alpha(*unlocks->itemsSlot()), 0.0f);
  world.RunFor(1.6);  // 1.85 s after the last slot started
  EXPECT_FALSE(unlocks->exitButton()->gameObject().activeSelf());
  // This makes 2.15 s since the last slot started, just past the two-second wait.
  world.RunFor(0.3);
  ASSERT_TRUE(unlocks->exitButton()->gameObject().activeSelf());

  subs.Add<core::SceneChangeEvent>(this, &EndOfRunInANewWorld::OnLeave);
  unlocks->exitButton()->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(leaves, 1) << "a lone player leaves at once";
  // The button is switched off after the first press, so the player cannot ask to leave twice.
  EXPECT_FALSE(unlocks->exitButton()->gameObject().GetComponent<engine::Button>()->interactable());
}

// The new world's number alone must not bring up the unlock page; the flag decides.
TEST_F(EndOfRunInANewWorld, ARunThatOpenedNoWorldProceedsAsAnyOther) {
  StartInNewWorld({"SecondWorld", 1, -1, {}, -1, ""}, false);
  ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->proceedButton()); }, 8.0));
  EXPECT_FALSE(unlocks->isShown());
  EXPECT_TRUE(unlocks->animations().empty());
}

// A time-mode run that collected event points for the current event.
struct EventRunCase {
  const char* name;
  int points;       // collected in the run
  int maxPoints;    // the event's cap for one run
  bool isWinStreak;
  events::WinStreakGameState state;
  int streak;
  int reward;       // points with the bonus: shown, published and added as experience
  int eventPoints;  // the event's points after the run's points (uncapped) and the bonus
  int streakAfter;
};
void PrintTo(const EventRunCase& c, std::ostream* os) { *os << c.name; }
struct EndOfEventRun : ::testing::TestWithParam<EventRunCase>, EndOfRunWorld {
  // Collects every published score, so a run finished twice would show as two entries.
  void OnFinished(const int& points) { finished.push_back(points); }
  std::vector<int> finished;
};

TEST_P(EndOfEventRun, TheWinStreakBonusIsCountedOnce) {
  const EventRunCase& c = GetParam();
  // Start is not used here because it selects adventure mode; this run needs time mode and a
  // current event before the panel is activated.
  testing_support::LoadStore("a", {{"TutorialPassed", 1}, {"AccountLevel", 0}, {"AccountProgressValue", "0.00"}});
  run::GameModeController::set_gameMode(run::GameModeType::time);
  events::GameEventChallengeData event;
  event.points = 100;
  event.maxPointsOnMap = c.maxPoints;
  event.isWinStreak = c.isWinStreak;
  event.winStreakGameState = c.state;
  event.winStreakCount = c.streak;
  // The coefficient is the share added on top of the points: a streak of 2 adds 1.0 times 40,
  // giving 80.
  event.winStreakCoefs = {{1, 0.5f}, {2, 1.0f}, {3, 1.5f}, {4, 2.0f}};
  events::GameEventsManager::Get().SetCurrentEvent(std::make_shared<events::GameEventChallengeData>(event));
  testing_support::InstantiatePanel<shop::Tokens>("Tokens");
  // Published while the event is already current, so its points rise from 100 by the full run,
  // before the panel adds a bonus.
  GlobalEventManager::Get().GetEvent<modes::OnPointsGotEvent>().Publish(c.points);
  subs.Add<events::OnGameEventLevelFinishEvent>(this, &EndOfEventRun::OnFinished);
  panel = &testing_support::InstantiatePanel<hud::EndGamePanel>("EndGamePanel");
  panel->SetAccountLevelData(levels);
  panel->gameObject().SetActive(true);

  EXPECT_EQ(finished, std::vector<int>{c.reward});
  EXPECT_EQ(panel->simpleTokensText()->text(), "x" + std::to_string(c.reward));
  const events::GameEventChallengeData& after = *events::GameEventsManager::Get().currentEventData();
  EXPECT_EQ(after.points, c.eventPoints);
  EXPECT_EQ(after.winStreakCount, c.streakAfter);
  EXPECT_EQ(after.newPoints, c.reward) << "the events manager takes the finished run's score, bonus included";
  ASSERT_TRUE(world.RunUntil([&] { return ButtonShown(panel->proceedButton()); }, 8.0));
  // Every reward in the table is below the 90 that level 0 needs, so the whole of it remains
  // visible as progress.
  EXPECT_NEAR(backend::AccountLevel::GetCurProgress(), static_cast<float>(c.reward), 0.01f);

  // Switching the panel off and on repeats its activation, which must neither publish the score
  // nor add the bonus again.
  panel->gameObject().SetActive(false);
  panel->gameObject().SetActive(true);
  EXPECT_EQ(finished.size(), 1u) << "enabled again, the run is not finished twice";
  EXPECT_EQ(events::GameEventsManager::Get().currentEventData()->points, c.eventPoints);
}
// Seven wins exceed the table, so the last coefficient applies: 15 + 2.0 x 15 = 45, and the event
// gets 100 + 15 + 30 = 145. A streak that was not won earns no bonus and falls to 0. The cap
// limits the reward to 60 but not the event's own points, which reach 100 + 130 = 230.
INSTANTIATE_TEST_SUITE_P(
    Runs, EndOfEventRun,
    ::testing::Values(EventRunCase{"no streak", 40, 600, false, events::WinStreakGameState::win, 2, 40, 140, 2},
                      EventRunCase{"streak of 2 won", 40, 600, true, events::WinStreakGameState::win, 2, 80, 180, 2},
                      EventRunCase{"streak of 7 won takes the last coefficient", 15, 600, true,
                                   events::WinStreakGameState::win, 7, 45, 145, 7},
                      EventRunCase{"streak not won starts again", 40, 600, true, events::WinStreakGameState::launched,
                                   3, 40, 140, 0},
                      EventRunCase{"points stop at the cap", 130, 60, false, events::WinStreakGameState::none, 0, 60,
                                   230, 0}));

}  // namespace
