/*
 * Gathers the condition terms of hero-level tasks from the level files and the rewards table, then
 * looks each term up in every listed language. The terms go into a set first, so one shared by
 * several levels is checked once per language.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"

namespace {

// A hero-level objective's line writes its level over the "4" of its text: every language must hold
// exactly one, or the line shows no level or two.
TEST(ObjectiveTerms, EveryHeroLevelObjectiveTermHoldsOneFourInEveryLanguage) {
  std::set<std::string> terms;
  // A lambda can't name itself, so it is handed to itself as self to recurse. Arrays count as
  // structured too, so tasks nested in lists are reached.
  const auto walk = [&](const engine::Json& node, auto& self) -> void {
    if (node.is_object() && node.value("taskType", "") == "heroLevel" && node.contains("condition")) {
      terms.insert(node["condition"].get<std::string>());
    }
    if (node.is_structured()) {
      for (const auto& child : node) self(child, self);
    }
  };
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GAME_SOURCE_DIR) / "data/levels")) {
    walk(engine::DataAssets::LoadJson("levels/" + entry.path().filename().string()), walk);
  }
  walk(engine::DataAssets::LoadJson("rewards/RewardsTable.json"), walk);
  ASSERT_FALSE(terms.empty()) << "the levels ask no hero level";

  for (const auto& language : engine::DataAssets::LoadJson("loc/languages.json")) {
    const std::string name = language.get<std::string>();
    const engine::Json table = engine::DataAssets::LoadJson("loc/" + name + ".json");
    for (const std::string& term : terms) {
      // A term the language lacks reads as empty text, which holds no 4 and so fails below.
      const std::string text = table.value(term, "");
      EXPECT_EQ(std::count(text.begin(), text.end(), '4'), 1) << name << " " << term << ": " << text;
    }
  }
}

}  // namespace
