/*
 * Covers DataAssets, which turns JSON files under a data folder into typed tables. Load<T> hands
 * the parsed file to T::FromData, which pulls its fields from a DataReader; a problem surfaces as
 * a DataError naming the file, field and reason. The fixture points GAME_DATA_DIR at a temporary
 * folder, WriteData puts files there, and LoadError turns a failed load into text. Successful
 * tables stay cached for the process while failed loads do not, so a file name can be reused only
 * until it has loaded for a given table type.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

struct HeroRow {
  std::string name;
  int health = 0;
  float speed = 0;
  bool ranged = false;
  std::int64_t bounty = 0;
  Vector2 size;
  Vector3 spawn;
  std::vector<std::string> tags;

  static HeroRow FromData(const DataReader& data) {
    HeroRow row;
    // Only name and health must be present; the other fields have defaults, such as a speed of
    // 3.5.
    row.name = data.Required<std::string>("name");
    row.health = data.Required<int>("health");
    row.speed = data.Optional<float>("speed", 3.5f);
    row.ranged = data.Optional<bool>("ranged", false);
    row.bounty = data.Optional<std::int64_t>("bounty", 0);
    row.size = data.Optional<Vector2>("size", Vector2(1.0f, 1.0f));
    row.spawn = data.Optional<Vector3>("spawn", Vector3(0.0f));
    // Asked for only when present, so a row without tags keeps its empty list.
    if (data.Has("tags")) row.tags = data.List<std::string>("tags");
    return row;
  }
};

struct HeroTable {
  std::vector<HeroRow> heroes;
  std::vector<int> levels;
  static HeroTable FromData(const DataReader& data) {
    // List builds each element through HeroRow::FromData, which is how an error inside a row gets
    // a path such as heroes[2].health.
    return {data.List<HeroRow>("heroes"), data.Optional<std::vector<int>>("levels", {})};
  }
};

// Only counts how often it is built, to see the cache at work.
struct CountedTable {
  static inline int builds = 0;
  int value = 0;
  static CountedTable FromData(const DataReader& data) {
    // Counted before the value is read, so a build that then throws is counted too.
    ++builds;
    return {data.Required<int>("value")};
  }
};

// Points the data folder at a fresh temporary folder for one test.
class DataAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because setenv may invalidate the pointer from getenv. The optional
    // tells an unset variable from an empty one.
    if (const char* previous = std::getenv("GAME_DATA_DIR")) previous_ = previous;
    setenv("GAME_DATA_DIR", folder_.path().c_str(), 1);
  }
  void TearDown() override {
    // Puts the environment back for later tests, also after a test that removed the variable
    // itself.
    if (previous_) setenv("GAME_DATA_DIR", previous_->c_str(), 1);
    else unsetenv("GAME_DATA_DIR");
  }
  void WriteData(const std::string& relative, const std::string& text) {
    const auto file = folder_.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // load reads it.
    std::ofstream(file, std::ios::binary) << text;
  }
  // The message of the DataError that loading relative as a HeroTable throws.
  std::string LoadError(const std::string& relative) {
    try {
      DataAssets::Load<HeroTable>(relative);
    } catch (const DataError& e) {
      return e.what();
    }
    // A fixed text instead of a failure, so tests can also assert that a load succeeds. Exceptions
    // other than DataError pass through.
    return "no error";
  }

  testing_support::TempFolder folder_{"data-test"};
  std::optional<std::string> previous_;
};

}  // namespace

TEST_F(DataAssetsTest, RootFollowsTheOverride) {
  EXPECT_EQ(DataAssets::Root(), folder_.path());
  unsetenv("GAME_DATA_DIR");
  // Here GAME_DATA_DIR is a compile-time macro, the fallback once the environment variable of the
  // same name is gone. Root looks the variable up again, so the change shows at once.
  EXPECT_EQ(DataAssets::Root(), std::filesystem::path(GAME_DATA_DIR));
}

TEST_F(DataAssetsTest, LoadsTypedTables) {
  // The rows mix the accepted forms: 80.0 serves as an int because it is whole, the bounty needs
  // 64 bits, and spawn is given once as an object and once as an array.
  WriteData("heroes/heroes.json", R"({
    "heroes": [
      {"name": "Knight", "health": 120, "speed": 4, "ranged": false, "bounty": 9000000000,
       "size": [1.5, 2], "spawn": {"x": 1, "y": 0, "z": -2.5}, "tags": ["melee", "tank"]},
      {"name": "Archer", "health": 80.0, "ranged": true, "speed": null, "spawn": [3, 4, 5]}
    ],
    "levels": [1, 2, 3]
  })");
  const HeroTable& table = DataAssets::Load<HeroTable>("heroes/heroes.json");
  ASSERT_EQ(table.heroes.size(), 2u);
  const HeroRow& knight = table.heroes[0];
  EXPECT_EQ(knight.name, "Knight");
  EXPECT_EQ(knight.health, 120);
  EXPECT_EQ(knight.speed, 4.0f);
  EXPECT_EQ(knight.bounty, 9000000000);
  EXPECT_EQ(knight.size, Vector2(1.5f, 2.0f));
  EXPECT_EQ(knight.spawn, Vector3(1.0f, 0.0f, -2.5f));
  EXPECT_EQ(knight.tags, (std::vector<std::string>{"melee", "tank"}));
  const HeroRow& archer = table.heroes[1];
  EXPECT_EQ(archer.health, 80);
  EXPECT_TRUE(archer.ranged);
  EXPECT_EQ(archer.speed, 3.5f);  // null reads as absent
  EXPECT_EQ(archer.size, Vector2(1.0f, 1.0f));
  EXPECT_EQ(archer.spawn, Vector3(3.0f, 4.0f, 5.0f));
  EXPECT_EQ(table.levels, (std::vector<int>{1, 2, 3}));
}

TEST_F(DataAssetsTest, ErrorsNameFileFieldAndReason) {
  // A message is the file, then the path to the field, then the reason; a wrong top-level value
  // has no field path. 3000000000 is out of range because an int ends at 2147483647.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"heroes": [{"name": "a", "health": 1}, {"name": "b", "health": 2}, {"name": "c", "health": "x"}]})",
       "data/heroes.json: heroes[2].health: expected a number"},
      {R"({"heroes": [{"name": "a"}]})", "data/heroes.json: heroes[0].health: missing"},
      {R"({"heroes": [{"name": "a", "health": 1.5}]})", "data/heroes.json: heroes[0].health: expected a whole number"},
      {R"({"heroes": [{"name": "a", "health": 3000000000}]})", "data/heroes.json: heroes[0].health: out of range"},
      {R"({"heroes": [{"name": 5, "health": 1}]})", "data/heroes.json: heroes[0].name: expected a string"},
      {R"({"heroes": [{"name": "a", "health": 1, "ranged": 1}]})", "data/heroes.json: heroes[0].ranged: expected true or false"},
      {R"({"heroes": [{"name": "a", "health": 1, "speed": 1e300}]})", "data/heroes.json: heroes[0].speed: out of range"},
      {R"({"heroes": [{"name": "a", "health": 1, "size": [1, 2, 3]}]})", "data/heroes.json: heroes[0].size: expected [x, y]"},
      {R"({"heroes": [{"name": "a", "health": 1, "spawn": {"x": 1, "y": 2}}]})", "data/heroes.json: heroes[0].spawn.z: missing"},
      {R"({"heroes": [{"name": "a", "health": 1, "spawn": "here"}]})",
       R"(data/heroes.json: heroes[0].spawn: expected [x, y, z] or {"x", "y", "z"})"},
      {R"({"heroes": [{"name": "a", "health": 1, "tags": ["ok", 7]}]})", "data/heroes.json: heroes[0].tags[1]: expected a string"},
      {R"({"heroes": {"name": "a"}})", "data/heroes.json: heroes: expected an array"},
      {R"({"heroes": [], "levels": [1, "two"]})", "data/heroes.json: levels[1]: expected a number"},
      {R"([1, 2])", "data/heroes.json: expected an object"},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    // Every case reuses the same file name, which works because a failed load leaves nothing in
    // the cache.
    WriteData("heroes.json", text);
    EXPECT_EQ(LoadError("heroes.json"), message);
  }
}

TEST_F(DataAssetsTest, FileErrors) {
  EXPECT_EQ(LoadError("nothing.json"), "data/nothing.json: file not found");
  WriteData("broken.json", "{\"heroes\": [1, 2");
  // rfind from position 0 compares only the start, leaving the rest of the parser's wording free.
  // The text has 16 characters, so the error sits at column 17, just past its end.
  EXPECT_EQ(LoadError("broken.json").rfind("data/broken.json: malformed JSON: parse error at line 1, column 17", 0), 0u)
      << LoadError("broken.json");
  // The file really exists beside the data folder, so the refusal comes from the path and not from
  // a missing file.
  WriteData("../outside.json", "{}");
  // In the second path sub and the first .. cancel out, leaving one step above the folder.
  // Absolute and empty paths are refused with the same message.
  for (const char* escaping : {"../outside.json", "sub/../../outside.json", "/etc/hostname", ""}) {
    SCOPED_TRACE(escaping);
    EXPECT_NE(LoadError(escaping).find("path leads out of the data folder"), std::string::npos);
  }
  // A path that only wanders inside the folder is fine.
  WriteData("a/b.json", R"({"heroes": []})");
  EXPECT_EQ(LoadError("a/../a/./b.json"), "no error");
}

TEST_F(DataAssetsTest, TablesAreCachedButFailuresAreNot) {
  // The counter is static and outlives a test, so it is reset before counting.
  CountedTable::builds = 0;
  WriteData("counted.json", R"({"value": "not yet"})");
  EXPECT_THROW(DataAssets::Load<CountedTable>("counted.json"), DataError);

  WriteData("counted.json", R"({"value": 7})");
  const CountedTable& first = DataAssets::Load<CountedTable>("counted.json");
  const CountedTable& again = DataAssets::Load<CountedTable>("counted.json");
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(first.value, 7);
  // One failed build and one good one; the second good load returned the same object without
  // building.
  EXPECT_EQ(CountedTable::builds, 2);

  // Kept for the process: editing the file later does not change a loaded table.
  WriteData("counted.json", R"({"value": 8})");
  EXPECT_EQ(DataAssets::Load<CountedTable>("counted.json").value, 7);
  // LoadJson reads the file as it is now, so it sees 8 while the typed table still holds 7.
  EXPECT_EQ(DataAssets::LoadJson("counted.json")["value"], 8);
}
