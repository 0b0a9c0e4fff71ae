/*
 * Tests what the player sees when a run ends: the list of quests that moved, the score of an
 * adventure run, the step on to the end window, and the closing of a lone player's room. Most
 * tests build on a fixture that stores quests, moves them, and then publishes the end of the game,
 * to which the statistic panel reacts. What it shows depends on the game mode, the training flag
 * and the quests that moved, so these are set before the event. The score count and the sorting of
 * players are tested apart as plain functions, with no panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/core/time/TimeManager.h"
#include "src/dungeon/npcs/Ifrit.h"
#include "src/eventmodes/miner/EventQuestsTracker.h"
#include "src/events/GameEventQuestsTracker.h"
#include "src/events/QuestsGameEventData.h"
#include "src/progression/QuestController.h"
#include "src/progression/StatisticPanel.h"
#include "src/progression/endofrun/QuestsPage.h"
#include "src/progression/endofrun/ScorePanel.h"
#include "src/progression/endofrun/ScoreWindow.h"
#include "src/progression/endofrun/StatisticPanelEvents.h"
#include "src/progression/endofrun/StatisticPanelQuestSlot.h"
#include "src/progression/endofrun/StatisticPanelQuests.h"
#include "src/run/GameManagerEvents.h"
#include "src/run/GameModeController.h"
#include "src/shop/GoldEvents.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/QuestsFixture.h"
#include "tests/support/RandomDraws.h"
#include "tests/support/RoomFixture.h"

namespace {

using backend::NetworkPrefs;
using progression::QuestController;
using progression::QuestType;
using progression::ScorePanel;
using testing_support::QuestsFixture;


// A run ending with the statistic panel and the end window of the run HUD.
struct EndOfRun : QuestsFixture {
  // The order matters. The end window starts inactive, so finding it active later means the panel
  // opened it. The mode is set and the counter subscribed before the end of the game is published,
  // because the panel may open within that very call. args is a local, so its address is good just
  // for the publish.
  void Open(run::GameModeType mode) {
    panel = &testing_support::InstantiatePanel<progression::StatisticPanel>("StatisticPanel");
    endWindow = &engine::GameObject::Create("EndGamePanel");
    endWindow->SetActive(false);
    panel->SetEndGamePanel(endWindow);
    run::GameModeController::set_gameMode(mode);
    auto& opens = core::GlobalEventManager::Get().GetEvent<progression::OnStatisticPanelOpenEvent>();
    opens.Subscribe(progression::OnStatisticPanelOpenEvent::Handler::Bind(&opened, [count = &opened] { ++*count; }));
    core::EndGameEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::EndGameEvent>().Publish(&args);
  }
  // Two daily quests and two special expedition quests, each moved once in the run.
  void FourMovedQuests() {
    engine::Json prefs = Today();
    Stored(prefs, 0, QuestType::KillMobs, 0);
    Stored(prefs, 1, QuestType::InflictDamageWithHero, 0, "tkMage");
    Stored(prefs, 4, QuestType::KillMobsExpedition, 0);
    Stored(prefs, 5, QuestType::KillElitesExpedition, 0);
    prefs["CurrentLevelNumber"] = 0;
    Start(kNoon, prefs);
    quests->LoadQuests();
    QuestController::AddProgress(QuestType::KillMobs, 5);
    QuestController::AddProgress(QuestType::InflictDamageWithHero, 40);
    run::GameModeController::set_gameMode(run::GameModeType::expedition);
    QuestController::AddProgress(QuestType::KillMobsExpedition, 3);
    // 1000 overshoots the target of this quest, so it ends complete while the others stay under
    // way. The page test counts one completed quest and finds its bar held at 10/10.
    QuestController::AddProgress(QuestType::KillElitesExpedition, 1000);
  }
  void Click(const std::string& arrow) {
    panel->transform().Find("frame/quests/" + arrow)->gameObject().GetComponent<engine::Button>()->Press();
    // The press needs some world time to be carried out, so it has taken effect by the time Click
    // returns.
    world.RunFor(testing_support::kButtonPress);
  }
  static bool Active(const progression::QuestsPage& page, int slot) {
    return page.Slot(slot).gameObject().activeSelf();
  }

  progression::StatisticPanel* panel = nullptr;
  engine::GameObject* endWindow = nullptr;
  int opened = 0;
};

TEST_F(EndOfRun, OpeningClearsTheShownIfritsSoThatABossRoomMayShowOneAgain) {
  Start(kNoon, Today());
  NetworkPrefs::SetInt(dungeon::Ifrit::ifritKey, 2);
  // The toss is seeded the same way before both calls of CanSpawn, so luck cannot explain the
  // different answers; what differs is the stored count, 2 and then 0. The default of -1 in the
  // check below tells a stored 0 from a missing key.
  testing_support::SeedTosses(true);
  EXPECT_FALSE(dungeon::Ifrit::CanSpawn()) << "two were shown";
  Open(run::GameModeType::adventure);
  EXPECT_EQ(NetworkPrefs::GetInt(dungeon::Ifrit::ifritKey, -1), 0);
  testing_support::SeedTosses(true);
  EXPECT_TRUE(dungeon::Ifrit::CanSpawn());
}

TEST_F(EndOfRun, FourMovedQuestsMakeTwoPagesAndTheirProgressReachesTheStore) {
  FourMovedQuests();
  Open(run::GameModeType::expedition);
  const progression::StatisticPanelQuests& list = panel->quests();
  EXPECT_EQ(opened, 1);
  // A page has three slots, so four quests fill the first page and put one on the second, whose
  // other two slots are switched off.
  ASSERT_EQ(list.pagesCount(), 2);
  EXPECT_TRUE(Active(list.page(0), 0) && Active(list.page(0), 1) && Active(list.page(0), 2));
  EXPECT_TRUE(Active(list.page(1), 0));
  EXPECT_FALSE(Active(list.page(1), 1) || Active(list.page(1), 2));
  EXPECT_EQ(list.pagesText()->text(), "1/2");
  EXPECT_EQ(list.completeQuests(), 1);
  EXPECT_TRUE(panel->isProceedShown());
  EXPECT_FALSE(endWindow->activeSelf());

  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_0"), 5);
  EXPECT_EQ(NetworkPrefs::GetInt("QuestData_progress_4"), 3);
  // Once the progress is in the store, the record of what moved in this run is emptied, both in
  // memory and in the device settings.
  EXPECT_TRUE(QuestController::updatedQuestsIDs().empty());
  EXPECT_EQ(engine::DeviceSettings::GetString("UpdatedQuests"), "");
  EXPECT_FALSE(engine::DeviceSettings::HasKey("QuestData_progress_start_value_0"));

  // The completed quest leads; its bar counts up to the target.
  world.RunFor(1.5);
  const auto& first = list.page(0).Slot(0);
  EXPECT_EQ(first.progressText()->text(), "10/10");
  EXPECT_EQ(first.progressBar()->sprite(), progression::StatisticPanelQuestSlot::kCompleteBarSprite);
}

TEST_F(EndOfRun, PagingMovesTheCounterAndStopsAtTheEnds) {
  FourMovedQuests();
  Open(run::GameModeType::expedition);
  const progression::StatisticPanelQuests& list = panel->quests();
  const auto shown = [&](const char* arrow) { return panel->transform().Find(std::string("frame/quests/") + arrow)->gameObject().activeSelf(); };
  EXPECT_FALSE(shown("prevButton"));
  Click("nextButton");
  // Pages are counted from 0 in the code and from 1 in the text, so page 1 reads 2/2.
  EXPECT_EQ(list.curPage(), 1);
  EXPECT_EQ(list.pagesText()->text(), "2/2");
  EXPECT_FALSE(shown("nextButton")) << "on the last page";
  EXPECT_TRUE(shown("prevButton"));
  Click("prevButton");
  EXPECT_EQ(list.pagesText()->text(), "1/2");
  EXPECT_FALSE(shown("prevButton"));
}

// An event quest that moved in the run shows its event's pictures and points and counts from its
// value before the run; the tracker's list is emptied once shown.
TEST_F(EndOfRun, AnEventQuestThatMovedCountsFromItsValueBeforeTheRun) {
  engine::Json prefs = Today();
  prefs["IsExpeditionUnlock"] = 1;
  Start(kNoon, prefs);
  quests->LoadQuests();
  auto data = std::make_shared<events::QuestsGameEventData>();
  data->endDate = core::TimeManager::GetUtcNow().AddDays(2);
  // The config sits behind a unique_ptr, so its address holds even if the list of configs grows.
  // Its fields are filled before the quest is built from it.
  auto& config = *data->questConfigs.emplace_back(std::make_unique<events::QuestGameEventQuestConfig>());
  config.questType = events::GameEventQuestType::collectGold;
  config.questName = "tkQuestsCompleted";
  config.value = 50;
  config.points = 30;
  auto& quest = data->quests.emplace_back(config, "QuestEventCoin", "QuestEventIcon");
  quest.isActive = true;
  quest.value = 4;
  auto& tracker = engine::GameObject::Create("Controllers").AddComponent<events::GameEventQuestsTracker>();
  tracker.SetQuestsData(data);
  run::GameModeController::set_gameMode(run::GameModeType::expedition);
  // The quest stood at 4 and the run brings 20 gold. The slot therefore opens at 4/50 and has
  // counted up to 24/50 after a second and a half.
  core::GlobalEventManager::Get().GetEvent<shop::OnGetGoldEffectApplyEvent>().Publish(20);
  Open(run::GameModeType::expedition);
  const progression::StatisticPanelQuests& list = panel->quests();
  ASSERT_EQ(list.pagesCount(), 1);
  EXPECT_TRUE(Active(list.page(0), 0));
  EXPECT_FALSE(Active(list.page(0), 1));
  const auto& slot = list.page(0).Slot(0);
  EXPECT_EQ(slot.descriptionText()->text(), engine::Localization::Translate("tkQuestsCompleted"));
  EXPECT_EQ(slot.rewardText()->text(), "30");
  EXPECT_EQ(slot.icon()->sprite(), "QuestEventIcon");
  EXPECT_EQ(slot.rewardIcon()->sprite(), "QuestEventCoin");
  EXPECT_EQ(slot.progressText()->text(), "4/50");
  EXPECT_TRUE(events::GameEventQuestsTracker::GetUpdatedQuests().empty());
  world.RunFor(1.5);
  EXPECT_EQ(slot.progressText()->text(), "24/50");
}

// With no quests event quest moved, the miner board's moved quests are listed; both lists are
// emptied once shown.
TEST_F(EndOfRun, TheMinerQuestsThatMovedShowWhenTheQuestsEventMovedNone) {
  engine::Json prefs = Today();
  prefs["IsExpeditionUnlock"] = 1;
  Start(kNoon, prefs);
  quests->LoadQuests();
  const events::QuestGameEventQuestConfig config{events::GameEventQuestType::collectGold, "tkQuestsCompleted", 50, 3, {}};
  events::QuestGameEventQuestData quest(config, "MinerCoin", "MinerIcon");
  quest.value = 4;
  auto& tracker = engine::GameObject::Create("Controllers").AddComponent<eventmodes::miner::EventQuestsTracker>();
  tracker.SetQuests({&quest});
  run::GameModeController::set_gameMode(run::GameModeType::expedition);
  core::GlobalEventManager::Get().GetEvent<shop::OnGetGoldEffectApplyEvent>().Publish(20);
  // The quests event must have moved nothing at this point, since its quests would otherwise be
  // the ones listed and the miner board's left out.
  ASSERT_TRUE(events::GameEventQuestsTracker::GetUpdatedQuests().empty());
  Open(run::GameModeType::expedition);
  const progression::StatisticPanelQuests& list = panel->quests();
  ASSERT_EQ(list.pagesCount(), 1);
  EXPECT_TRUE(Active(list.page(0), 0));
  EXPECT_FALSE(Active(list.page(0), 1));
  const auto& slot = list.page(0).Slot(0);
  EXPECT_EQ(slot.icon()->sprite(), "MinerIcon");
  EXPECT_EQ(slot.progressText()->text(), "4/50") << "from its value before the run";
  EXPECT_TRUE(eventmodes::miner::EventQuestsTracker::GetUpdatedQuests().empty());
  // The tracker was given the address of a quest on this test's stack, while the tracker itself
  // lives on in the world. Emptying its list drops that pointer before the quest is gone.
  tracker.SetQuests({});
}

TEST_F(EndOfRun, OutsideAdventureWithNothingMovedTheEndWindowOpensAtOnce) {
  Start(kNoon, Today());
  quests->LoadQuests();
  Open(run::GameModeType::expedition);
  EXPECT_TRUE(endWindow->activeSelf());
  EXPECT_FALSE(panel->isShown());
  EXPECT_FALSE(panel->isProceedShown());
  EXPECT_EQ(panel->quests().pagesCount(), 0);
}

TEST_F(EndOfRun, InATrainingLevelTheEndWindowOpensAtOnce) {
  Start(kNoon, Today());
  // Set before the run ends. In adventure mode the score would otherwise play first, so the end
  // window opening at once shows that the training flag wins over the mode.
  engine::DeviceSettings::SetInt("IsTraining", 1);
  Open(run::GameModeType::adventure);
  EXPECT_TRUE(endWindow->activeSelf());
  EXPECT_FALSE(panel->isShown());
}

TEST_F(EndOfRun, AdventureShowsTheScoreBeforeTheProceedButton) {
  Start(kNoon, Today());
  NetworkPrefs::SetInt("IsQuestsUnlock", 0);
  core::GlobalEventManager::Get().GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  Open(run::GameModeType::adventure);
  EXPECT_FALSE(panel->isProceedShown()) << "the score plays first";
  // 20 seconds of world time is an upper bound for the score to play out; the run stops as soon as
  // the button is up.
  EXPECT_TRUE(world.RunUntil([&] { return panel->isProceedShown(); }, 20.0));
  EXPECT_FALSE(endWindow->activeSelf()) << "quests locked: the player proceeds";
}

TEST(ScoreCount, StepsOfTwoThenOneThenSlowOnes) {
  struct Case {
    float target;
    std::vector<int> shown;  // every value shown before the final text
    int slowSteps;
    std::string last;
  };
  // For 10 the count goes 0, 2, 4, then one by one up to 9, and the last three steps are slow. For
  // 5.5 whole numbers up to 5 are shown, and the half appears just in the final text. A target of
  // 0 shows no steps at all and goes straight to its text.
  const Case cases[] = {
      {10, {0, 2, 4, 5, 6, 7, 8, 9}, 3, "10%"},
      {3, {0, 1, 2}, 3, "3%"},
      {0, {}, 0, "0%"},
      {5.5f, {0, 1, 2, 3, 4, 5}, 4, "5.5%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::vector<int> shown;
    int slow = 0;
    // The header has no increment: NextCount supplies the next value, which has to be larger than
    // v for the loop to end.
    for (int v = 0; static_cast<float>(v) < c.target;) {
      shown.push_back(v);
      const ScorePanel::CountStep step = ScorePanel::NextCount(c.target, v);
      slow += step.slow ? 1 : 0;
      v = step.next;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(slow, c.slowSteps);
    EXPECT_EQ(ScorePanel::PercentText(c.target), c.last);
  }
}

}  // namespace

namespace {

TEST(Scoreboard, MoreKillsFirstThenFewerDeathsThenNamesDescending) {
  using progression::ScoreWindow;
  // Cid leads with 7 kills in spite of 9 deaths. The others tie at 5 kills, so Ann drops to the
  // end with 3 deaths against 1. Bob and Ada tie on both numbers, and the name decides: in
  // descending order Bob comes before Ada.
  std::vector<ScoreWindow::PlayerScore> players = {
      {"Ann", 5, 3, false}, {"Bob", 5, 1, true}, {"Cid", 7, 9, false}, {"Ada", 5, 1, false}};
  ScoreWindow::SortPlayers(players);
  std::vector<std::string> order;
  for (const auto& p : players) order.push_back(p.name);
  EXPECT_EQ(order, (std::vector<std::string>{"Cid", "Bob", "Ada", "Ann"}));
}

}  // namespace

namespace {

// Nobody may join the finished run of a lone online player; a party's room stays as it is.
TEST(FinishedRun, ALonePlayersRoomIsClosedAndHiddenAPairsStaysOpen) {
  for (const int players : {1, 2}) {
    SCOPED_TRACE(players);
    // A new pair of clients is built on each pass, so a room closed in the first cannot affect the
    // second. The scope then enters client 0 before the store and the panel are made, so that both
    // belong to the client whose room is checked.
    testing_support::RoomFixture rooms(2);
    rooms.Gather("run", {}, players);
    engine::ContextScope scope(rooms.ctx(0));
    testing_support::LoadStore("a");
    auto& panel = testing_support::InstantiatePanel<progression::StatisticPanel>("StatisticPanel");
    panel.SetEndGamePanel(&engine::GameObject::Create("EndGamePanel"));
    run::GameModeController::set_gameMode(run::GameModeType::expedition);
    core::EndGameEventArgs args;
    core::GlobalEventManager::Get().GetEvent<core::EndGameEvent>().Publish(&args);
    EXPECT_EQ(rooms.client(0).roomIsOpen(), players == 2);
    EXPECT_EQ(rooms.client(0).roomIsVisible(), players == 2);
  }
}

}  // namespace
