/*
 * Runs three bot authoring tools against a small hand-built set of heroes and items: one writes a
 * bot's configuration, one draws a random behaviour, and one evaluates or rewrites existing
 * configurations. The tools are used as plain option holders: a test fills in the fields, makes
 * one call, then reads the result from a text field or from the log. The fixture therefore records
 * engine log messages in a vector, which several tests compare exactly. JSON results are mostly
 * parsed before comparison, so layout counts only where text is compared directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "src/bots/tools/BotBehaviorGenerator.h"
#include "src/bots/tools/BotConfigChanger.h"
#include "src/bots/tools/BotConfigGenerator.h"
#include "src/core/data/ItemsMap.h"
#include "src/player/roster/HeroesConfigs.h"
#include "tests/support/TestItems.h"

namespace {

using bots::BotConfigChanger;
using bots::BotConfigChangerOption;
using bots::BotToolSlot;
using bots::SlotIndex;
using core::ItemQuality;
using core::ItemType;

player::HeroSkinConfig Skin(const char* name, player::HeroSkinQuality quality) {
  player::HeroSkinConfig skin;
  skin.skinName = name;
  skin.skinQuality = quality;
  return skin;
}

// The tests refer to the resulting items by names built from the id, such as tkTestItem1 for id 1.
core::Item MakeItem(int id, ItemType type, ItemQuality quality) {
  core::Item item = testing_support::MakeItem(id, quality);
  item.itemType = type;
  return item;
}

// Two heroes on short tables (levelHealths [10, 20], levelDamages [1, 2]) and a catalogue with
// one item per slot kind at its quality, plus decoys of another kind or quality.
class BotConfigTools : public ::testing::Test {
 protected:
  BotConfigTools() {
    heroes.levelHealths = {10, 20};
    heroes.levelDamages = {1, 2};
    // The mage keeps its default stats, since only its skins matter to the tests. The ninja's
    // round base values keep the expected sums easy to follow.
    player::HeroConfig mage;
    mage.heroName = "tkMage";
    mage.skins = {Skin("tkMageRegularSkin", player::HeroSkinQuality::rare), Skin("tkMageWinterSkin", player::HeroSkinQuality::epic)};
    player::HeroConfig ninja;
    ninja.heroName = "tkNinja";
    ninja.baseHealth = 100;
    ninja.baseDamage = 10;
    ninja.baseDefence = 5;
    ninja.baseCritChance = 0.1f;
    ninja.skins = {Skin("tkNinjaRegularSkin", player::HeroSkinQuality::rare), Skin("tkNinjaWinterSkin", player::HeroSkinQuality::epic),
                   Skin("tkNinjaShadowSkin", player::HeroSkinQuality::legendary)};
    heroes.configs = {mage, ninja};
    // The callback captures this and copies each message into log, so it must not outlive the
    // fixture. The destructor removes it by the id kept here.
    listener_ = engine::Log::AddListener([this](const engine::LogMessage& m) { log.emplace_back(m.message); });
  }
  ~BotConfigTools() override { engine::Log::RemoveListener(listener_); }

  // The blade, the armor and the ring feed separate stats: damage and attack speed, health and
  // defence, crit chance and crit damage. A value added to the wrong total therefore shows up in
  // the expected text.
  static core::ItemsMap Catalogue() {
    core::Item blade = MakeItem(1, ItemType::weapon, ItemQuality::epic);
    blade.damage = 4;
    blade.addDamage = 1;
    blade.baseDamage = 3;
    blade.baseDamagePerLevel = {2, 2, 2};
    blade.damagePercent = 0.5f;
    blade.attackSpeed = 0.25f;
    core::Item armor = MakeItem(2, ItemType::chest, ItemQuality::rare);
    armor.health = 50;
    armor.addHealth = 5;
    armor.healthPercent = 0.1f;
    armor.defence = 2;
    armor.addDefence = 1;
    core::Item ring = MakeItem(3, ItemType::ring, ItemQuality::rare);
    ring.crit = 0.05f;
    ring.addCritDamage = 10;
    ring.addCritDamagePerLevel = 2;
    return core::ItemsMap({blade, armor, ring, MakeItem(4, ItemType::weapon, ItemQuality::rare),
                           MakeItem(5, ItemType::necklace, ItemQuality::epic), MakeItem(6, ItemType::earring, ItemQuality::common)});
  }

  player::HeroesConfigs heroes;
  core::ItemsMap items = Catalogue();
  std::vector<std::string> log;

 private:
  std::uint64_t listener_ = 0;
};

TEST_F(BotConfigTools, TheConfigGeneratorWritesTheKeysInOrderWithAnItemPerSlotOfItsQuality) {
  bots::BotConfigGenerator tool;
  tool.hero = "tkNinja";
  tool.configChance = 0.25f;
  tool.heroLevel = 6;
  tool.perk1Level = 2;
  tool.perk2Level = 3;
  // Qualities and levels run in parallel, one entry per slot: weapon, chest, two rings, earring,
  // necklace.
  tool.qualities = {ItemQuality::epic, ItemQuality::rare, ItemQuality::rare, ItemQuality::rare, ItemQuality::epic, ItemQuality::epic};
  tool.levels = {2, 3, 1, 4, 5, 6};
  // The seed does not affect the outcome, because no slot has more than one item of its kind and
  // quality to draw from.
  engine::Rng rng(7);
  tool.GenerateBotConfig(rng, heroes, items);
  const engine::Json json = engine::Json::parse(tool.itemsJson);
  std::vector<std::string> keys;
  // The expected order is not alphabetical, so this checks the order in which the tool wrote the
  // keys, which comparing single values would miss.
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"hero", "chance", "heroPower", "perk1Level", "perk2Level", "skins", "items"}));
  EXPECT_EQ(json["hero"], "tkNinja");
  // Chances are written as strings, while power and levels are numbers.
  EXPECT_EQ(json["chance"], "0.25");
  EXPECT_EQ(json["heroPower"], 6);
  EXPECT_EQ(json["perk2Level"], 3);
  // The rarer the skin, the lower its chance: 0.8 for the rare one, 0.25 for the epic and 0.1 for
  // the legendary.
  EXPECT_EQ(json["skins"], engine::Json::parse(R"([{"name": "tkNinjaRegularSkin", "chance": "0.8"},
      {"name": "tkNinjaWinterSkin", "chance": "0.25"}, {"name": "tkNinjaShadowSkin", "chance": "0.1"}])"));
  // No epic earring: that slot is left out; both rings are the one rare ring.
  EXPECT_EQ(json["items"], engine::Json::parse(R"([{"name": "tkTestItem1", "level": 2}, {"name": "tkTestItem2", "level": 3},
      {"name": "tkTestItem3", "level": 1}, {"name": "tkTestItem3", "level": 4}, {"name": "tkTestItem5", "level": 6}])"));
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().rfind("health: ", 0), 0u) << "the drawn items' stats are logged";
}

TEST_F(BotConfigTools, TheMagesGeneratedConfigHasOnlyItsRegularSkinAndAnEmptyCatalogueNoItems) {
  bots::BotConfigGenerator tool;
  tool.hero = "tkMage";
  engine::Rng rng(1);
  tool.GenerateBotConfig(rng, heroes, core::ItemsMap({}));
  const engine::Json json = engine::Json::parse(tool.itemsJson);
  EXPECT_EQ(json["chance"], "1");
  // The fixture gives the mage a winter skin too, but only the regular one may appear, at chance 1
  // instead of the ninja's 0.8.
  EXPECT_EQ(json["skins"], engine::Json::parse(R"([{"name": "tkMageRegularSkin", "chance": "1"}])"));
  // With nothing to pick from, the key stays and holds an empty array.
  EXPECT_EQ(json["items"], engine::Json::array());
}

TEST_F(BotConfigTools, ShowConfigSumsTheNamedItemsAtTheirLevelsOverTheHerosStatsAtItsPower) {
  BotConfigChanger tool;
  tool.option = BotConfigChangerOption::showHeroConfig;
  tool.hero = "tkNinja";
  // Power 3 exceeds the two-entry tables, so health gains 3 x 20 = 60 and damage 3 x 2 = 6.
  tool.heroLevel = 3;  // past the tables: 3 x the last entries
  tool.names[SlotIndex(BotToolSlot::weapon)] = "tkTestItem1";
  // At level 2 the blade counts two of its three baseDamagePerLevel entries, giving 3 + 2 + 2 = 7.
  tool.levels[SlotIndex(BotToolSlot::weapon)] = 2;
  tool.names[SlotIndex(BotToolSlot::chest)] = "tkTestItem2";
  tool.levels[SlotIndex(BotToolSlot::chest)] = 2;
  tool.names[SlotIndex(BotToolSlot::ring)] = "tkTestItem3";
  tool.levels[SlotIndex(BotToolSlot::ring)] = 1;
  // An unknown name must not fail the run: it adds nothing to the sums and is only mentioned in
  // the log.
  tool.names[SlotIndex(BotToolSlot::necklace)] = "tkNoSuchItem";
  ASSERT_TRUE(tool.Run(heroes, items));
  // health (100 + 60) + (50 + 5 x 2) = 220, + 10% = 242; damage (10 + 6) + (4 + 2) + (3 + 2 + 2) = 29,
  // + 50% = 43; defence 5 + 2 + 1 x 2; crit damage 10 + 2 x 1.
  const std::string expected =
      "health: 242\ndamage: 43\ndefence: 9\nattackSpeed: 0.25\ncritChance: 0.15\ncritDamage: 12\n";
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), expected);
  EXPECT_EQ(tool.ShowConfig(heroes, items), expected);
  // Searches the whole log, because the stats text, not this message, is the last entry.
  EXPECT_NE(std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.find("tkNoSuchItem") != std::string::npos; }),
            log.end());
}

TEST_F(BotConfigTools, TheBehaviorGeneratorDrawsEachChosenLevelInItsRangeAndAlwaysEndsOnTheLastBoss) {
  // With no boss or jinn chosen, boss 4 is still written at its fixed level 12, and jinns is an
  // empty array.
  bots::BotBehaviorGenerator none;
  engine::Rng rng(3);
  none.GenerateBehaviorConfig(rng);
  EXPECT_EQ(engine::Json::parse(none.json), engine::Json::parse(R"({"bosses": [{"number": 4, "level": 12}], "jinns": []})"));

  bots::BotBehaviorGenerator all;
  all.boss1 = all.boss2 = all.boss3 = all.jinn1 = all.jinn2 = all.jinn3 = true;
  // Sets 0 to 2 collect the levels of bosses 1 to 3, and sets 3 to 5 those of jinns 0 to 2.
  std::vector<std::set<int>> levels(6);
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Rng draws(seed);
    all.GenerateBehaviorConfig(draws);
    const engine::Json json = engine::Json::parse(all.json);
    ASSERT_EQ(json["bosses"].size(), 4u);
    ASSERT_EQ(json["jinns"].size(), 3u);
    EXPECT_EQ(json["bosses"][3], engine::Json::parse(R"({"number": 4, "level": 12})"));
    for (int i = 0; i < 3; ++i) {
      // Bosses are numbered from 1 but jinns from 0. The first key is checked separately to pin
      // the order of keys inside an entry.
      EXPECT_EQ(json["bosses"][i].begin().key(), "number");
      EXPECT_EQ(json["bosses"][i]["number"], i + 1);
      EXPECT_EQ(json["jinns"][i]["number"], i);
      levels[i].insert(json["bosses"][i]["level"].get<int>());
      levels[3 + i].insert(json["jinns"][i]["level"].get<int>());
    }
  }
  // Equality of the sets checks both directions: no level falls outside its range, and each level
  // in the range was drawn at least once in the 60 seeds.
  const std::vector<std::set<int>> expected{{4, 5}, {7, 8}, {10, 11}, {1, 2, 3}, {4, 5, 6, 7}, {8, 9}};
  EXPECT_EQ(levels, expected);
}

// World 0 has one configuration and world 1 has two. Their powers 0, 1 and 2 cover no bonus, a
// bonus from within the two-entry tables and one from past their end.
constexpr const char* kConfigs = R"({"mapsConfigs": [
  {"configs": [{"hero": "tkNinja", "chance": "1", "skins": [{"name": "tkNinjaRegularSkin", "chance": "0.8"}],
                "heroPower": 0, "perk1Level": 1, "perk2Level": 1, "items": []}]},
  {"configs": [{"hero": "tkNinja", "chance": "1", "skins": [{"name": "tkNinjaRegularSkin", "chance": "0.8"},
                                                             {"name": "tkNinjaWinterSkin", "chance": "0.25"}],
                "heroPower": 1, "perk1Level": 1, "perk2Level": 1, "items": []},
               {"hero": "tkNinja", "chance": "0.5", "skins": [{"name": "tkNinjaWinterSkin", "chance": "0.8"},
                                                              {"name": "tkNinjaShadowSkin", "chance": "0.1"}],
                "heroPower": 2, "perk1Level": 1, "perk2Level": 1, "items": []}]}]})";

TEST_F(BotConfigTools, ShowAVGConfigLogsEachConfigurationOfTheWorldEntryAndTheMeans) {
  struct Case {
    int mapNumber;
    std::vector<std::string> lines;
  };
  // The means ignore the chances: (110 + 140) / 2 = 125, although the second configuration has
  // chance 0.5, and weighting by it would give 120. Power 2 adds 2 x 20 health and 2 x 2 damage.
  const Case cases[] = {
      {0, {"health: 100", "damage: 10", "Avg health: 100", "Avg damage: 10"}},
      // Power 2 is not below the tables' length: twice their last entries.
      {1, {"health: 110", "damage: 11", "health: 140", "damage: 14", "Avg health: 125", "Avg damage: 12.5"}},
  };
  for (const Case& c : cases) {
    // The whole log is compared below, so lines from the previous case must go first.
    log.clear();
    BotConfigChanger tool;
    tool.option = BotConfigChangerOption::showAVGHeroesStats;
    tool.heroesConfigsList = kConfigs;
    tool.mapNumber = c.mapNumber;
    EXPECT_TRUE(tool.Run(heroes, items)) << c.mapNumber;
    EXPECT_EQ(log, c.lines) << c.mapNumber;
  }
  BotConfigChanger missing;
  missing.option = BotConfigChangerOption::showAVGHeroesStats;
  missing.heroesConfigsList = kConfigs;
  // mapNumber counts from 0, so 2 is the first index past the two worlds.
  missing.mapNumber = 2;
  EXPECT_FALSE(missing.Run(heroes, items)) << "no such world";
}

TEST_F(BotConfigTools, ChangeSkinChancesTurnsTheChancesDownButARegularSkinGoesToOne) {
  BotConfigChanger tool;
  tool.option = BotConfigChangerOption::changeSkinChances;
  tool.config = kConfigs;
  ASSERT_TRUE(tool.Run(heroes, items));
  // Patching a copy of the input means that everything not changed here must come through
  // untouched.
  engine::Json expected = engine::Json::parse(kConfigs);
  expected["mapsConfigs"][0]["configs"][0]["skins"][0]["chance"] = "1";
  expected["mapsConfigs"][1]["configs"][0]["skins"][0]["chance"] = "1";
  expected["mapsConfigs"][1]["configs"][0]["skins"][1]["chance"] = "0.05";
  // The same winter skin becomes 0.05 from 0.25 but 0.2 from 0.8, so the new value depends on the
  // old chance, not on the skin.
  expected["mapsConfigs"][1]["configs"][1]["skins"][0]["chance"] = "0.2";
  EXPECT_EQ(tool.fixedConfig, expected.dump(2)) << "the 0.1 chance stays; keys keep their order";

  // The first text is not JSON; the second parses, but its chance is a number where a string is
  // expected. Both must return false and leave no partial output.
  for (const char* bad : {"{not json", R"({"mapsConfigs": [{"configs": [{"skins": [{"name": "a", "chance": 1}]}]}]})"}) {
    BotConfigChanger broken;
    broken.option = BotConfigChangerOption::changeSkinChances;
    broken.config = bad;
    EXPECT_FALSE(broken.Run(heroes, items)) << bad;
    EXPECT_TRUE(broken.fixedConfig.empty()) << bad;
  }
}

}  // namespace
