/*
 * Drives the miner event's controller through one week and checks the week's data, the stored JSON
 * and the log after player actions. The fixture builds the controller over the shop fixture, hands
 * it a small configuration, adds the event and publishes that the trials are loaded. Tests then
 * call the click handlers or publish on the global bus, and run the world's time to let saves,
 * adverts and timers finish. Some actions are written at once and others by a save about two
 * seconds later, so when a test reads the store matters as much as what it finds there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Singleton.h"
#include "engine/World.h"
#include "services/AdsMediationSdk.h"
#include "src/backend/services/ADSController.h"
#include "src/backend/services/AdsEvents.h"
#include "src/backend/services/AppLovinManager.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/time/TimeManager.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/eventmodes/miner/EventQuestsTracker.h"
#include "src/eventmodes/miner/MinerEvents.h"
#include "src/eventmodes/miner/MinerGameEventPanel.h"
#include "src/eventmodes/miner/StartEventPanel.h"
#include "src/events/GameEventsEvents.h"
#include "src/items/ItemEvents.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/progression/ProgressPassPanel.h"
#include "src/run/GameModeEvents.h"
#include "src/shop/Crystals.h"
#include "src/shop/CrystalsEvents.h"
#include "src/shop/Gold.h"
#include "tests/eventmodes/MinerFixture.h"
#include "tests/support/LogLines.h"
#include "tests/support/PanelLayouts.h"
#include "tests/support/ShopFixture.h"

namespace {

using backend::NetworkPrefs;
using core::RewardType;
using engine::DateTime;
using engine::Json;
using eventmodes::miner::DailyReward;
using eventmodes::miner::EventController;
using eventmodes::miner::EventData;
using events::GameEventQuestType;

core::GlobalEventManager& WeekBus() { return core::GlobalEventManager::Get(); }

// The hero name matters for hero rewards alone and stays empty for the rest.
DailyReward Paid(RewardType type, int count, std::string hero = "") {
  DailyReward reward;
  reward.reward.rewardType = type;
  reward.reward.count = count;
  reward.reward.heroName = std::move(hero);
  reward.icon = "MinerIcon";
  return reward;
}

// The small week with rewards: levels give 4 pickaxes, 50 gold, 5 crystals and the hero tkNinja;
// gift days of 5 pickaxes and 10 gold, then 2 pickaxes; an advert pack of 5 pickaxes (3 adverts)
// and a store pack of 5 pickaxes and 100 gold; a weekly leveled boss quest of 5, then 7 pickaxes;
// one pickaxe for 20 crystals.
eventmodes::miner::EventConfig RewardsConfig() {
  eventmodes::miner::EventConfig config = miner_fixture::SmallConfig();
  const DailyReward levelRewards[] = {Paid(RewardType::pickaxes, 4), Paid(RewardType::gold, 50), Paid(RewardType::crystals, 5),
                                      Paid(RewardType::hero, 1, "tkNinja")};
  // Takes one reward per level by index, so the small configuration may have at most as many
  // levels as the table above has rows. Only the reward itself is copied; the icon is left behind.
  for (std::size_t i = 0; i < config.levels.size(); ++i) config.levels[i].reward = levelRewards[i].reward;
  config.dailyRewardsConfig.dailyRewards = {{{Paid(RewardType::pickaxes, 5), Paid(RewardType::gold, 10)}},
                                            {{Paid(RewardType::pickaxes, 2)}}};
  // The first number is how many adverts the pack offers. Pack 0 has three and no store id, so a
  // click on it shows an advert; pack 1 has none and is bought through the store under its id.
  config.minerPacksConfig.packs = {{3, "", "", {Paid(RewardType::pickaxes, 5)}},
                                   {0, "miner_pack_1", "1.99", {Paid(RewardType::pickaxes, 5), Paid(RewardType::gold, 100)}}};
  // Each pair is the value a quest level asks for and the pickaxes it pays: one boss reaches the
  // first level for 5, and the second asks for 2 and pays 7.
  config.weeklyQuestsConfig.quests = {
      miner_fixture::Quest(GameEventQuestType::killBossesTrialsAndExpedition, 0, {{1, 5}, {2, 7}})};
  config.shopConfig.crystalsPrice = 20;
  config.shopConfig.pickaxesForCrystals = 1;
  return config;
}

// One player's running week (the third since 01.01.2026) on the shop fixture's store, roster and
// items, with the game's events unlocked and the trials loaded.
struct MinerWeek : testing_support::ShopFixture {
  // Clock and time offset are set before the controller exists, so the week is worked out from the
  // test's time. Counted in sevens from 1 January, weeks start on the 1st, 8th and 15th; 20
  // January therefore falls in the third, which ends at the midnight after the 21st. The function
  // must stay void, because the ASSERT macros return from it.
  void Begin(DateTime now = DateTime(2026, 1, 20, 10, 0, 0, engine::DateTimeKind::Utc), bool unlocked = true) {
    engine::Device::Get().set_utcOffset(0);
    core::TimeManager::SetServerTime(now.ToUnixSeconds());
    if (unlocked) NetworkPrefs::SetInt("HeroicChallengeUnlocked", 1);
    engine::GameObject& controllers = engine::GameObject::Create("Controllers");
    controller = &controllers.AddComponent<EventController>();
    // The controller is expected to read the fixture's own config afterwards: the crystals test
    // raises the price there in the middle of the week and counts on the controller seeing it.
    controller->SetConfig(config);
    week = std::dynamic_pointer_cast<EventData>(controller->AddEvent(
        Json{{"eventType", "miner_event"}, {"statDate", "01.01.2026"}, {"announcementDate", "30.12.2025"}}));
    ASSERT_NE(week, nullptr);
    // The unlocked state is checked only after this event, which the controller needs besides the
    // stored unlock.
    WeekBus().GetEvent<modes::OnTrialsLoadedEvent>().Publish();
    ASSERT_EQ(controller->isUnlocked(), unlocked);
  }
  Json Stored() const { return Json::parse(NetworkPrefs::GetString(EventData::kEventDataKey)); }
  // Looks the level up anew on each call, so after a successful claim it refers to the next level.
  // A week must be running.
  eventmodes::miner::EventLevelData& Level() { return *week->GetCurrentData(); }
  // Opens every cell of the current level's gems, then collects them.
  void ClearLevel() {
    // Each opened cell costs a pickaxe, so the caller must have provided enough for the whole
    // level. Gems are collected by their index once all their cells are open, and the reward is
    // left unclaimed for the test to take.
    for (const auto& gem : Level().gemsData) {
      for (const int cell : gem.cells) controller->OnCellClick(cell);
    }
    for (std::size_t g = 0; g < Level().gemsData.size(); ++g) controller->OnGemClick(static_cast<int>(g));
  }
  void Adverts(services::AdsMediationSdk::ShowOutcome outcome) {
    // The advert objects are made on the first call only; later calls find the controller and just
    // change the outcome. The privacy acceptance is published after both components exist, so that
    // they can hear it.
    if (!engine::Singleton<backend::ADSController>::Get()) {
      engine::GameObject& ads = engine::GameObject::Create("Ads");
      ads.AddComponent<backend::AppLovinManager>();
      ads.AddComponent<backend::ADSController>();
      WeekBus().GetEvent<backend::OnPrivacyPolicyAcceptEvent>().Publish(true);
    }
    services::AdsMediationSdk::Get().SetShowOutcome(outcome);
  }

  eventmodes::miner::EventConfig config = RewardsConfig();
  EventController* controller = nullptr;
  std::shared_ptr<EventData> week;
};

TEST_F(MinerWeek, FiveCellTapsWithinTwoSecondsWriteOnceTwoSecondsAfterTheFifth) {
  Begin();
  week->AddPickaxes(10);
  const std::string before = NetworkPrefs::GetString(EventData::kEventDataKey);
  const int pickaxes = week->pickaxes;
  for (int cell = 0; cell < 5; ++cell) {
    controller->OnCellClick(cell);
    // No time passes after the fifth tap, so the waits below are counted from that tap.
    if (cell < 4) world.RunFor(0.3);
  }
  EXPECT_EQ(week->pickaxes, pickaxes - 5);
  EXPECT_EQ(Level().openedCells, (std::vector<int>{0, 1, 2, 3, 4}));
  // The first tap is now 3.1 s old (four waits of 0.3 s, then 1.9 s), so a save timed from the
  // first tap would already have written. The next 0.2 s brings the wait since the last tap to 2.1
  // s, just past the delay.
  world.RunFor(1.9);
  EXPECT_EQ(NetworkPrefs::GetString(EventData::kEventDataKey), before) << "nothing written within 2 s of the last tap";
  world.RunFor(0.2);
  EXPECT_EQ(Stored()["pickaxes"], pickaxes - 5);
  EXPECT_EQ(Stored()["levelData"]["openedCells"], Json::array({0, 1, 2, 3, 4}));
  EXPECT_FALSE(controller->isSavePending());

  struct Case {
    const char* what;
    int cell;
    int pickaxes;
  };
  // Each row is refused for one reason: cell 2 was opened above, 16 and -1 lie beyond either end
  // of the board, and 9 is still closed but there is nothing to pay with. A refused tap must spend
  // nothing, open nothing and start no save.
  for (const Case& c : std::vector<Case>{{"an open cell", 2, 3}, {"off the board", 16, 3}, {"below the board", -1, 3},
                                         {"without pickaxes", 9, 0}}) {
    // Set directly on the data, which by itself schedules no save, so a pending save could only
    // come from the tap.
    week->pickaxes = c.pickaxes;
    testing_support::LogLines log;
    controller->OnCellClick(c.cell);
    EXPECT_EQ(week->pickaxes, c.pickaxes) << c.what;
    EXPECT_EQ(Level().openedCells.size(), 5u) << c.what;
    EXPECT_FALSE(controller->isSavePending()) << c.what;
    EXPECT_TRUE(log.Has("cannot be opened; ignored")) << c.what;
  }
}

TEST_F(MinerWeek, CollectingEveryGemLetsTheRewardBeClaimedWhichLaysOutTheNextLevelAndTheLastKeepsItsBoard) {
  Begin();
  week->AddPickaxes(100);
  for (const auto& gem : Level().gemsData) {
    for (const int cell : gem.cells) controller->OnCellClick(cell);
  }
  // Emptied so that collecting is shown to cost nothing, and so that the 4 pickaxes counted after
  // the claim are the reward alone.
  week->pickaxes = 0;
  controller->OnGemClick(0);
  // One of the two gems is still uncollected, so this claim must leave the level where it is.
  controller->OnClaimReward();
  EXPECT_EQ(week->level, 0) << "a gem is still hidden in the box";
  controller->OnGemClick(1);
  EXPECT_TRUE(Level().gemsData[1].isCollected) << "a gem is collected without pickaxes";
  controller->OnClaimReward();
  EXPECT_EQ(week->level, 1);
  EXPECT_TRUE(week->levelsData[0].isClaimed);
  EXPECT_FALSE(Level().gemsData.empty()) << "the next level is laid out";
  EXPECT_EQ(week->pickaxes, 4) << "level 0 pays 4 pickaxes";
  EXPECT_EQ(Stored()["levelNumber"], 1) << "a claim writes at once";
  EXPECT_EQ(Stored()["pickaxes"], 4);

  // One refill has to last for the three remaining levels, since their rewards are gold, crystals
  // and a hero rather than pickaxes.
  week->AddPickaxes(100);
  ClearLevel();
  controller->OnClaimReward();  // 50 gold, flown by the gold wallet
  // Read after the gold level's claim, so the difference below is the crystals level's 5 alone.
  const int earned = shop::Crystals::GetEarnedCrystals();
  ClearLevel();
  controller->OnClaimReward();
  EXPECT_EQ(shop::Crystals::GetEarnedCrystals(), earned + 5);
  ASSERT_EQ(week->level, 3);
  // The hero must be absent before the last claim, or finding it afterwards would prove nothing.
  ASSERT_EQ(Owned(1), nullptr);
  ClearLevel();
  // The claim changes the level's claimed flag, so the whole saved level cannot be compared before
  // and after; only its gems and opened cells must match.
  const Json board = Level().GetSaveData();
  controller->OnClaimReward();
  const Json after = Level().GetSaveData();
  EXPECT_NE(Owned(1), nullptr) << "a hero reward is granted through the roster";
  EXPECT_EQ(week->level, 3) << "the last level stays";
  EXPECT_TRUE(Level().isClaimed);
  EXPECT_EQ(after["gemsData"], board["gemsData"]) << "its board stays as it was";
  EXPECT_EQ(after["openedCells"], board["openedCells"]);
  const Json stored = Stored();
  controller->OnClaimReward();
  EXPECT_EQ(Stored(), stored) << "a claimed level cannot be claimed again";
}

TEST_F(MinerWeek, TheDailyGiftAnAdvertPackAndAClaimedWeeklyQuestEachAddTheirPickaxes) {
  Begin();
  int pickaxes = week->pickaxes;
  controller->OnDailyRewardClaimClick();
  EXPECT_EQ(week->pickaxes, pickaxes + 5);
  // The first term is the 5 gold the player already holds, the second the gift's 10.
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 5 + 10) << "the gift's gold is granted by its transaction";
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 5);
  EXPECT_EQ(Stored()["dailyRewards"], 1);
  {
    testing_support::LogLines log;
    // Gift days count from 0: the first claim took day 0, so this one asks for day 1 and is
    // refused until that day comes.
    controller->OnDailyRewardClaimClick();
    EXPECT_EQ(week->pickaxes, pickaxes + 5) << "the next gift waits for its day";
    EXPECT_TRUE(log.Has("Miner daily gift: day 1 cannot be collected; ignored"));
  }

  // The starting count is taken again before each source of pickaxes, so each check measures one
  // gain.
  pickaxes = week->pickaxes;
  // The skipped advert comes first and must grant nothing and use up nothing. Over both rounds the
  // gain is then a single 5, and the pack's adverts go from 3 to 2.
  for (const auto outcome : {services::AdsMediationSdk::ShowOutcome::Skip, services::AdsMediationSdk::ShowOutcome::Finish}) {
    Adverts(outcome);
    controller->OnPackPurchaseClick(0);
    // Long enough for the advert to run and report its outcome before the next one is asked for.
    world.RunFor(6.0);
  }
  EXPECT_EQ(week->pickaxes, pickaxes + 5) << "only the watched advert grants, the pack's pickaxes";
  EXPECT_EQ(week->packsData.adsCount, 2);
  EXPECT_FALSE(week->packsData.IsPackPurchased(0)) << "an advert pack stays on offer";
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 5);

  pickaxes = week->pickaxes;
  ASSERT_EQ(week->weeklyQuests.questsList.size(), 1u);
  // One boss reaches the first quest level, which asks for 1. The second asks for 2, so the
  // repeated claim below is refused.
  controller->questsTracker()->AddQuestValue(GameEventQuestType::killBossesTrialsAndExpedition, 1);
  controller->OnWeeklyQuestClaim(0);
  EXPECT_EQ(week->pickaxes, pickaxes + 5);
  EXPECT_EQ(week->weeklyQuests.questsList[0].level, 1) << "the leveled quest moves on";
  {
    testing_support::LogLines log;
    controller->OnWeeklyQuestClaim(0);
    EXPECT_EQ(week->pickaxes, pickaxes + 5) << "the next level is not reached";
    EXPECT_TRUE(log.Has("Miner quests: weekly quest 0 cannot be claimed; ignored"));
  }
  // Just past the two-second delay of the save that the quest claim started; the gift and the
  // advert above were checked in the store without this wait.
  world.RunFor(2.1);
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 5) << "a quest claim is written with the delayed save";
}

TEST_F(MinerWeek, AStorePackIsSoldOnceAWeekWithItsPickaxes) {
  Begin();
  const int pickaxes = week->pickaxes;
  controller->OnPackPurchaseClick(1);
  world.RunFor(0.5);
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(week->pickaxes, pickaxes + 5);
  // The 5 gold held before, plus the pack's 100.
  EXPECT_EQ(shop::Gold::GetCurrentGold(), 5 + 100);
  EXPECT_TRUE(week->packsData.IsPackPurchased(1));
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 5);
  // The key is spelled this way in the stored data, so the lookup has to use the same spelling.
  EXPECT_EQ(Stored()["packs"]["parchasedPacks"], Json::array({1}));

  testing_support::LogLines log;
  controller->OnPackPurchaseClick(1);
  // Given the same time as the first purchase, so a second sale would have had the chance to go
  // through.
  world.RunFor(0.5);
  EXPECT_EQ(purchased, 1) << "not sold again this week";
  EXPECT_EQ(week->pickaxes, pickaxes + 5);
  EXPECT_TRUE(log.Has("Miner packs: pack 1 was bought this week; ignored"));
}

TEST_F(MinerWeek, APickaxeForCrystalsIsBoughtOnlyWithEnoughCrystals) {
  Begin();
  int fails = 0;
  core::Subscriptions heard;
  struct Counter {
    int* fails;
    void OnFail() { ++*fails; }
  } counter{&fails};
  heard.Add<shop::OnPurchaseForCrystalsFailEvent>(&counter, &Counter::OnFail);
  const int pickaxes = week->pickaxes;
  controller->OnBuyForCrystals();
  EXPECT_EQ(week->pickaxes, pickaxes + 1);
  // The player starts with 30 bought crystals; the price of 20 comes out of these and leaves 10.
  EXPECT_EQ(shop::Crystals::GetBuyedCrystals(), 10) << "bought crystals are spent first";
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 1);
  // Changes the configuration the controller is already using. The price is now far above the 110
  // crystals left, so the purchase must fail, spend nothing and raise the fail event. A count of
  // exactly 1 also shows that the first purchase raised none.
  config.shopConfig.crystalsPrice = 1000;
  controller->OnBuyForCrystals();
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(week->pickaxes, pickaxes + 1);
  EXPECT_EQ(shop::Crystals::GetAllCrystals(), 110) << "nothing spent";
}

TEST_F(MinerWeek, TheShopsAdvertsGrantOnePickaxeEachAndComeBackADayAfterTheLast) {
  Begin();
  ASSERT_EQ(week->shopData.ADcount, 2);
  const int pickaxes = week->pickaxes;
  struct Case {
    services::AdsMediationSdk::ShowOutcome outcome;
    int pickaxes;
    int adverts;
  };
  // The numbers are totals since the start of the test, not changes per row. A skipped advert
  // leaves 0 pickaxes and 2 adverts, a watched one gives 1 and 1, a failed one changes nothing,
  // and the next watched one gives 2 and 0. The last row would finish too, but no advert is left,
  // so nothing is granted.
  for (const Case& c : std::vector<Case>{{services::AdsMediationSdk::ShowOutcome::Skip, 0, 2},
                                         {services::AdsMediationSdk::ShowOutcome::Finish, 1, 1},
                                         {services::AdsMediationSdk::ShowOutcome::Fail, 1, 1},
                                         {services::AdsMediationSdk::ShowOutcome::Finish, 2, 0},
                                         {services::AdsMediationSdk::ShowOutcome::Finish, 2, 0}}) {
    Adverts(c.outcome);
    controller->OnWatchADButtonClick();
    world.RunFor(6.0);
    EXPECT_EQ(week->pickaxes, pickaxes + c.pickaxes);
    EXPECT_EQ(week->shopData.ADcount, c.adverts);
  }
  EXPECT_EQ(Stored()["pickaxes"], pickaxes + 2);
  // Some seconds have run since the last watched advert, so the rest is a little under a full day.
  // The lower bound of 23.9 hours leaves six minutes for that.
  const double hours = (week->shopData.ADRefreshTime - core::TimeManager::GetUtcNow()).TotalHours();
  EXPECT_GT(hours, 23.9);
  EXPECT_LE(hours, 24.0);
}

TEST_F(MinerWeek, TheDailyQuestsAreDrawnAnewAtOneOClockAndCountedFromThenOn) {
  // Two seconds before the daily draw at one o'clock; the run of 2.5 s below crosses it by half a
  // second.
  Begin(DateTime(2026, 1, 20, 0, 59, 58, engine::DateTimeKind::Utc));
  ASSERT_EQ(week->quests.nextGenerationTime, DateTime(2026, 1, 20, 1, 0, 0));
  const Json weekly = Stored()["weeklyQuests"];
  world.RunFor(2.5);
  EXPECT_EQ(week->quests.nextGenerationTime, DateTime(2026, 1, 21, 1, 0, 0));
  EXPECT_EQ(Stored()["quests"], week->quests.GetSaveData()) << "the new quests are written at once";
  EXPECT_EQ(Stored()["weeklyQuests"], weekly) << "the weekly quests stay";
  ASSERT_FALSE(week->quests.questsList.empty());
  // Taken after the redraw, since the list has been filled anew. If the tracker still held the
  // earlier records, this value would stay 0.
  const events::QuestGameEventQuestData& quest = week->quests.questsList.front();
  controller->questsTracker()->AddQuestValue(quest.config->questType, 1);
  EXPECT_EQ(quest.value, 1) << "the tracker counts into the new records";
}

TEST_F(MinerWeek, NumbersOutsideTheConfigurationAreIgnoredAndLogged) {
  Begin();
  const std::string before = NetworkPrefs::GetString(EventData::kEventDataKey);
  const int pickaxes = week->pickaxes;
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* logged;
  };
  // Numbers past the end and below zero are tried, and also daily quest 0, which exists but has
  // not reached its goal. Every case must log its own line and leave both the pickaxes and the
  // stored text untouched.
  for (const Case& c : std::vector<Case>{
           {"pack 2", [&] { controller->OnPackPurchaseClick(2); }, "Miner packs: no pack 2; ignored"},
           {"pack -1", [&] { controller->OnPackPurchaseClick(-1); }, "Miner packs: no pack -1; ignored"},
           {"daily quest 7", [&] { controller->OnDailyQuestClaim(7); }, "Miner quests: daily quest 7 cannot be claimed; ignored"},
           {"weekly quest -1", [&] { controller->OnWeeklyQuestClaim(-1); }, "Miner quests: weekly quest -1 cannot be claimed; ignored"},
           {"an open daily quest", [&] { controller->OnDailyQuestClaim(0); }, "Miner quests: daily quest 0 cannot be claimed; ignored"},
           {"quest start 9", [&] { WeekBus().GetEvent<eventmodes::miner::OnStartQuestClickEvent>().Publish(9); },
            "Miner quest start: no daily quest 9; ignored"},
           {"gem 5", [&] { controller->OnGemClick(5); }, "Miner board: no gem 5; ignored"}}) {
    testing_support::LogLines log;
    c.act();
    // Longer than the save delay, so a save started by mistake would have changed the stored text
    // before it is compared.
    world.RunFor(2.5);
    EXPECT_TRUE(log.Has(c.logged)) << c.what;
    EXPECT_EQ(week->pickaxes, pickaxes) << c.what;
    EXPECT_EQ(NetworkPrefs::GetString(EventData::kEventDataKey), before) << c.what;
  }
}

// A quest row's start button opens where its quest moves on: the trials and expedition kills the
// events list, an upgrade the hero window, pass rewards the battle pass on its rewards tab.
TEST_F(MinerWeek, AQuestsStartButtonOpensTheScreenWhereItsKindProgresses) {
  Begin();
  struct Heard {
    std::vector<std::string> events;
    void EventsList() { events.push_back("events list"); }
    void HeroWindow() { events.push_back("hero window"); }
    void BattlePass() { events.push_back("battle pass"); }
    void RewardsTab() { events.push_back("rewards tab"); }
  } heard;
  core::Subscriptions subs;
  subs.Add<events::OnGameEventPanelOpenClickEvent>(&heard, &Heard::EventsList);
  subs.Add<items::CharacterButtonClickEvent>(&heard, &Heard::HeroWindow);
  subs.Add<progression::OnOpenBattlePassPanelClickEvent>(&heard, &Heard::BattlePass);
  subs.Add<progression::OnBattlePassRewardsTabClickEvent>(&heard, &Heard::RewardsTab);
  struct Case {
    GameEventQuestType kind;
    std::vector<std::string> events;
  };
  // Events are compared in order, so the battle pass must open before its rewards tab is chosen.
  // Kills in any mode open nothing, and neither does the kind that combines trials and expedition
  // bosses, unlike the kinds for one of these modes.
  for (const Case& c : std::vector<Case>{{GameEventQuestType::killMobsTrials, {"events list"}},
                                         {GameEventQuestType::killBossesExpedition, {"events list"}},
                                         {GameEventQuestType::killMobs, {}},
                                         {GameEventQuestType::upgardeItem, {"hero window"}},
                                         {GameEventQuestType::collectBattlePassRewards, {"battle pass", "rewards tab"}},
                                         {GameEventQuestType::killBossesTrialsAndExpedition, {}}}) {
    const events::QuestGameEventQuestConfig row{c.kind, "tkMinerQuestKillMobs", 5, 1, {}};
    week->quests.questsList = {events::QuestGameEventQuestData(row, "MinerCoin", "MinerIcon")};
    // The quest list was just replaced, so the tracker is given the new records before the click.
    // The list holds one quest, which is why the event below carries index 0.
    controller->questsTracker()->SetQuests(week->GetAllQuests());
    heard.events.clear();
    WeekBus().GetEvent<eventmodes::miner::OnStartQuestClickEvent>().Publish(0);
    EXPECT_EQ(heard.events, c.events) << events::GameEventQuestTypeName(c.kind);
  }
}

// The real screens from their layouts, announced as they announce themselves when they start.
template <class T>
T* MinerScreen(const char* layout) {
  return &testing_support::InstantiatePanel<T>(layout);
}

TEST_F(MinerWeek, AtTheWeeksEndThePanelIsHiddenWithinASecondAndTheWeekDropped) {
  // One second before the midnight that ends the third week; the run of 1.05 s below passes it by
  // 0.05 s.
  Begin(DateTime(2026, 1, 21, 23, 59, 59, engine::DateTimeKind::Utc));
  auto* panel = MinerScreen<eventmodes::miner::MinerGameEventPanel>("MinerGameEventPanel");
  ASSERT_NE(panel, nullptr);
  // Announced by hand, so the controller knows the panel before the world has run and the week is
  // still on when the card is clicked.
  WeekBus().GetEvent<eventmodes::miner::OnGameEventPanelAppear>().Publish(panel);
  WeekBus().GetEvent<eventmodes::miner::OnMinerEventButtonClick>().Publish();
  ASSERT_TRUE(panel->IsVisible());
  world.RunFor(1.05);
  EXPECT_FALSE(panel->IsVisible());
  // The fixture's own pointer still keeps the old week's data alive; what counts is that the
  // controller has let go of it.
  EXPECT_EQ(controller->eventData(), nullptr);
  WeekBus().GetEvent<eventmodes::miner::OnMinerEventButtonClick>().Publish();
  EXPECT_FALSE(panel->IsVisible()) << "the card opens nothing once the week is over";
}

TEST_F(MinerWeek, TheStartWindowIsOfferedOnceAWeekAlsoAfterARestart) {
  Begin();
  EXPECT_FALSE(week->isStartEventShowed);
  auto* window = MinerScreen<eventmodes::miner::StartEventPanel>("StartEventPanel");
  ASSERT_NE(window, nullptr);
  WeekBus().GetEvent<eventmodes::miner::OnStartEventPanelAppearedEvent>().Publish(window);
  EXPECT_TRUE(week->isStartEventShowed);
  EXPECT_EQ(Stored()["startShowed"], 1) << "written at once";

  // A restart: the kept controller made anew reads the week back.
  engine::Current().world().DestroyImmediate(controller->gameObject());
  controller = &engine::GameObject::Create("Controllers").AddComponent<EventController>();
  controller->SetConfig(config);
  // The pointer is replaced by the new controller's data. The old object already had its flag set
  // in memory, so only the new one can show that the flag came back from the store.
  week = std::dynamic_pointer_cast<EventData>(controller->AddEvent(
      Json{{"eventType", "miner_event"}, {"statDate", "01.01.2026"}, {"announcementDate", "30.12.2025"}}));
  WeekBus().GetEvent<modes::OnTrialsLoadedEvent>().Publish();
  EXPECT_TRUE(week->isStartEventShowed);
  // A marker that any save would overwrite, so finding it unchanged proves that nothing was
  // written. It has to be set after the week was read back, because it is not valid JSON.
  NetworkPrefs::SetString(EventData::kEventDataKey, "written before the window appears");
  WeekBus().GetEvent<eventmodes::miner::OnStartEventPanelAppearedEvent>().Publish(window);
  EXPECT_EQ(NetworkPrefs::GetString(EventData::kEventDataKey), "written before the window appears")
      << "not offered again this week";
}

// An account whose events are still locked: the trials unlock starts the week, and the start window
// is offered when the progress pass screen that shows the unlock closes.
TEST_F(MinerWeek, TheTrialsUnlockStartsTheWeekAndOffersTheStartWindowAfterTheProgressPass) {
  Begin(DateTime(2026, 1, 20, 10, 0, 0, engine::DateTimeKind::Utc), false);
  EXPECT_FALSE(NetworkPrefs::HasKey(EventData::kEventDataKey)) << "nothing runs while locked";
  auto* window = MinerScreen<eventmodes::miner::StartEventPanel>("StartEventPanel");
  ASSERT_NE(window, nullptr);
  // The window appears while the events are still locked; it is not offered now but has to be
  // remembered for after the unlock.
  WeekBus().GetEvent<eventmodes::miner::OnStartEventPanelAppearedEvent>().Publish(window);
  WeekBus().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::expedition);
  EXPECT_FALSE(controller->isUnlocked()) << "only the trials unlock counts";
  WeekBus().GetEvent<run::OnNewModeOpenEvent>().Publish(run::GameModeType::trials);
  EXPECT_TRUE(controller->isUnlocked());
  EXPECT_FALSE(Stored()["levelData"]["gemsData"].empty()) << "the week is set up";
  EXPECT_FALSE(week->isStartEventShowed);
  // The offer waits in this static callback, left there by the controller for the progress pass
  // screen to run when it closes.
  ASSERT_TRUE(progression::ProgressPassPanel::onPanelClose);
  // The test plays the screen's closing. The callback is moved out and the static cleared before
  // the call, because a moved-from function object need not be empty and the static outlives this
  // test.
  const auto close = std::move(progression::ProgressPassPanel::onPanelClose);
  progression::ProgressPassPanel::onPanelClose = nullptr;
  close();
  EXPECT_TRUE(week->isStartEventShowed);
  EXPECT_EQ(Stored()["startShowed"], 1);
}

}  // namespace
