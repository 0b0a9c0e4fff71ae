/*
 * Checks how last stand JSON becomes a record, both for the plain event and for its win streak
 * variant, which reads the same entry through its own AddEvent. Names are resolved against the mob
 * and item catalogues: an unknown mob or boss is left out and an unknown item becomes null,
 * whereas a missing key or a wrong type refuses the entry. Pass state is merged in from the loaded
 * store, with the streak fields going to the variant alone. The unlock test drives the component
 * through login and mode unlock events and follows the flag in the preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/data/ItemsMap.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/LoginNetPrefsReadyEvent.h"
#include "src/eventmodes/LastStandGameEvent.h"
#include "src/eventmodes/LastStandWinStreak.h"
#include "src/mobs/MobTemplate.h"
#include "src/run/GameModeEvents.h"
#include "tests/support/LoadedStore.h"
#include "tests/support/LogLines.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Json;
using eventmodes::LastStandGameEvent;
using eventmodes::LastStandWinStreak;

// A last stand entry: three waves (the second of unknown mobs only) and three bosses, one unknown.
Json LastStandEntry() {
  // The odd names are planted: a boss inside the second wave, a mob in the wrong case among the
  // bosses and a chest item that does not exist. They are well-formed JSON, so they test what is
  // dropped without refusing the entry.
  return Json::parse(R"({
    "eventType": "last_stand", "eventNumber": 14,
    "statDate": "01.03.2026", "endDate": "08.03.2026", "announcementDate": "27.02.2026",
    "maxEnergy": 5, "maxPointsOnMap": 700, "difficult": 75, "startLevelTime": 240,
    "rewardsPacks": [{"minRank": 0, "maxRank": 1, "gold": 900, "item": "epic"}, {"minRank": 1, "maxRank": 100, "crystals": 5}],
    "heroConfig": {"weaponItem": "tkTombBladeEpic", "weaponItemLevel": 8, "heroLevel": 20,
                   "chestItem": "tkNoSuchArmor", "chestItemLevel": 6},
    "wavesData": [
      [{"name": "SkeletonMob", "count": 6}, {"name": "NoSuchMob", "count": 2}, {"name": "WaspMob", "count": 3}],
      [{"name": "NoSuchMob", "count": 4}, {"name": "SnapjawBoss", "count": 1}],
      [{"name": "LizardmanMob", "count": 1}]],
    "bossesData": [{"name": "SnapjawBoss", "health": 25000, "damage": 300}, {"name": "skeletonmob", "health": 1, "damage": 1},
                   {"name": "GrukBoss", "health": 20000, "damage": 250}],
    "rewards": [
      {"tokensCost": 100, "freeReward": {"gold": 100, "crystals": 5}, "battlepassReward": {"crystals": 50}},
      {"tokensCost": 150, "freeReward": {"items": {"type": "ring", "quality": "epic", "count": 1}}, "battlepassReward": {"goldItem": 1}}]
  })");
}

struct LastStand : ::testing::Test {
  // The constructor body runs after the members are initialised, so the store is loaded with the
  // world and its client scope in place. Tests that need other stored values call LoadStore again.
  LastStand() { testing_support::LoadStore("a"); }
  testing_support::TestWorld world;
  engine::ContextScope scope{world.client(0)};
};

TEST_F(LastStand, AnEntryBuildsItsRecordWithTheKnownMobsAndBossesOnly) {
  engine::GameObject::Create("Controllers").AddComponent<LastStandGameEvent>();
  const auto data = LastStandGameEvent::AddEvent(LastStandEntry());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->eventType, events::GameEventType::last_stand);
  EXPECT_EQ(data->eventName, "tkLastStand");
  EXPECT_FALSE(data->isWinStreak);
  EXPECT_EQ(data->eventNumber, 14);
  EXPECT_EQ(data->startDate, engine::DateTime(2026, 3, 1));
  EXPECT_EQ(data->endDate, engine::DateTime(2026, 3, 8));
  EXPECT_EQ(data->maxEnergy, 5);
  EXPECT_EQ(data->maxPointsOnMap, 700);
  EXPECT_EQ(data->coinSprite, "LastStandCoin");
  EXPECT_EQ(data->coinSpritePass, "LastStandPassCoin");
  EXPECT_FLOAT_EQ(data->difficult, 0.75f);
  EXPECT_EQ(data->levelTime, 240);
  EXPECT_EQ(data->heroLevel, 20);
  EXPECT_EQ(data->weaponItem, core::ItemsMap::Get().GetByName("tkTombBladeEpic"));
  EXPECT_NE(data->weaponItem, nullptr);
  EXPECT_EQ(data->chestItem, nullptr) << "an unknown item is no error";
  EXPECT_EQ(data->chestItemLevel, 6);
  EXPECT_EQ(data->lastHeroName, "");

  ASSERT_EQ(data->mobsWaves.size(), 3u) << "a wave of unknown mobs stays";
  // Flattens a wave to texts such as "SkeletonMob x6", so that one comparison covers names, counts
  // and order.
  const auto names = [](const eventmodes::LastStandMobsWave& wave) {
    std::vector<std::string> out;
    for (const auto& pack : wave.packs) out.push_back(pack.mobPrefab + " x" + std::to_string(pack.count));
    return out;
  };
  EXPECT_EQ(names(data->mobsWaves[0]), (std::vector<std::string>{"SkeletonMob x6", "WaspMob x3"}));
  // Both packs of this wave are dropped, NoSuchMob as unknown and SnapjawBoss as a boss, but the
  // wave keeps its place, so index 2 is still the LizardmanMob wave.
  EXPECT_TRUE(data->mobsWaves[1].packs.empty()) << "a boss is no wave mob";
  EXPECT_EQ(names(data->mobsWaves[2]), (std::vector<std::string>{"LizardmanMob x1"}));
  const auto& bosses = data->lastStandBosses.bosses;
  // Two of three bosses remain, in their original order. GrukBoss moves up from index 2 to 1, so
  // positions here need not match those in "bossesData".
  ASSERT_EQ(bosses.size(), 2u) << "a mob, or a name of another case, is no boss";
  EXPECT_EQ(bosses[0].bossPrefab, "SnapjawBoss");
  EXPECT_EQ(bosses[0].health, 25000);
  EXPECT_EQ(bosses[0].damage, 300);
  EXPECT_EQ(bosses[1].bossPrefab, "GrukBoss");

  ASSERT_EQ(data->rewardsPacks.size(), 2u);
  EXPECT_EQ(data->rewardsPacks[0].itemQuality, core::ItemQuality::epic);
  EXPECT_EQ(data->rewardsPacks[1].itemQuality, core::ItemQuality::none);
  ASSERT_EQ(data->rewards.size(), 2u);
  EXPECT_EQ(data->rewards[0].freeReward.gold, 100);
  EXPECT_EQ(data->rewards[0].freeReward.crystals, 0) << "gold and crystals grant the gold only";
  EXPECT_EQ(data->rewards[0].battlepassReward.crystals, 50);
  EXPECT_EQ(data->rewards[1].freeReward.items.icon, "BattlePass/RandomItemsIcons/random epic ring");
  EXPECT_TRUE(data->rewards[1].battlepassReward.isGoldItem);
}

TEST_F(LastStand, TheDifficultyIsAPercentage) {
  // The record holds a factor, percent / 100: 75 gives 0.75, and values above 100 are accepted, so
  // 150 gives 1.5.
  for (const auto& [percent, difficult] : {std::pair{100, 1.0f}, {75, 0.75f}, {150, 1.5f}}) {
    Json entry = LastStandEntry();
    entry["difficult"] = percent;
    const auto data = LastStandGameEvent::AddEvent(entry);
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->difficult, difficult) << percent;
  }
}

TEST_F(LastStand, AnEntryThatCannotBeBuiltIsRefusedNamingTheKey) {
  // Wrong structure or type refuses the entry, unlike an unknown name. A count of "6" is refused
  // for being text, 75.5 for being no whole number, and wave 2 because it is a single object where
  // a list of packs is expected.
  const struct {
    const char* pointer;  // removed, or changed to value when it is not null
    Json value;
    const char* key;
  } cases[] = {
      {"/wavesData", nullptr, "wavesData"},
      {"/bossesData", nullptr, "bossesData"},
      {"/startLevelTime", nullptr, "startLevelTime"},
      {"/difficult", 75.5, "difficult"},
      {"/wavesData/0/0/count", "6", "count"},
      {"/wavesData/2", Json::object({{"name", "SkeletonMob"}}), "wavesData"},
      {"/bossesData/0/health", nullptr, "health"},
      {"/heroConfig", nullptr, "heroConfig"},
      {"/statDate", "2026-03-01", "statDate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    Json entry = LastStandEntry();
    const Json::json_pointer at(c.pointer);
    if (c.value.is_null()) {
      entry[at.parent_pointer()].erase(at.back());
    } else {
      entry[at] = c.value;
    }
    // One log spans both builders, so the checks on it show that the message was written, not
    // which of the two wrote it.
    testing_support::LogLines log;
    EXPECT_EQ(LastStandGameEvent::AddEvent(entry), nullptr);
    EXPECT_EQ(LastStandWinStreak::AddEvent(entry), nullptr);
    EXPECT_TRUE(log.Has("Last stand entry skipped")) << "logged";
    EXPECT_TRUE(log.Has(c.key)) << "names " << c.key;
  }
}

TEST_F(LastStand, TheStoredPassStateComesInAndAStreakOnlyIntoTheWinStreak) {
  struct Case {
    const char* label;
    const char* stored;  // the event's stored pass state
    bool offerBought;
    int points;
    int streakCount;
    events::WinStreakGameState streakState;
  };
  // Stored state numbers map 1 to launched and 2 to win. In the last row state 9 falls back to
  // none and count -4 to 0, while its points, 5, are still taken. Absent keys leave their
  // defaults, as the missing offer key does.
  const Case cases[] = {
      {"nothing stored", "", false, 0, 0, events::WinStreakGameState::none},
      {"no offer key, no streak", R"({"isHeroicPassActive":1,"points":340,"freeRewardNumber":2,"isNewEvent":0})", false, 340, 0,
       events::WinStreakGameState::none},
      {"a won streak of 3", R"({"isSpecialTicketsOfferBought":1,"points":90,"winStreakCount":3,"winStreakGameState":2})", true, 90, 3,
       events::WinStreakGameState::win},
      {"a launched run", R"({"points":5,"winStreakCount":1,"winStreakGameState":1})", false, 5, 1,
       events::WinStreakGameState::launched},
      {"a state out of range", R"({"points":5,"winStreakCount":-4,"winStreakGameState":9})", false, 5, 0,
       events::WinStreakGameState::none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The key ends in the entry's eventNumber, 14. Both builders read this same text, so a
    // difference between their records comes from the builders alone.
    testing_support::LoadStore("a", {{"heroicPass_14", c.stored}});
    const auto plain = LastStandGameEvent::AddEvent(LastStandEntry());
    const auto streak = LastStandWinStreak::AddEvent(LastStandEntry());
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(streak, nullptr);
    for (const auto* data : {plain.get(), streak.get()}) {
      EXPECT_EQ(data->isSpecialTicketsOfferBought, c.offerBought);
      EXPECT_EQ(data->points, c.points);
    }
    // The plain event ignores the streak keys even when they are stored, so these two stay at
    // their defaults in the rows that hold a streak too.
    EXPECT_EQ(plain->winStreakCount, 0);
    EXPECT_EQ(plain->winStreakGameState, events::WinStreakGameState::none);
    EXPECT_EQ(streak->winStreakCount, c.streakCount);
    EXPECT_EQ(streak->winStreakGameState, c.streakState);
  }
}

TEST_F(LastStand, TheWinStreakIsTheSameEventWithItsBonusTable) {
  const auto streak = LastStandWinStreak::AddEvent(LastStandEntry());
  ASSERT_NE(streak, nullptr);
  EXPECT_EQ(streak->eventType, events::GameEventType::last_stand_win_streak);
  EXPECT_EQ(streak->eventName, "tkLastStandWinStreak");
  EXPECT_TRUE(streak->isWinStreak);
  EXPECT_EQ(streak->mobsWaves.size(), 3u);
  EXPECT_EQ(streak->lastStandBosses.bosses.size(), 2u);
  EXPECT_EQ(streak->levelTime, 240);
  for (const auto& [count, coef] : {std::pair{0, 0.0f}, {1, 0.5f}, {3, 1.5f}, {4, 2.0f}, {7, 2.0f}}) {
    // The coefficient is worked out from the count at the time of the call. It grows by 0.5 a win,
    // so 3 wins give 1.5, and is capped at 2.0, reached with 4 wins; without the cap 7 would give
    // 3.5.
    streak->winStreakCount = count;
    EXPECT_FLOAT_EQ(streak->GetWinStreakBonusCoef(), coef) << count;
  }
}

TEST_F(LastStand, MobsAndBossesAreTheCataloguesKindsByTheirExactNames) {
  ASSERT_NE(LastStandGameEvent::GetMobByName("SkeletonMob"), nullptr);
  ASSERT_NE(LastStandGameEvent::GetBossByName("SnapjawBoss"), nullptr);
  EXPECT_EQ(LastStandGameEvent::GetMobByName("SkeletonMob")->mob, "SkeletonMob");
  EXPECT_EQ(LastStandGameEvent::GetBossByName("SnapjawBoss")->mob, "SnapjawBoss");
  // A lookup matches kind and exact spelling: a boss's name finds no mob, and neither a changed
  // case nor a trailing space is forgiven.
  for (const char* name : {"SnapjawBoss", "skeletonmob", "SkeletonMob ", ""}) EXPECT_EQ(LastStandGameEvent::GetMobByName(name), nullptr) << name;
  for (const char* name : {"SkeletonMob", "snapjawboss", ""}) EXPECT_EQ(LastStandGameEvent::GetBossByName(name), nullptr) << name;
}

TEST_F(LastStand, OnlyTheSurvivalModesUnlockOpensItForGood) {
  testing_support::LoadStore("a", {{LastStandGameEvent::kUnlockedKey, 0}});
  engine::GameObject::Create("NetworkPrefs").AddComponent<backend::NetworkPrefs>();
  auto& lastStand = engine::GameObject::Create("Controllers").AddComponent<LastStandGameEvent>();
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  for (const run::GameModeType mode : {run::GameModeType::adventure, run::GameModeType::hard, run::GameModeType::expedition,
                                       run::GameModeType::time, run::GameModeType::gameEvents, run::GameModeType::trials}) {
    // The time mode belongs in this list because it opens the heroic challenge and must leave last
    // stand closed.
    bus.GetEvent<run::OnGameModeUnlockEvent>().Publish(mode);
  }
  EXPECT_FALSE(lastStand.IsUnlocked());
  EXPECT_EQ(backend::NetworkPrefs::GetInt(LastStandGameEvent::kUnlockedKey), 0);
  bus.GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::survival);
  EXPECT_TRUE(lastStand.IsUnlocked());
  // The unlock reaches the preferences as part of handling the event, which is what lets the login
  // below read 1 and keep the mode open.
  EXPECT_EQ(backend::NetworkPrefs::GetInt(LastStandGameEvent::kUnlockedKey), 1);
  // Read back at the next login, and never switched off.
  bus.GetEvent<core::LoginNetPrefsReadyEvent>().Publish();
  EXPECT_TRUE(lastStand.IsUnlocked());
  // The condition text is available even though the mode is already open. Only a fragment is
  // compared, and the full text is printed if that fragment is missing.
  EXPECT_NE(lastStand.GetOpenModeCondition().find("to unlock"), std::string::npos) << lastStand.GetOpenModeCondition();
}

}  // namespace
