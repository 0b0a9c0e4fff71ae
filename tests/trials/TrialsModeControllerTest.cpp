/*
 * Runs the trials mode's controller inside a TrialsGame, built from a clock time and a set of
 * stored prefs, and checks what the controller holds, stores and publishes. Tests seed the prefs,
 * bring the game up with Ready and compare the getters with the stored "Trials" document and the
 * energy keys; the number tests feed SetConfig, SetPlayerEstimate and SelectMap directly. Starts,
 * unlocks and wins are sent over the event bus. A stored day is kept only while its date lies
 * ahead of the clock, and no day is drawn before a coefficients document has been accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/core/events/Subscriptions.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/items/ItemEvents.h"
#include "src/modes/trials/TrialsMapsData.h"
#include "src/modes/trials/TrialsModeEvents.h"
#include "src/run/GameModeEvents.h"
#include "src/run/GameModeType.h"
#include "tests/support/LogLines.h"
#include "tests/trials/TrialsFixture.h"

namespace trials_tests {
namespace {

using backend::NetworkPrefs;
using modes::MapDifficult;
using modes::TrialsMapData;

// Only the unlock is stored: with no "Trials" document Ready has to draw a day, and with no energy
// key the counter starts full.
const Json kUnlocked = {{"TrialsUnlocked", 1}};

// What the trials tell the rest of the game.
struct Heard {
  // The handlers are bound to this object's address, so a Heard must stay where it was built. subs
  // is declared last and is therefore destroyed first, before the counters its handlers write to.
  Heard() {
    subs.Add<modes::OnTrialsLoadedEvent>(this, &Heard::OnLoaded);
    subs.Add<run::OnNewModeOpenEvent>(this, &Heard::OnNewMode);
  }
  void OnLoaded() { ++loaded; }
  void OnNewMode(const run::GameModeType& mode) { opened.push_back(mode); }
  int loaded = 0;
  std::vector<run::GameModeType> opened;
  core::Subscriptions subs;
};

// The three times cover both sides of the hour and the hour itself. 00:30 still belongs to the old
// day and gets 01:00 of the same date, while 23:59 has to cross midnight to the 11th.
TEST(TrialsDay, TheNextDrawIsTheNextOneOClockLocalTime) {
  struct Case {
    DateTime now, next;
  };
  // At exactly 01:00 the next draw is a full day away. This is the same boundary by which a stored
  // day whose date equals the clock counts as over.
  for (const Case& c : {Case{At(2026, 3, 10, 0, 30), At(2026, 3, 10, 1, 0)}, Case{At(2026, 3, 10, 1, 0), At(2026, 3, 11, 1, 0)},
                        Case{At(2026, 3, 10, 23, 59), At(2026, 3, 11, 1, 0)}}) {
    TrialsGame game(c.now, kUnlocked);
    game.Ready();
    EXPECT_EQ(game.trials().nextGenerationDate(), Seconds(c.next)) << c.now.ToString();
    // The document carries the same seconds value as the getter, so a later launch compares the
    // clock with the very number shown here.
    EXPECT_EQ(TrialsGame::Stored()["date"], Seconds(c.next)) << c.now.ToString();
  }
}

// A new day: three different themes, each map with its difficulty's rewards, the lock chain, the
// document in its key order and a full energy.
TEST(TrialsDay, ADrawGivesThreeDistinctMapsStoredInOrderWithFullEnergy) {
  const modes::TrialsMapsData& data = *modes::TrialsMapsData::Get();
  // A repeated theme could slip past a single draw, so the draw is made twenty times, each in a
  // new game.
  for (int round = 0; round < 20; ++round) {
    // The low stored energy of 3 makes the refill visible: a new day has to lift it to 20.
    TrialsGame game(At(2026, 3, 10, 12, 0), {{"TrialsUnlocked", 1}, {"TrialsEnergy", 3}});
    game.Ready();
    const TrialsModeController& trials = game.trials();
    // The set drops duplicates, so a size of three proves that the three numbers differ.
    const std::set<int> numbers = {trials.easyMap().mapNumber, trials.normalMap().mapNumber, trials.hardMap().mapNumber};
    ASSERT_EQ(numbers.size(), 3u);
    for (int n : numbers) {
      EXPECT_GE(n, 0);
      // The number is used below as an index into the themes and the button backgrounds, so it has
      // to stay within 0 to 7.
      EXPECT_LT(n, 8);
    }
    // What follows does not depend on which themes came up, so the first draw is enough for it.
    if (round > 0) continue;
    EXPECT_EQ(trials.easyMap().prev, nullptr);
    // Addresses are compared, not contents: each map has to point at the controller's own easier
    // map, so that completing that map is seen through prev.
    EXPECT_EQ(trials.normalMap().prev, &trials.easyMap());
    EXPECT_EQ(trials.hardMap().prev, &trials.normalMap());
    const TrialsMapData& hard = trials.hardMap();
    EXPECT_EQ(hard.difficult, MapDifficult::hard);
    EXPECT_EQ(hard.rewards.gold, data.hardMapRewards.gold);
    // One map number picks both the button background and the theme, so the two tables have to
    // stay in the same order.
    EXPECT_EQ(hard.buttonBg, data.buttonBackgrounds[static_cast<std::size_t>(hard.mapNumber)]);
    EXPECT_EQ(hard.loadingImage,
              "Expedition/LoadingTheme/" + data.themesData[static_cast<std::size_t>(hard.mapNumber)].loadingBgName);
    EXPECT_EQ(hard.dungeonGeneratorData.dungeonType, data.themesData[static_cast<std::size_t>(hard.mapNumber)].dungeonType);
    EXPECT_TRUE(hard.dungeonGeneratorData.mobLists.empty()) << "mob lists come at the start";
    const Json stored = TrialsGame::Stored();
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    // The order is not alphabetical, so this also fails if the document's keys are sorted anywhere
    // on the way to the store.
    EXPECT_EQ(keys, (std::vector<std::string>{"date", "player_health", "player_dps", "easy", "normal", "hard"}));
    // Only the number and the completion mark are stored for a map; rewards, images and prev have
    // to be rebuilt from the maps data on loading.
    EXPECT_EQ(stored["hard"], (Json{{"map_number", hard.mapNumber}, {"is_complete", 0}}));
    // The damage estimate is kept as text, unlike the health beside it, which is a number.
    EXPECT_TRUE(stored["player_dps"].is_string());
    EXPECT_EQ(trials.energy(), 20);
    EXPECT_EQ(NetworkPrefs::GetInt("TrialsEnergy"), 20);
  }
}

// The day's maps wait for both the roster and the items, in either order; a locked player hears the
// loading too but gets no maps until the progress pass unlocks the mode.
TEST(TrialsDay, MapsComeOnceBothReadyEventsAreHeardAndAfterTheUnlock) {
  for (bool heroesFirst : {true, false}) {
    TrialsGame game(At(2026, 3, 10, 12, 0), Json::object());
    // The two ready events are published by hand below instead of through Ready, so the test has
    // to supply the coefficients itself; without them the unlock could not draw a day.
    ASSERT_TRUE(game.trials().SetConfig(engine::DataAssets::LoadJson("server/expeditions.json").dump()));
    Heard heard;
    if (heroesFirst) Bus().GetEvent<heroes::OnHeroesControllerReadyEvent>().Publish();
    else Bus().GetEvent<items::OnItemsLoadedEvent>().Publish();
    // One event alone must not report the loading, whichever of the two it is.
    EXPECT_EQ(heard.loaded, 0);
    if (heroesFirst) Bus().GetEvent<items::OnItemsLoadedEvent>().Publish();
    else Bus().GetEvent<heroes::OnHeroesControllerReadyEvent>().Publish();
    EXPECT_EQ(heard.loaded, 1);
    EXPECT_FALSE(game.trials().IsUnlocked());
    // Zero stands for no day held, and nothing may reach the store for a locked player either.
    EXPECT_EQ(game.trials().nextGenerationDate(), 0);
    EXPECT_FALSE(NetworkPrefs::HasKey("Trials"));

    Bus().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::trials);
    EXPECT_TRUE(game.trials().IsUnlocked());
    EXPECT_EQ(NetworkPrefs::GetInt("TrialsUnlocked"), 1);
    EXPECT_EQ(heard.opened, (std::vector<run::GameModeType>{run::GameModeType::trials}));
    // The unlock reports the loading a second time, because only now are there maps to show.
    EXPECT_EQ(heard.loaded, 2);
    EXPECT_NE(game.trials().nextGenerationDate(), 0);
    Bus().GetEvent<run::OnGameModeUnlockEvent>().Publish(run::GameModeType::trials);
    EXPECT_EQ(heard.opened.size(), 1u) << "an unlock opens the mode once";
  }
}

// Themes 4, 0 and 7 are stored for easy, normal and hard. StoredDay returns text, so the day is
// parsed, edited and dumped again before it goes into the prefs.
TEST(TrialsDay, AStoredDayStillRunningIsLoadedWithItsCompletions) {
  const DateTime now = At(2026, 3, 10, 12, 0);
  Json day = Json::parse(StoredDay(At(2026, 3, 11, 1, 0), 4, 0, 7));
  day["easy"]["is_complete"] = 1;
  // A lost completion mark is tolerated, whereas a lost date or health makes the controller
  // discard the whole day.
  day["normal"].erase("is_complete");
  TrialsGame game(now, {{"TrialsUnlocked", 1}, {"Trials", day.dump()}});
  game.Ready();
  const TrialsModeController& trials = game.trials();
  // The stored date comes back unchanged, which shows that the day was loaded.
  EXPECT_EQ(trials.nextGenerationDate(), Seconds(At(2026, 3, 11, 1, 0)));
  EXPECT_EQ(trials.playerHealth(), 1000);
  EXPECT_FLOAT_EQ(trials.dps(), 50.5f);
  EXPECT_EQ(trials.easyMap().mapNumber, 4);
  EXPECT_EQ(trials.easyMap().mapName, "tkTrialsMapCastle");
  EXPECT_EQ(trials.hardMap().mapName, "tkTrialsMapTemple");
  EXPECT_TRUE(trials.easyMap().isComplete);
  EXPECT_FALSE(trials.normalMap().isComplete) << "a missing mark means not complete";
  // prev is not part of the document, so the chain has to be linked again on loading.
  EXPECT_EQ(trials.hardMap().prev, &trials.normalMap());
}

// A stored day that is over, lacks a key, is not JSON or names no theme is replaced by a new draw.
TEST(TrialsDay, AStaleOrBrokenStoredDayIsReplaced) {
  const DateTime now = At(2026, 3, 10, 12, 0);
  Json noHealth = Json::parse(StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3));
  noHealth.erase("player_health");
  Json noDate = Json::parse(StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3));
  noDate.erase("date");
  // The key is present here but holds text, so looking only for its presence would not catch it.
  Json wrongKind = Json::parse(StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3));
  wrongKind["date"] = "tomorrow";
  struct Case {
    const char* name;
    std::string stored;
  };
  // With the clock at noon on the 10th, "over" ended eleven hours earlier and "ends now" is equal
  // to the clock. The unclosed text fails in parsing, theme 12 lies outside the eight themes, and
  // the largest 64-bit number is a valid integer that cannot be turned into a clock time.
  for (const Case& c : std::vector<Case>{{"over", StoredDay(At(2026, 3, 10, 1, 0), 1, 2, 3)},
                                         {"ends now", StoredDay(now, 1, 2, 3)},
                                         {"no health", noHealth.dump()},
                                         {"no date", noDate.dump()},
                                         {"a date of the wrong kind", wrongKind.dump()},
                                         {"not JSON", "{\"date\": 17"},
                                         {"an unknown theme", StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 12)},
                                         {"a date beyond the clock", Json{{"date", 9223372036854775807LL}, {"player_health", 5}}.dump()}}) {
    TrialsGame game(now, {{"TrialsUnlocked", 1}, {"Trials", c.stored}});
    game.Ready();
    EXPECT_EQ(game.trials().nextGenerationDate(), Seconds(At(2026, 3, 11, 1, 0))) << c.name;
    EXPECT_EQ(TrialsGame::Stored()["date"], Seconds(At(2026, 3, 11, 1, 0))) << c.name;
  }
}

// 40 minutes hold two whole quarters, so 10 becomes 12; the 10 minutes left over move the refill
// time to ten minutes ago and leave 5 to wait. Two hours would give eight units, but 19 stops at
// 20, and the leftover time is dropped. Ten minutes earn nothing and keep their own start.
TEST(TrialsEnergy, StoredEnergyIsCreditedOneUnitPerQuarterHour) {
  const DateTime now = At(2026, 3, 10, 12, 0);
  struct Case {
    const char* name;
    // Empty means that neither energy key is stored, which is read as a full counter.
    std::optional<int> energy;
    double minutesAgo;
    int loaded;
    DateTime lastRefill;
    double nextUnitMinutes;  // 0: full
  };
  for (const Case& c : {Case{"10, 40 min ago", 10, 40, 12, now.AddMinutes(-10), 5},
                        Case{"19, 2 h ago", 19, 120, 20, now, 0},
                        Case{"none stored", std::nullopt, 0, 20, DateTime(), 0},
                        Case{"3, 10 min ago", 3, 10, 3, now.AddMinutes(-10), 5}}) {
    // The stored day still runs until 01:00, so no draw takes place and fills the energy before
    // the credit can be seen.
    Json prefs = {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3)}};
    if (c.energy) {
      prefs["TrialsEnergy"] = *c.energy;
      prefs["TrialsEnergyTime"] = Seconds(now.AddMinutes(-c.minutesAgo));
    }
    TrialsGame game(now, prefs);
    game.Ready();
    const TrialsModeController& trials = game.trials();
    EXPECT_EQ(trials.energy(), c.loaded) << c.name;
    if (c.energy) {
      // Times are compared within two seconds in either direction, since the game's clock need not
      // stand exactly at now.
      EXPECT_LE(std::abs((trials.lastEnergyUpdateTime() - c.lastRefill).TotalSeconds()), 2.0) << c.name;
    }
    EXPECT_NEAR(trials.timeLeft().TotalMinutes(), c.nextUnitMinutes, 0.05) << c.name;
    // The stored count is checked only where units were credited; the other cases give the store
    // no new value to compare.
    if (c.energy && c.loaded != *c.energy) {
      EXPECT_EQ(NetworkPrefs::GetInt("TrialsEnergy"), c.loaded) << c.name;
    }
  }
}

// Reopening at once credits nothing more; the countdown then adds the unit when it runs out.
TEST(TrialsEnergy, AReopenCreditsNothingMoreAndTheCountdownAddsTheNextUnit) {
  // The first launch credits two units for 40 minutes and must store the moved refill time along
  // with them. If the old time stayed in the store, the second launch would count the 40 minutes
  // again and reach 14.
  const DateTime now = At(2026, 3, 10, 12, 0);
  TrialsGame game(now, {{"TrialsUnlocked", 1},
                        {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3)},
                        {"TrialsEnergy", 10},
                        {"TrialsEnergyTime", Seconds(now.AddMinutes(-40))}});
  game.Ready();
  game.Restart();
  game.Ready();
  EXPECT_EQ(game.trials().energy(), 12);
  EXPECT_LE(std::abs((game.trials().lastEnergyUpdateTime() - now.AddMinutes(-10)).TotalSeconds()), 2.0);
}

// Health numbers are the player's damage estimate times a coefficient, and damage numbers are the
// player's health times one. For easy, mob health is 10 * 1.5 = 15 and mob damage is 1000 * 3.5 =
// 3500. Ready is not called, as these numbers need no drawn map.
TEST(TrialsNumbers, TheRunsNumbersAreTheEstimateTimesTheDifficultysCoefficient) {
  TrialsGame game(At(2026, 3, 10, 12, 0), kUnlocked);
  TrialsModeController& trials = game.trials();
  Json coefs = Json::object();
  // The counter gives each key its own value, 1.5 to 6.5 for easy, 7.5 to 12.5 for normal and 13.5
  // to 18.5 for hard, so a mixed-up key or difficulty shows as a wrong number.
  int n = 1;
  for (const char* difficult : {"easy", "normal", "hard"}) {
    for (const char* name : {"MobHealthCoef", "MobAddHealthCoef", "MobDamageCoef", "MobAddDamageCoef", "BossHealthCoef", "BossDamageCoef"}) {
      coefs[std::string(difficult) + name] = std::to_string(n++) + ".5";
    }
  }
  // Replaces the 15.5 written by the loop, so that a coefficient below one is covered too: 1000 *
  // 0.25 = 250.
  coefs["hardMobDamageCoef"] = "0.25";
  ASSERT_TRUE(trials.SetConfig(Json{{"trials", coefs}}.dump()));
  trials.SetPlayerEstimate(1000, 10.0f);
  struct Case {
    MapDifficult difficult;
    int mobHealth, mobAddHealth, mobDamage, mobAddDamage, bossHealth, bossDamage, features;
  };
  for (const Case& c : {Case{MapDifficult::easy, 15, 25, 3500, 4500, 55, 6500, 1},
                        Case{MapDifficult::normal, 75, 85, 9500, 10500, 115, 12500, 2},
                        Case{MapDifficult::hard, 135, 145, 250, 16500, 175, 18500, 3}}) {
    // The getters take no difficulty; they work on the map selected last, so the selection has to
    // come first.
    trials.SelectMap(c.difficult);
    const char* word = modes::MapDifficultWord(c.difficult);
    EXPECT_EQ(trials.GetMobHealth(), c.mobHealth) << word;
    EXPECT_EQ(trials.GetMobAddHealth(), c.mobAddHealth) << word;
    EXPECT_EQ(trials.GetMobDamage(), c.mobDamage) << word;
    EXPECT_EQ(trials.GetMobAddDamage(), c.mobAddDamage) << word;
    EXPECT_EQ(trials.GetBossHealth(), c.bossHealth) << word;
    EXPECT_EQ(trials.GetBossDamage(), c.bossDamage) << word;
    EXPECT_EQ(trials.GetEliteFeaturesCount(), c.features) << word;
  }
  // The loop ended on hard, which is still selected here, so the logged line names that
  // difficulty.
  testing_support::LogLines log;
  trials.GetMobDamage();
  EXPECT_TRUE(log.Has("Mob damage hard: 1000*0.25= 250"));
}

// Without a good coefficients document no maps are drawn, so no trial runs on zero numbers.
TEST(TrialsNumbers, NoMapsUntilACoefficientsDocumentIsTaken) {
  TrialsGame game(At(2026, 3, 10, 12, 0), kUnlocked);
  Json broken = engine::DataAssets::LoadJson("server/expeditions.json");
  // A single lost key is enough to refuse the whole document.
  broken["trials"].erase("hardBossHealthCoef");
  EXPECT_FALSE(game.trials().SetConfig(broken.dump()));
  // The mode is unlocked and asked directly for its day, so the missing coefficients are all that
  // stops the draw.
  game.trials().CheckAndLoadModeData();
  EXPECT_EQ(game.trials().nextGenerationDate(), 0);
  EXPECT_FALSE(NetworkPrefs::HasKey("Trials"));
  // The refusal is not final: after Ready the day is drawn as usual.
  game.Ready();
  EXPECT_NE(game.trials().nextGenerationDate(), 0);
}

// A document missing a key, holding a number where a text is due, or not JSON at all changes no
// coefficient.
TEST(TrialsNumbers, ABadTrialsDocumentKeepsThePreviousCoefficients) {
  TrialsGame game(At(2026, 3, 10, 12, 0), kUnlocked);
  TrialsModeController& trials = game.trials();
  const Json shipped = engine::DataAssets::LoadJson("server/expeditions.json");
  ASSERT_TRUE(trials.SetConfig(shipped.dump()));
  // Without an estimate the numbers would be zero under any coefficients, and a changed one would
  // go unnoticed.
  trials.SetPlayerEstimate(1000, 100.0f);
  trials.SelectMap(MapDifficult::hard);
  const int damage = trials.GetMobDamage();
  const int health = trials.GetBossHealth();
  Json missing = shipped;
  // The key belongs to easy while hard is selected: a gap in one difficulty refuses the document
  // for all of them.
  missing["trials"].erase("easyBossDamageCoef");
  Json number = shipped;
  // 0.9 would be a usable value, but the coefficients have to be texts.
  number["trials"]["hardMobDamageCoef"] = 0.9;
  Json word = shipped;
  word["trials"]["hardMobDamageCoef"] = "a lot";
  // The last document is well-formed JSON without a "trials" section and is refused like the
  // others. The documents run in turn against one controller, so a value let in by one of them
  // would show in the next round too.
  for (const std::string& document : {missing.dump(), number.dump(), word.dump(), std::string("{\"trials\": "),
                                      Json{{"expeditions", Json::object()}}.dump()}) {
    testing_support::LogLines log;
    EXPECT_FALSE(trials.SetConfig(document)) << document.substr(0, 60);
    EXPECT_EQ(trials.GetMobDamage(), damage);
    EXPECT_EQ(trials.GetBossHealth(), health);
  }
}

// Tier mobs add up to the unlocked world; elites and minibosses are the last tier's in the level,
// and one tier's per world reached (the last again beyond them) at the boss.
TEST(TrialsMobs, TheTiersUpToTheUnlockedWorldMakeTheRunsMobs) {
  const modes::TrialsMapsData& data = *modes::TrialsMapsData::Get();
  // Tiers 0 and 1 are indexed directly below, so the data must have at least two.
  ASSERT_GE(data.trialsMobs.size(), 2u);
  const modes::TrialsMobs& tier0 = data.trialsMobs[0];
  const modes::TrialsMobs& tier1 = data.trialsMobs[1];
  TrialsGame game(At(2026, 3, 10, 12, 0), {{"TrialsUnlocked", 1}, {"WorldNumber", 1}});
  game.Ready();
  // The mob lists are empty in a drawn map and are filled by this start, so they can only be read
  // after the click.
  Bus().GetEvent<modes::OnGameModeTrialsPlayClick>().Publish(MapDifficult::normal);
  const TrialsMapData* map = TrialsModeController::GetCurrentMapConfig();
  // The current map is the controller's own object, not a copy of it.
  ASSERT_EQ(map, &game.trials().normalMap());
  const auto& level = map->dungeonGeneratorData;
  EXPECT_EQ(level.mobLists.size(), tier0.mobLists.size() + tier1.mobLists.size());
  ASSERT_EQ(level.bosses.size(), tier0.bosses.size() + tier1.bosses.size());
  EXPECT_EQ(level.bosses.front().prefab, tier0.bosses.front().prefab);
  EXPECT_EQ(level.bosses.back().prefab, tier1.bosses.back().prefab);
  ASSERT_TRUE(level.eliteMobs && level.eliteMobs->elites);
  ASSERT_EQ(level.eliteMobs->elites->configs.size(), tier1.elites.size());
  EXPECT_EQ(level.eliteMobs->elites->configs.front().mob, tier1.elites.front());

  // One world past the last tier's index. With three tiers this is world 3, and the boss gets the
  // elites of tiers 0, 1, 2 and 2 again.
  backend::NetworkPrefs::SetInt("WorldNumber", static_cast<int>(data.trialsMobs.size()));
  std::vector<std::string> expected;
  for (std::size_t i = 0; i <= data.trialsMobs.size(); ++i) {
    const auto& tier = data.trialsMobs[std::min(i, data.trialsMobs.size() - 1)];
    expected.insert(expected.end(), tier.elites.begin(), tier.elites.end());
  }
  // The world number changed after the run had started, so the list has to follow the pref as it
  // is now and not as it was at the click.
  EXPECT_EQ(TrialsModeController::GetElites(), expected);
  EXPECT_EQ(TrialsModeController::GetElites().size(), TrialsModeController::GetMinibosses().size());
}

// A start spends the five energy the play buttons ask for, sets the trials mode and keeps the day's
// best estimate in the document; below five nothing starts.
TEST(TrialsStart, AStartSpendsFiveEnergyAndKeepsTheDaysEstimate) {
  const DateTime now = At(2026, 3, 10, 12, 0);
  // No energy key is stored, so the run starts from 20 and leaves 15.
  TrialsGame game(now, {{"TrialsUnlocked", 1}, {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3, 1000, "50.5")}});
  game.Ready();
  Bus().GetEvent<modes::OnGameModeTrialsPlayClick>().Publish(MapDifficult::easy);
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::trials);
  EXPECT_EQ(game.trials().energy(), 15);
  EXPECT_EQ(NetworkPrefs::GetInt("TrialsEnergy"), 15);
  EXPECT_NEAR(game.trials().timeLeft().TotalMinutes(), 15.0, 0.05) << "a full counter starts its refill";
  // The health of the running trial and the day's best are separate values: the getter falls to 0
  // while the document keeps 1000.
  EXPECT_EQ(game.trials().playerHealth(), 0) << "the run follows the hero played (none here)";
  // Completing the map writes the document again, and the run's weaker estimate must not replace
  // the stored one.
  Bus().GetEvent<modes::OnTrialsMapCompleteEvent>().Publish();
  const Json stored = TrialsGame::Stored();
  EXPECT_EQ(stored["player_health"], 1000);
  EXPECT_EQ(stored["player_dps"], "50.5");

  // The first game is still alive, in trials mode with its easy map selected, so the static calls
  // below have to answer for this second game.
  TrialsGame poor(now, {{"TrialsUnlocked", 1},
                        {"Trials", StoredDay(At(2026, 3, 11, 1, 0), 1, 2, 3)},
                        {"TrialsEnergy", 4},
                        {"TrialsEnergyTime", Seconds(now)}});
  poor.Ready();
  Bus().GetEvent<modes::OnGameModeTrialsPlayClick>().Publish(MapDifficult::easy);
  EXPECT_EQ(run::GameModeController::gameMode(), run::GameModeType::adventure);
  EXPECT_EQ(poor.trials().energy(), 4);
  EXPECT_EQ(TrialsModeController::GetCurrentMapConfig(), nullptr);
}

}  // namespace
}  // namespace trials_tests
