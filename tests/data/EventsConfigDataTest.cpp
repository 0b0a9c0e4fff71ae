/*
 * Runs the events document that the local server serves through the game's own readers, each test
 * taking its own event types. A test makes a test world current, picks its entries by eventType,
 * builds them and compares the result with the JSON or the shipped assets. Tests whose events must
 * be active now rewrite the start and end days first; the miner test instead takes the document as
 * written and as EventsDocument dates it. Where a problem would show only in the log, LogLines is
 * searched for its words. Each test also makes sure it found entries, so that an empty selection
 * cannot pass.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/Json.h"
#include "engine/ui/SpriteStyles.h"
#include "src/core/data/Chest.h"
#include "src/core/time/TimeManager.h"
#include "server/EventsDocument.h"
#include "src/eventmodes/HeroicChallengeGameEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/LastStandWinStreak.h"
#include "src/eventmodes/miner/EventController.h"
#include "src/events/GameEventQuestType.h"
#include "src/events/GameEventsSystem.h"
#include "src/events/QuestsGameEventEntry.h"
#include "src/modes/timemode/TimeModeData.h"
#include "src/player/roster/HeroConfig.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;

// What the local game server serves as the events configuration.
TEST(EventsConfigData, EveryHeroicEntryBuildsWithItsItemsChestsAndHeroes) {
  // The world is declared first and so outlives the scope, which makes its client 0 current for
  // the objects and events built below; the other tests repeat this pair.
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  ASSERT_TRUE(document.is_array());
  int heroic = 0;
  for (const Json& entry : document) {
    if (entry.value("eventType", "") != "heroic_challenge") continue;
    ++heroic;
    SCOPED_TRACE("event " + std::to_string(entry.value("eventNumber", 0)));
    const auto data = eventmodes::HeroicChallengeGameEvent::AddEvent(entry);
    ASSERT_NE(data, nullptr);
    EXPECT_NE(data->weaponItem, nullptr);
    EXPECT_NE(data->chestItem, nullptr);
    EXPECT_FALSE(data->mobsWavesNames.empty());
    EXPECT_FALSE(data->rewardsPacks.empty());
    // Asserted, not expected, because the loop below uses the same index for the built tiers and
    // the JSON ones.
    ASSERT_EQ(data->rewards.size(), entry["rewards"].size());
    for (std::size_t i = 0; i < data->rewards.size(); ++i) {
      SCOPED_TRACE("tier " + std::to_string(i));
      // Pairs each JSON track name with the address of the reward built from it, so both tracks go
      // through the same checks.
      for (const auto& [track, reward] : {std::pair{"freeReward", &data->rewards[i].freeReward},
                                          std::pair{"battlepassReward", &data->rewards[i].battlepassReward}}) {
        const Json& authored = entry["rewards"][i][track];
        // Only what the document names is required: a reward without a chest key may have a null
        // chest, but one with the key must have found its asset. Items and heroes follow the same
        // rule.
        if (authored.contains("chest")) EXPECT_NE(reward->chest, nullptr) << authored.dump();
        if (authored.contains("item")) EXPECT_NE(reward->items.item, nullptr) << authored.dump();
        if (authored.contains("hero")) EXPECT_NE(reward->heroConfig, nullptr) << authored.dump();
        if (authored.contains("skin")) {
          // A skin is looked up on its hero, so the hero has to exist before the next line uses
          // it.
          ASSERT_NE(reward->heroConfig, nullptr) << authored.dump();
          EXPECT_NE(reward->heroConfig->GetSkinConfig(reward->skinName), nullptr) << authored.dump();
        }
      }
    }
  }
  EXPECT_GT(heroic, 0) << "the served document holds a heroic challenge";
  // The older reader reads the same document: the heroic entries are no fault to it.
  testing_support::LogLines log;
  // The whole document goes in as text, not only the heroic entries, and none may be reported as
  // skipped.
  engine::GameObject::Create("Controllers").AddComponent<events::GameEventsSystem>().ParseConfig(document.dump());
  EXPECT_FALSE(log.Has("skipped"));
}

// The served time-mode and survival events, dated to run now: each is read, and a time event's map,
// waves and elites are ones the time mode has.
TEST(EventsConfigData, TheTimeAndSurvivalEntriesAreReadWithKnownMapsWavesAndElites) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  // Gives a day relative to today in the dd.MM.yyyy form: day(-1) is yesterday and day(3) three
  // days ahead, so now lies inside the window at whatever hour the test runs.
  const auto day = [](int fromToday) {
    return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy");
  };
  Json running = Json::array();
  std::set<std::string> kinds;
  // Entries are taken by value because the dates are rewritten and document is const.
  for (Json entry : document) {
    const std::string type = entry.value("eventType", "");
    if (type != "time_mode" && type != "survival_mode") continue;
    kinds.insert(type);
    entry["statDate"] = day(-1);
    entry["endDate"] = day(3);
    running.push_back(entry);
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"time_mode", "survival_mode"})) << "both are served";
  testing_support::LogLines log;
  auto& system = engine::GameObject::Create("Controllers").AddComponent<events::GameEventsSystem>();
  system.ParseConfig(running.dump());
  EXPECT_FALSE(log.Has("skipped"));
  EXPECT_FALSE(log.Has("no quest data"));
  // Equal counts mean that every redated entry was both read and taken as active.
  ASSERT_EQ(system.GetActiveEvents().size(), running.size());
  const modes::TimeModeData& timeMode = modes::TimeModeData::Get();
  for (const auto& event : system.GetActiveEvents()) {
    if (event->eventType == events::GameEventType::survival_mode) {
      // The quests tab shows a served survival event's reward ladder.
      EXPECT_NE(dynamic_cast<const events::SurvivalModeQuestData*>(event->questData.get()), nullptr) << event->eventName;
    }
    // The cast gives null for survival events, which end here; the checks below concern time
    // events only.
    const auto* time = dynamic_cast<const events::TimeModeEventData*>(event.get());
    if (!time) continue;
    SCOPED_TRACE(time->eventName);
    // mapNumber is an index into levelsData, so it has to stay below the size: with 5 levels the
    // highest is 4.
    EXPECT_LT(time->mapNumber, static_cast<int>(timeMode.levelsData.size()));
    // The lists are looked up by name, so a shorter result means that a name was not found, as
    // when three names give two waves.
    EXPECT_EQ(timeMode.GetMobsList(time->mobsWavesNames).size(), time->mobsWavesNames.size());
    EXPECT_EQ(timeMode.GetElitesList(time->elitesNames).size(), time->elitesNames.size());
    // With no names the waves comparison above would hold as 0 == 0, so the names must also be
    // non-empty.
    EXPECT_FALSE(time->mobsWavesNames.empty());
  }
}

// The served last stand and its win streak: every wave's mob and every boss is one the game knows.
TEST(EventsConfigData, EveryLastStandEntryBuildsWithAllItsMobsAndBosses) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  ASSERT_TRUE(document.is_array());
  std::set<std::string> kinds;
  for (const Json& entry : document) {
    const std::string type = entry.value("eventType", "");
    if (type != "last_stand" && type != "last_stand_win_streak") continue;
    kinds.insert(type);
    SCOPED_TRACE(type + " " + std::to_string(entry.value("eventNumber", 0)));
    // Each entry has its own log, so a dropped mob is reported under the entry that named it.
    testing_support::LogLines log;
    // The type chooses the builder, and both give the same kind of data; isWinStreak tells them
    // apart below.
    const auto data = type == "last_stand" ? eventmodes::LastStandGameEvent::AddEvent(entry)
                                           : eventmodes::LastStandWinStreak::AddEvent(entry);
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(log.Has("dropped")) << "every mob and boss is known";
    EXPECT_EQ(data->isWinStreak, type == "last_stand_win_streak");
    EXPECT_NE(data->weaponItem, nullptr);
    EXPECT_NE(data->chestItem, nullptr);
    EXPECT_GT(data->levelTime, 0);
    EXPECT_FALSE(data->rewards.empty());
    EXPECT_FALSE(data->rewardsPacks.empty());
    ASSERT_EQ(data->mobsWaves.size(), entry["wavesData"].size());
    for (std::size_t i = 0; i < data->mobsWaves.size(); ++i) {
      // A dropped mob would leave its wave one pack short, for example 3 packs for 4 entries.
      EXPECT_EQ(data->mobsWaves[i].packs.size(), entry["wavesData"][i].size()) << "wave " << i;
      for (const auto& pack : data->mobsWaves[i].packs) EXPECT_GT(pack.count, 0) << pack.mobPrefab;
    }
    // The size checks alone would accept zero waves on both sides.
    EXPECT_FALSE(data->mobsWaves.empty());
    EXPECT_EQ(data->lastStandBosses.bosses.size(), entry["bossesData"].size());
    EXPECT_FALSE(data->lastStandBosses.bosses.empty());
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"last_stand", "last_stand_win_streak"})) << "both are served";
}

// The served chest event, dated to run now as the server shifts its days: its chest asset, every
// picture it names and every term it shows.
TEST(EventsConfigData, TheChestEntryBuildsWithItsChestArtAndTerms) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  Json chests = Json::array();
  const auto day = [](int fromToday) {
    return core::TimeManager::GetLocalTime().Date().AddDays(fromToday).ToString("dd.MM.yyyy");
  };
  for (Json entry : document) {
    if (entry.value("eventType", "") != "unique_chest") continue;
    entry["statDate"] = day(-1);
    entry["endDate"] = day(3);
    chests.push_back(entry);
  }
  ASSERT_FALSE(chests.empty()) << "the served document holds a chest event";
  testing_support::LogLines log;
  auto& system = engine::GameObject::Create("Controllers").AddComponent<events::GameEventsSystem>();
  system.ParseConfig(chests.dump());
  EXPECT_FALSE(log.Has("skipped"));
  ASSERT_EQ(system.GetActiveEvents().size(), chests.size());
  const engine::SpriteStyles& styles = engine::DataAssets::Load<engine::SpriteStyles>("ui/Sprites.json");
  const Json languages = engine::DataAssets::LoadJson("loc/languages.json");
  for (const auto& event : system.GetActiveEvents()) {
    // Only chest entries were parsed, so any other event type here is an error.
    const auto* chest = dynamic_cast<const events::GameEventChestData*>(event.get());
    ASSERT_NE(chest, nullptr);
    SCOPED_TRACE(chest->eventName);
    ASSERT_NE(chest->chestConfig, nullptr) << chest->chestConfigPath;
    EXPECT_EQ(chest->chestConfig->type, core::ChestType::event_chest);
    EXPECT_GT(chest->chestConfig->cristallsCount, 0);
    EXPECT_TRUE(chest->IsAvailable());
    // The menu's background pictures stay plain, as the menu's own background is.
    for (const std::string& sprite : {chest->eventBg, chest->shopSlotBg, chest->buttonIcon, chest->chestSmallIcon,
                                      chest->coinIcon, chest->chestConfig->icon}) {
      EXPECT_TRUE(!sprite.empty() && styles.Find(sprite)) << "no picture " << sprite;
    }
    // Terms are checked in every listed language, so adding a language means adding these terms to
    // its file too.
    for (const Json& language : languages) {
      const Json terms = engine::DataAssets::LoadJson("loc/" + language.get<std::string>() + ".json");
      for (const std::string& term : {chest->eventName, chest->eventDiscription, chest->shopSlotDescription,
                                      chest->chestConfig->chestNameLocalization}) {
        EXPECT_TRUE(terms.contains(term)) << language << " lacks " << term;
      }
      // The slot's counter fills one number in.
      EXPECT_NE(terms.value(chest->shopSlotDescription, "").find("{0}"), std::string::npos) << language;
    }
  }
}

// The served quests event through the game's reader, dated to run now: three days of quests of
// several kinds, among them kinds the menu advances, a points track of chests, gold and crystals,
// its pictures and every term it shows.
TEST(EventsConfigData, TheQuestsEntryBuildsWithItsDaysRewardsArtAndTerms) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  // One instant is used for the dates and for the reader, so the two cannot disagree if midnight
  // passes during the test.
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  int served = 0;
  for (Json entry : document) {
    if (entry.value("eventType", "") != "quests_event") continue;
    ++served;
    entry["statDate"] = now.Date().AddDays(-1).ToString("dd.MM.yyyy");
    entry["endDate"] = now.Date().AddDays(2).ToString("dd.MM.yyyy");
    testing_support::LogLines log;
    const auto data = events::ReadQuestsGameEventEntry(entry, nullptr, now);
    // If the entry was refused, the last logged line, if any, goes into the failure message.
    ASSERT_NE(data, nullptr) << (log.lines().empty() ? "" : log.lines().back());
    SCOPED_TRACE("event " + std::to_string(data->eventNumber));
    EXPECT_EQ(entry["days"].size(), 3u);
    std::set<events::GameEventQuestType> kinds;
    std::set<int> days;
    // A set, so a name shared by several quests is looked up once per language.
    std::set<std::string> terms{data->eventName, data->titleTk};
    for (const auto& quest : data->quests) {
      ASSERT_NE(quest.config, nullptr);
      kinds.insert(quest.config->questType);
      days.insert(quest.day);
      terms.insert(quest.config->questName);
      EXPECT_GT(quest.ConfigValue(), 0) << quest.config->questName;
      EXPECT_GT(quest.ConfigPoints(), 0) << quest.config->questName;
    }
    // Days count from 0, and set equality rejects both a day without quests and a day beyond 2.
    EXPECT_EQ(days, (std::set<int>{0, 1, 2})) << "every day has quests";
    for (const auto kind : {events::GameEventQuestType::upgardeItem, events::GameEventQuestType::collectBattlePassRewards,
                            events::GameEventQuestType::killElitesTrials}) {
      EXPECT_TRUE(kinds.contains(kind)) << events::GameEventQuestTypeName(kind);
    }
    int chests = 0, gold = 0, crystals = 0;
    int total = 0;
    // The sum of all quest points is the most a player can collect. With quests of 10, 20 and 30
    // it is 60, and a reward at 70 would fail below.
    for (const auto& quest : data->quests) total += quest.ConfigPoints();
    for (const auto& reward : data->rewards) {
      if (!reward.chestName.empty()) {
        ++chests;
        EXPECT_NE(reward.chest, nullptr) << reward.chestName;
      }
      // The comparison adds 0 or 1, so this counts rewards with gold, not the gold itself: 100 and
      // 50 give 2.
      gold += reward.gold > 0;
      crystals += reward.crystals > 0;
      EXPECT_LE(reward.points, total) << "every reward can be reached";
    }
    EXPECT_TRUE(chests > 0 && gold > 0 && crystals > 0);
    const engine::SpriteStyles& styles = engine::DataAssets::Load<engine::SpriteStyles>("ui/Sprites.json");
    for (const std::string& sprite : {data->questSlotBg, data->coinImage, data->questPanelBg, data->heroImage,
                                      data->quests.front().eventIcon}) {
      EXPECT_TRUE(!sprite.empty() && styles.Find(sprite)) << "no picture " << sprite;
    }
    for (const Json& language : engine::DataAssets::LoadJson("loc/languages.json")) {
      const Json table = engine::DataAssets::LoadJson("loc/" + language.get<std::string>() + ".json");
      for (const std::string& term : terms) EXPECT_TRUE(table.contains(term)) << language << " lacks " << term;
    }
  }
  EXPECT_EQ(served, 1) << "the served document runs one quests event";
}

// The served miner entry, as written and as the local server dates it for today (the stepped
// world's day and the real one alike): one entry whose week runs now, built through the controller
// with the shipped board configuration.
TEST(EventsConfigData, TheMinerEntryRunsAWeekNowAsWrittenAndAsServed) {
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
  const Json document = engine::DataAssets::LoadJson("server/eventsConfig.json");
  const Json serverConfig = engine::DataAssets::LoadJson("server/config.json");
  const server::EventsDocument served(document, server::EventsDocument::DayOf(serverConfig.value("eventsWrittenOn", "")));
  const engine::DateTime now = core::TimeManager::GetUtcNow();
  // The first pass keeps the written dates, so the written week itself has to hold the test
  // world's current time; the second uses the text the server document gives for that same moment.
  for (const Json& listed : {document, Json::parse(served.Text(static_cast<double>(now.ToUnixSeconds())))}) {
    int entries = 0;
    for (const Json& entry : listed) {
      if (entry.value("eventType", "") != "miner_event") continue;
      ++entries;
      engine::GameObject& controllers = engine::GameObject::Create("Controllers");
      auto& controller = controllers.AddComponent<eventmodes::miner::EventController>();
      // Checked before AddEvent so that a board configuration that does not read is reported as
      // such and not as a bad entry.
      ASSERT_NE(controller.config(), nullptr) << "the shipped board configuration reads";
      const auto week = controller.AddEvent(entry);
      ASSERT_NE(week, nullptr) << entry.dump();
      // A week that starts exactly now counts as running; one that ends exactly now does not.
      EXPECT_LE(week->startDate, now) << entry.dump();
      EXPECT_GT(week->endDate, now) << entry.dump();
      EXPECT_LE(week->announcementDate, week->startDate) << entry.dump();
      // Removed at once so that the next entry or pass gets a controller of its own with no
      // earlier one still alive.
      engine::Current().world().DestroyImmediate(controllers);
    }
    EXPECT_EQ(entries, 1) << "one miner week is served";
  }
}

}  // namespace
