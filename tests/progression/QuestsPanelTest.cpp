/*
 * Builds the quest views on a test world and checks what a player would see: single slots, the
 * quests tab in the battle pass window, the special list, the season list and the quest lines
 * shown during a run. Stored preferences are loaded into QuestController first, and the panels are
 * then filled from its records. Events or button presses drive each change, and the world has to
 * be stepped before its delayed effects can be read. Claims are checked on the token balance and
 * on the panels, so a double payment or a stale slot shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/abtests/ABTestManager.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/ProgressItem.h"
#include "src/hud/ProgressPanel.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/progression/BattlePassPanel.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BattlePassTabs.h"
#include "src/progression/QuestController.h"
#include "src/progression/quests/DailyQuestsTimer.h"
#include "src/progression/quests/QuestData.h"
#include "src/progression/quests/QuestSlot.h"
#include "src/progression/quests/QuestsConfig.h"
#include "src/progression/quests/QuestsPanel.h"
#include "src/progression/quests/SeasonQuestSlot.h"
#include "src/progression/quests/SeasonQuestsPanel.h"
#include "src/progression/quests/SpetialQuestsPanel.h"
#include "src/shop/Tokens.h"
#include "src/ui/LanguageEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/QuestsFixture.h"

namespace {

using backend::NetworkPrefs;
using progression::QuestController;
using progression::QuestData;
using progression::QuestSlot;
using progression::QuestType;
using progression::SeasonQuestSlot;
using progression::SeasonQuestsPanel;

// The path must lead to an existing child that carries a Text, as neither lookup is checked.
std::string PanelText(const engine::Component& panel, const std::string& path) {
  return panel.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
}
// Reads the object's own flag and ignores its parents, so a state group can count as active while
// the panel around it is hidden.
bool PanelActive(const engine::Component& panel, const std::string& path) {
  return panel.transform().Find(path)->gameObject().activeSelf();
}

// Completion is not derived from the numbers, so a caller has to pass a matching progress, target
// and flags. The map is fixed to 1, which the expected texts name Sunken Marsh.
QuestData MadeQuest(QuestType type, int progress, int max, bool complete, bool collected, const std::string& hero = "") {
  QuestData quest;
  quest.questType = type;
  quest.progress = progress;
  quest.maxProgress = max;
  quest.isComplete = complete;
  quest.isCollected = collected;
  quest.isEmpty = false;
  quest.mapNum = 1;
  quest.heroName = hero;
  return quest;
}

// Not clipped by the scrolling window it lies in.
bool Shows(const engine::Component& slot) { return slot.GetComponent<engine::CanvasGroup>()->alpha() > 0.0f; }

// One quest and everything its slot must show for it. The texts are left blank in the rows that
// end in the empty group, where they are not compared.
struct SlotCase {
  const char* name;
  QuestData quest;
  const char* shownState;  // the one state group shown
  std::string description;
  std::string progress;
  bool heroPortrait;
};

struct QuestSlotStates : testing_support::QuestsFixture {};

TEST_F(QuestSlotStates, EachQuestStateShowsItsOwnGroupAndTexts) {
  Start(kNoon, Today());
  QuestData special = MadeQuest(QuestType::KillMobsExpedition, 4, 100, false, false);
  // The type alone does not make a quest special here. The flag is what raises the expected reward
  // from 100 to 200.
  special.isSpecial = true;
  // A claimed quest ends in the same empty group as no quest at all, although its record is still
  // filled.
  const SlotCase cases[] = {
      {"no quest", QuestData{}, "emptyBg", "", "", false},
      {"adventure in progress", MadeQuest(QuestType::KillMobs, 30, 100, false, false), "progressBg",
       "Kill monsters in Sunken Marsh", "30/100", false},
      {"hard in progress", MadeQuest(QuestType::KillMobsHard, 0, 80, false, false), "progressBg",
       "Kill monsters in Sunken Marsh in hard mode", "0/80", false},
      {"special in progress", special, "progressBg", "Kill monsters on expeditions", "4/100", false},
      {"hero quest complete", MadeQuest(QuestType::InflictDamageWithHero, 20000, 20000, true, false, "tkMage"),
       "completeBg", "Deal damage with this hero", "", true},
      {"claimed", MadeQuest(QuestType::KillMobs, 100, 100, true, true), "emptyBg", "", "", false},
  };
  for (const SlotCase& c : cases) {
    QuestSlot& slot = testing_support::InstantiatePanel<QuestSlot>("QuestSlot");
    slot.UpdateQuest(c.quest, progression::QuestsConfig::Get());
    // Going through all three groups proves that the expected one is on and also that the other
    // two are off.
    for (const char* state : {"progressBg", "completeBg", "emptyBg"}) {
      EXPECT_EQ(PanelActive(slot, state), std::string(state) == c.shownState) << c.name << ": " << state;
    }
    const bool face = std::string(c.shownState) != "emptyBg";
    EXPECT_EQ(PanelActive(slot, "face"), face) << c.name;
    // Without a face there are no texts or icons to compare.
    if (!face) continue;
    EXPECT_EQ(PanelText(slot, "face/description"), c.description) << c.name;
    EXPECT_EQ(PanelText(slot, "face/reward/value"), c.quest.isSpecial ? "200" : "100") << c.name;
    EXPECT_EQ(PanelActive(slot, "face/heroIcon"), c.heroPortrait) << c.name;
    EXPECT_EQ(PanelActive(slot, "face/icon"), !c.heroPortrait) << c.name;
    if (c.quest.isComplete) {
      EXPECT_EQ(PanelText(slot, "completeBg/getRewardButton/label"), "Get reward:") << c.name;
    } else {
      EXPECT_EQ(PanelText(slot, "progressBg/progressBack/progressText"), c.progress) << c.name;
      const auto* bar = slot.transform().Find("progressBg/progressBack/progressBar")->gameObject().GetComponent<engine::Image>();
      // The cast comes before the division. For 30 of 100 it gives 0.3, where integers would give
      // 0.
      EXPECT_FLOAT_EQ(bar->fillAmount(), static_cast<float>(c.quest.progress) / c.quest.maxProgress) << c.name;
    }
  }
}

// The battle pass window with its quests tab placed the way the menu places it, over a hard-mode
// quest in progress and a complete adventure quest.
struct QuestsTab : testing_support::QuestsFixture {
  // more: stored keys beside the two daily quests.
  void Build(bool unlocked = true, const std::function<void(engine::Json&)>& more = {}) {
    engine::Json prefs = Today();
    Stored(prefs, 0, QuestType::KillMobsHard, 1);
    Stored(prefs, 1, QuestType::KillMobs, 1, "", "complete");
    // The extra keys go in after the two daily quests, so a test can also overwrite those. The
    // lock below is applied last and wins over both.
    if (more) more(prefs);
    if (!unlocked) prefs["IsQuestsUnlock"] = 0;
    Start(kNoon, prefs);
    // The window has to come first, because the tab, its timer and the special list are each
    // placed under a child of the panel created before them.
    window = &testing_support::InstantiatePanel<progression::BattlePassPanel>("BattlePassPanel");
    panel = &testing_support::InstantiatePanel<progression::QuestsPanel>(
        "QuestsPanel", window->transform().Find("content/Frame/questsBody"));
    timer = &testing_support::InstantiatePanel<progression::DailyQuestsTimer>(
        "DailyQuestsTimer", panel->transform().Find("header/dailyTimer"));
    special = &testing_support::InstantiatePanel<progression::SpetialQuestsPanel>("SpetialQuestsPanel", panel->lists());
    // With the quests locked nothing is loaded, and the slots stay as they were created.
    if (unlocked) quests->LoadQuests();
    // The tab wakes with the window it sits in.
    core::GlobalEventManager::Get().GetEvent<progression::OnOpenBattlePassPanelClickEvent>().Publish();
    world.RunFor(testing_support::kButtonPress);
  }
  // Language and test configuration are static and outlive the fixture, so they are put back here
  // for the tests that follow.
  ~QuestsTab() override {
    engine::Localization::SetCurrentLanguage("English");
    backend::ABTestManager::ResetState();
  }
  // Includes the running time of the press, so the effects of a click can be checked right after
  // the call. That time also counts towards any wait measured later.
  void Press(engine::Component& on, const std::string& path) {
    on.transform().Find(path)->gameObject().GetComponent<engine::Button>()->Press();
    world.RunFor(testing_support::kButtonPress);
  }
  // Takes the slot from the layout currently shown and throws if the index is outside it. Build
  // must have run before.
  QuestSlot& Slot(int i) const { return *panel->shownSlots().at(static_cast<std::size_t>(i)); }

  // Plain pointers to components created by InstantiatePanel, null until Build has run and never
  // deleted here.
  progression::BattlePassPanel* window = nullptr;
  progression::QuestsPanel* panel = nullptr;
  progression::DailyQuestsTimer* timer = nullptr;
  progression::SpetialQuestsPanel* special = nullptr;
};

// The timer text follows from the clock: from noon to 01:00 are 13 hours, and the moments spent on
// the presses push it just below that. Seconds are cut off, so it reads 12h 59m.
TEST_F(QuestsTab, OpeningTheTabFillsTheSlotsAndStartsItsTimer) {
  Build();
  EXPECT_FALSE(panel->isShown()) << "the window opens on its rewards";
  Press(*window, "content/Frame/tabs/questsTab");
  ASSERT_TRUE(panel->isShown());
  EXPECT_FALSE(PanelActive(*window, "content/Frame/Description"));
  EXPECT_TRUE(PanelActive(*panel, "viewport/content/twoQuests"));
  EXPECT_FALSE(PanelActive(*panel, "viewport/content/fourQuests"));
  EXPECT_EQ(PanelText(Slot(0), "face/description"), "Kill monsters in Sunken Marsh in hard mode");
  EXPECT_TRUE(PanelActive(Slot(1), "completeBg"));
  // Noon, less the presses' half second.
  EXPECT_EQ(timer->GetComponent<engine::Text>()->text(), "Refreshes in:<color=#FDE200FF>\n12h 59m");

  Press(*window, "content/Frame/tabs/rewardsTab");
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(PanelActive(*window, "content/Frame/Description"));
}

TEST_F(QuestsTab, ALanguageChangeRewritesTheDescriptionWithTheWorldName) {
  Build();
  // Shown directly and not through its tab button, since only the filled slots matter here.
  panel->Show();
  engine::Localization::SetCurrentLanguage("Russian");
  // The event is what makes the slots write their texts again, so it must follow the change of
  // language. The world's name inside the sentence has to be translated too.
  core::GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  EXPECT_EQ(PanelText(Slot(0), "face/description"), "Убейте монстров в локации Затонувшие топи в сложном режиме");
  EXPECT_EQ(PanelText(Slot(1), "completeBg/getRewardButton/label"), "Забрать награду:");
}

TEST_F(QuestsTab, LockedQuestsKeepTheTabClosedAndTheirTextsAlone) {
  Build(false);
  Press(*window, "content/Frame/tabs/questsTab");
  EXPECT_FALSE(panel->isShown());
  EXPECT_TRUE(PanelActive(*window, "content/Frame/Description"));
  engine::Localization::SetCurrentLanguage("Russian");
  core::GlobalEventManager::Get().GetEvent<ui::OnLanguageChangeEvent>().Publish();
  // The label is still empty after the event, so the language change has not touched the texts of
  // a locked tab.
  EXPECT_EQ(PanelText(Slot(1), "completeBg/getRewardButton/label"), "");
}

TEST_F(QuestsTab, AClaimBanksTheRewardOnceAndTheTabMarkFollowsTheWaitingQuests) {
  Build();
  EXPECT_TRUE(window->tabs()->isAlertShown()) << "a complete quest waits";
  // Read just before the claim, so the check holds for any starting balance.
  const int before = shop::Tokens::GetSimpleTokens();
  Press(*window, "content/Frame/tabs/questsTab");
  EXPECT_TRUE(window->tabs()->isAlertShown()) << "the quest still waits once the tab is open";
  Press(Slot(1), "completeBg/getRewardButton");
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), before + 100);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_isCollected_1"), 1);
  EXPECT_TRUE(PanelActive(Slot(1), "emptyBg"));
  EXPECT_FALSE(window->tabs()->isAlertShown());
  // Hands the claimed record to the slot once more, as a later refresh would. The slot must decide
  // by the collected flag, because the quest is still marked complete.
  Slot(1).UpdateQuest(QuestController::questData()[1], progression::QuestsConfig::Get());
  EXPECT_FALSE(PanelActive(Slot(1), "completeBg")) << "a claimed quest offers no second claim";
}

// Quest 4 is complete, 5 is in progress and 6 is complete but already collected, so the list
// starts as 4 and 5. Claiming 4 removes it from the list at once, while its object stays until its
// tokens have landed.
TEST_F(QuestsTab, TheSpecialListHoldsTheUnclaimedSpecialQuestsAndAClaimedOneLeavesAfterItsTokens) {
  Build(true, [](engine::Json& prefs) {
    Stored(prefs, 4, QuestType::KillMobsExpedition, 1, "", "complete");
    Stored(prefs, 5, QuestType::KillElitesHard, 1);
    Stored(prefs, 6, QuestType::KillBossesHard, 1, "", "complete");
    prefs["QuestData_isCollected_6"] = 1;
  });
  Press(*window, "content/Frame/tabs/questsTab");
  // Reads the list anew at each call, so the same lambda serves before and after the claim.
  const auto nums = [&] {
    std::vector<int> shown;
    for (const QuestSlot* slot : special->quests()) shown.push_back(slot->num());
    return shown;
  };
  ASSERT_EQ(nums(), (std::vector<int>{4, 5})) << "the claimed one and the daily ones stay out";
  EXPECT_TRUE(special->isTitleShown());
  EXPECT_FALSE(Shows(*special->quests()[1])) << "below the tab's window until it is scrolled to";
  QuestSlot& claimed = *special->quests()[0];
  EXPECT_EQ(PanelText(claimed, "face/reward/value"), "200");

  const int before = shop::Tokens::GetSimpleTokens();
  Press(claimed, "completeBg/getRewardButton");
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), before + 200);
  EXPECT_EQ(nums(), (std::vector<int>{5})) << "it leaves the list at once";
  // Turns false once the object is destroyed, which makes it possible to ask about the slot when
  // the plain reference to it is no longer valid.
  engine::Ref<engine::GameObject> leaving(claimed.gameObject());
  // The claim's own press has already used one kButtonPress of the delay. This run ends one press
  // length before kClaimedSlotSeconds, and the next one ends one press length after it.
  world.RunFor(progression::SpetialQuestsPanel::kClaimedSlotSeconds - 2 * testing_support::kButtonPress);
  EXPECT_TRUE(leaving) << "its tokens are still flying";
  world.RunFor(testing_support::kButtonPress * 2);
  EXPECT_FALSE(leaving);
  EXPECT_TRUE(special->isTitleShown()) << "one is left";
  // A little more time for the remaining slot to move up before its visibility is read.
  world.RunFor(testing_support::kButtonPress);
  EXPECT_TRUE(Shows(*special->quests()[0])) << "the one left moved up into the tab's window";
}

TEST_F(QuestsTab, TheSpecialTitleGoesWithTheLastSpecialQuest) {
  Build(true, [](engine::Json& prefs) { Stored(prefs, 4, QuestType::KillMobsExpedition, 1, "", "complete"); });
  Press(*window, "content/Frame/tabs/questsTab");
  ASSERT_EQ(special->quests().size(), 1u);
  EXPECT_TRUE(special->isTitleShown());
  // The list is empty straight after the claim, but the title waits for the last slot's object to
  // go. List and title therefore have to be checked at different times.
  Press(*special->quests()[0], "completeBg/getRewardButton");
  EXPECT_TRUE(special->quests().empty());
  EXPECT_TRUE(special->isTitleShown()) << "while the last slot's tokens fly";
  world.RunFor(progression::SpetialQuestsPanel::kClaimedSlotSeconds);
  EXPECT_FALSE(special->isTitleShown());
  // A new load rebuilds from the stored records, where the claimed quest still exists, so the
  // collected flag has to keep it out.
  quests->LoadQuests();
  EXPECT_TRUE(special->quests().empty()) << "a claimed special quest is not listed again";
  EXPECT_FALSE(special->isTitleShown());
}

TEST_F(QuestsTab, ThreeOrMoreDailyQuestsUseTheFourSlotLayout) {
  Build();
  // The manager has to exist and hold its configuration before the event is published, since the
  // event is what puts the settings to work.
  engine::GameObject::Create("ABTests").AddComponent<backend::ABTestManager>();
  backend::ABTestManager::SetTestsConfigs({{"abTestQuests", 0}, {"abTestQuestsDefaultConfig", {{"questsCount", 3}}}});
  core::GlobalEventManager::Get().GetEvent<backend::OnAppLovinInitializedEvent>().Publish();
  panel->Show();
  EXPECT_FALSE(PanelActive(*panel, "viewport/content/twoQuests"));
  EXPECT_TRUE(PanelActive(*panel, "viewport/content/fourQuests"));
  // Three quests still open the layout with four slots, so one more slot is present than there are
  // quests configured.
  ASSERT_EQ(panel->shownSlots().size(), 4u);
  EXPECT_TRUE(PanelActive(Slot(1), "completeBg")) << "slot i shows quest i";
  EXPECT_EQ(PanelText(Slot(0), "face/description"), "Kill monsters in Sunken Marsh in hard mode");
}

// Daily quests of both worlds and special quests of every mode, on the current world 1.
struct RunQuestLines : testing_support::QuestsFixture {
  // Indexes 0 and 1 are daily quests and 4 to 7 special ones. The fourth argument of Stored is the
  // quest's world, so against the current world 1 the hard special quest of world 0 is the one
  // that does not fit.
  void Load() {
    engine::Json prefs = Today();
    Stored(prefs, 0, QuestType::KillMobs, 1);
    Stored(prefs, 1, QuestType::KillMobsHard, 1);
    Stored(prefs, 4, QuestType::KillMobsExpedition, 0);
    Stored(prefs, 5, QuestType::KillElitesTrials, 0);
    Stored(prefs, 6, QuestType::KillMobsTimeMode, 0);
    Stored(prefs, 7, QuestType::KillElitesHard, 0);
    prefs["CurrentLevelNumber"] = 1;
    Start(kNoon, prefs);
    quests->LoadQuests();
  }
};

TEST_F(RunQuestLines, EachModeListsTheQuestsItCanAdvance) {
  Load();
  using run::GameModeType;
  // Both kill quests of world 1 are loaded for each row, and the mode alone decides which is
  // listed. Survival has no quest type among these and must give an empty list.
  const std::pair<GameModeType, std::vector<QuestType>> cases[] = {
      {GameModeType::adventure, {QuestType::KillMobs}},
      {GameModeType::hard, {QuestType::KillMobsHard}},  // the hard special quest is of world 0
      {GameModeType::expedition, {QuestType::KillMobsExpedition}},
      {GameModeType::trials, {QuestType::KillElitesTrials}},
      {GameModeType::time, {QuestType::KillMobsTimeMode}},
      {GameModeType::survival, {}},
  };
  for (const auto& [mode, types] : cases) {
    // Set for each row because the mode is static and would otherwise carry over from the row
    // before.
    run::GameModeController::set_gameMode(mode);
    std::vector<QuestType> listed;
    for (const QuestData& quest : QuestController::GetCurrentMapQuestData()) listed.push_back(quest.questType);
    EXPECT_EQ(listed, types) << static_cast<int>(mode);
  }
}

TEST_F(RunQuestLines, TheRunsCornerFollowsTheCountOnceAFrame) {
  Load();
  auto& panel = testing_support::InstantiatePanel<hud::ProgressPanel>("ProgressPanel");
  // The panel reads the quests during a frame, so it has nothing to show until the first step.
  world.Step();
  ASSERT_TRUE(panel.isShown());
  const auto& lines = panel.quests();
  // The four lines exist from the start and unused ones are switched off, so the size says nothing
  // about the number of quests.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->description(), "Kill monsters in Sunken Marsh (0/100)");
  EXPECT_FALSE(lines[1]->gameObject().activeSelf());
  // Two changes within one frame, 60 + 40 = 100. The line must still show the old count and then
  // go straight to the full one.
  QuestController::AddProgress(QuestType::KillMobs, 60);
  QuestController::AddProgress(QuestType::KillMobs, 40);
  EXPECT_EQ(lines[0]->description(), "Kill monsters in Sunken Marsh (0/100)") << "rewritten in the next frame";
  world.Step();
  EXPECT_EQ(lines[0]->description(), "Kill monsters in Sunken Marsh (100/100)");
  EXPECT_TRUE(lines[0]->IsFinished());
}

TEST_F(RunQuestLines, TheFirstWorldShowsNoQuestCorner) {
  engine::Json prefs = Today();
  Stored(prefs, 0, QuestType::KillMobs, 0);
  Start(kNoon, prefs);
  // Lowers the unlocked world to the first one after the start and before the load. A matching
  // quest exists, so it is the world that keeps the corner hidden, even when progress arrives.
  NetworkPrefs::SetInt("WorldNumber", 0);
  quests->LoadQuests();
  auto& panel = testing_support::InstantiatePanel<hud::ProgressPanel>("ProgressPanel");
  world.Step();
  EXPECT_FALSE(panel.isShown());
  QuestController::AddProgress(QuestType::KillMobs, 5);
  world.Step();
  EXPECT_FALSE(panel.isShown());
}

// The season's list in the quests tab, over the first day's two quests and the next day's three, the
// last for the premium pass, which is not bought.
struct SeasonList : testing_support::SeasonQuestsFixture {
  // The panel is created last, so it finds all five quests in place. Returned by reference, it
  // belongs to the test world.
  progression::SeasonQuestsPanel& Open() {
    StartSeason();
    days.days = 1;
    quests->LoadQuests();
    return testing_support::InstantiatePanel<progression::SeasonQuestsPanel>("SeasonQuestsPanel");
  }
  // The cards in their order in the row: each quest's ID, a blank one as 0.
  static std::vector<int> Row(const progression::SeasonQuestsPanel& list) {
    std::vector<int> row;
    const engine::Transform& content = *list.transform().Find("viewport/content");
    for (int i = 0; i < content.childCount(); ++i) {
      // Walks the children of the content and not slots(), because the order on screen is what
      // counts, blanks included.
      const auto* slot = content.GetChild(i).gameObject().GetComponent<SeasonQuestSlot>();
      row.push_back(slot->hasQuest() ? slot->questData().ID : 0);
    }
    return row;
  }
};

TEST_F(SeasonList, TheFreeQuestsComeFirstThenThePassOnesLockedThenThreeBlanksAndTheListIsBuiltOncePerSeason) {
  progression::SeasonQuestsPanel& list = Open();
  ASSERT_EQ(QuestController::seasonQuestData().size(), 5u);
  // The free quests are expected in the order of the config, not in the order they were drawn,
  // hence the config in the outer loop. With the pass quest and the three blanks the row has 4 + 1
  // + 3 = 8 cards.
  std::vector<int> expected;
  for (const progression::SeasonQuestConfig& config : this->config.quests) {
    for (const auto& quest : QuestController::seasonQuestData()) {
      if (quest.ID == config.ID && !quest.isBattlePass) expected.push_back(quest.ID);
    }
  }
  expected.push_back(InPlay(4).ID);
  expected.insert(expected.end(), {0, 0, 0});
  EXPECT_EQ(Row(list), expected);
  const auto passAt = std::find_if(list.slots().begin(), list.slots().end(),
                                   [](const SeasonQuestSlot* slot) { return slot->questData().isBattlePass; });
  ASSERT_NE(passAt, list.slots().end());
  const SeasonQuestSlot& pass = **passAt;
  EXPECT_TRUE(PanelActive(pass, "battlePassPanel"));
  EXPECT_FALSE(PanelActive(*list.slots().front(), "battlePassPanel"));
  EXPECT_TRUE(Shows(*list.slots().front()));
  // Clipping is settled in a frame, so the last card can be judged only after this step.
  world.Step();
  EXPECT_FALSE(Shows(*list.blankSlots().back())) << "beyond the list's window until scrolled to";

  const SeasonQuestSlot* first = list.slots().front();
  // With false the existing cards must survive. Comparing the pointer shows that no card was
  // rebuilt, which equal IDs alone would not prove.
  list.InstantiateQuests(*QuestController::seasonQuestsConfigs(), false);
  EXPECT_EQ(list.slots().front(), first) << "the same season keeps its list";
  EXPECT_EQ(Row(list), expected);
  // Removes the cover from the existing card without building the list again, so the reference
  // taken above is still good.
  list.UnlockBattlePassQuests();
  EXPECT_FALSE(PanelActive(pass, "battlePassPanel"));

  engine::Ref<engine::GameObject> old(first->gameObject());
  // With true all cards are replaced. From here on the pointers and references to the old ones
  // must not be used, and only the Ref may be asked.
  list.InstantiateQuests(*QuestController::seasonQuestsConfigs(), true);
  world.Step();
  EXPECT_FALSE(old) << "a new season starts the list over";
  EXPECT_EQ(Row(list), expected);
}

TEST_F(SeasonList, AFinishedTierMovesFirstAndItsClaimPaysOnce) {
  progression::SeasonQuestsPanel& list = Open();
  // Kept by value, since the record leaves the season's list with the claim.
  const int id = InPlay(1).ID;
  QuestController::AddSeasonQuestProgress(InPlay(1).questType, 100);
  // The progress call changes the record only. The cards are filled and put in order again by this
  // update.
  list.UpdateQuests();
  ASSERT_EQ(Row(list).front(), id);
  // Taken through the first child, because the finished quest has just moved there and its earlier
  // place no longer applies.
  SeasonQuestSlot& done = *list.transform().Find("viewport/content")->GetChild(0).gameObject().GetComponent<SeasonQuestSlot>();
  EXPECT_TRUE(PanelActive(done, "completeBg"));
  world.Step();

  const int before = shop::Tokens::GetSimpleTokens();
  done.transform().Find("completeBg/getRewardButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), before + 100);
  EXPECT_TRUE(PanelActive(done, "emptyBg"));
  EXPECT_EQ(QuestController::seasonQuestData().size(), 4u) << "the claimed quest left the season's list";
  // The claimed card still exists with its button hidden, so pressing it again proves that the
  // payment itself is guarded and not just the view.
  done.transform().Find("completeBg/getRewardButton")->gameObject().GetComponent<engine::Button>()->Press();
  world.RunFor(testing_support::kButtonPress);
  EXPECT_EQ(shop::Tokens::GetSimpleTokens(), before + 100) << "a second tap pays nothing";
}

TEST_F(SeasonList, AQuestPastItsLastTierHidesItsSlot) {
  // Called for the season it starts and the configs it loads. The returned list is not needed.
  Open();
  SeasonQuestSlot& slot = testing_support::InstantiatePanel<SeasonQuestSlot>("SeasonQuestSlot");
  // A copy, so raising the tier does not alter the controller's record. Tiers count from 0, and 1
  // is already past the last one of this config.
  progression::SeasonQuestData quest = InPlay(0);
  quest.tier = 1;
  slot.SetQuestData(quest, *QuestController::seasonQuestsConfigs()->GetConfig(quest.ID));
  slot.UpdateQuest();
  EXPECT_FALSE(slot.gameObject().activeSelf());
}

}  // namespace
