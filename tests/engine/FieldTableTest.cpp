/*
 * Reads JSON objects into plain structs through the table that each struct's Fields() returns.
 * DataReader::As walks the table, fills the members, descends into nested structs and lists, and
 * runs AfterRead where a struct has one. One test checks the values read and the defaults kept;
 * the other checks that each kind of bad input throws a DataError with file, field path and
 * reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/FieldTable.h"

using namespace engine;

namespace {

struct Drop {
  std::string item;
  float chance = 0.5f;

  // Ties each JSON name to a member. Req fails when the name is missing, while Opt leaves the
  // member's initializer in place, here 0.5.
  static constexpr auto Fields() { return FieldTable{Req("item", &Drop::item), Opt("chance", &Drop::chance)}; }
};

enum class Rank { low, high };

// Custom reader for a type the table can't read by itself. Fail has to leave the function by
// throwing: if it returned, "mid" would fall through to Rank::low.
Rank ReadRank(const DataReader& value) {
  const auto text = value.As<std::string>();
  if (text != "low" && text != "high") value.Fail("expected \"low\" or \"high\"");
  return text == "high" ? Rank::high : Rank::low;
}

struct Monster {
  std::string name;
  int health = 10;
  Vector2 size{1.0f, 1.0f};
  Rank rank = Rank::low;
  Drop drop;
  std::vector<Drop> loot;
  std::vector<int> levels;
  int maxLevel = 0;  // derived

  // maxLevel is left out because it is computed after reading. The item of a Drop is required only
  // once a "drop" object is present, so a monster with none is valid.
  static constexpr auto Fields() {
    return FieldTable{
        Req("name", &Monster::name),
        Opt("health", &Monster::health),
        Opt("size", &Monster::size),
        Opt("rank", &Monster::rank, ReadRank),
        Opt("drop", &Monster::drop),
        Opt("loot", &Monster::loot),
        Opt("levels", &Monster::levels),
    };
  }
  // Runs once the fields are filled, so it can check values and compute others from them. Levels
  // 3, 7 and 5 give a maxLevel of 7; with no levels it stays 0.
  void AfterRead(const DataReader& reader) {
    if (health < 1) reader.Fail("health", "a monster has some health");
    for (int level : levels) maxLevel = std::max(maxLevel, level);
  }
};

Monster ReadMonster(const std::string& text) {
  // A named variable, so the parsed document outlives the reader that works on it.
  const Json json = Json::parse(text);
  return DataReader(json, "data/monsters.json").As<Monster>();
}

TEST(FieldTable, ReadsRequiredOptionalNestedAndListFields) {
  const Monster full = ReadMonster(R"({"name": "Cobold", "health": 40, "size": [2, 3], "rank": "high",
      "drop": {"item": "Key"}, "loot": [{"item": "Gold", "chance": 0.25}, {"item": "Gem"}], "levels": [3, 7, 5]})");
  EXPECT_EQ(full.name, "Cobold");
  EXPECT_EQ(full.health, 40);
  EXPECT_EQ(full.size, Vector2(2.0f, 3.0f));
  EXPECT_EQ(full.rank, Rank::high);
  EXPECT_EQ(full.drop.item, "Key");
  EXPECT_FLOAT_EQ(full.drop.chance, 0.5f);
  ASSERT_EQ(full.loot.size(), 2u);
  EXPECT_FLOAT_EQ(full.loot[0].chance, 0.25f);
  EXPECT_EQ(full.loot[1].item, "Gem");
  EXPECT_EQ(full.maxLevel, 7);

  // Absent and null optional fields keep the members' defaults.
  const Monster bare = ReadMonster(R"({"name": "Rat", "health": null})");
  EXPECT_EQ(bare.health, 10);
  EXPECT_EQ(bare.size, Vector2(1.0f, 1.0f));
  EXPECT_EQ(bare.rank, Rank::low);
  EXPECT_TRUE(bare.drop.item.empty());
  EXPECT_TRUE(bare.loot.empty());
}

TEST(FieldTable, ErrorsNameFileFieldPathAndReason) {
  struct Case {
    const char* json;
    const char* field;
    const char* reason;
  };
  // A path joins nested names with dots and counts list entries from zero, so the second entry of
  // loot is loot[1]. An error in the top value itself has a blank path.
  const Case cases[] = {
      {R"({"health": 3})", "name", "missing"},
      {R"({"name": 7})", "name", "expected a string"},
      {R"({"name": "Rat", "health": "many"})", "health", "expected a number"},
      {R"({"name": "Rat", "rank": "mid"})", "rank", "expected \"low\" or \"high\""},
      {R"({"name": "Rat", "drop": {"chance": 1}})", "drop.item", "missing"},
      {R"({"name": "Rat", "loot": [{"item": "Gold"}, {"item": "Gem", "chance": true}]})", "loot[1].chance",
       "expected a number"},
      {R"({"name": "Rat", "loot": {"item": "Gold"}})", "loot", "expected an array"},
      {R"({"name": "Rat", "health": 0})", "health", "a monster has some health"},
      {R"([1, 2])", "", "expected an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ReadMonster(c.json);
      // Reached only when nothing was thrown; without it, input that wrongly reads without error
      // would pass unnoticed.
      ADD_FAILURE() << "read without error";
    } catch (const DataError& e) {
      EXPECT_EQ(e.file(), "data/monsters.json");
      EXPECT_EQ(e.field(), c.field);
      EXPECT_EQ(e.reason(), c.reason);
    }
  }
}

}  // namespace
