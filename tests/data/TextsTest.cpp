#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/ui/Layouts.h"

namespace {

// Every language carries every term, and every term a layout shows exists.
TEST(TextsTest, EveryTermIsTranslatedIntoEveryLanguageAndEveryLayoutTermExists) {
  const engine::Json languages = engine::DataAssets::LoadJson("loc/languages.json");
  ASSERT_EQ(languages.size(), 9u);
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const auto& language : languages) {
    const std::string name = language.get<std::string>();
    const engine::Json table = engine::DataAssets::LoadJson("loc/" + name + ".json");
    for (const auto& [term, text] : english.items()) {
      ASSERT_TRUE(table.contains(term)) << name << " lacks " << term;
      EXPECT_FALSE(text.get<std::string>().empty()) << "English " << term << " is empty";
      EXPECT_FALSE(table[term].get<std::string>().empty()) << name << " " << term << " is empty";
    }
    for (const auto& [term, text] : table.items()) EXPECT_TRUE(english.contains(term)) << name << " has the stray " << term;
  }

  std::set<std::string> missing;
  const auto walk = [&](const engine::Json& node, auto& self) -> void {
    if (node.contains("text") && node["text"].contains("term")) {
      const std::string term = node["text"]["term"].get<std::string>();
      if (!english.contains(term)) missing.insert(term);
    }
    if (node.contains("children")) {
      for (const auto& child : node["children"]) self(child, self);
    }
  };
  for (const std::string& layout : engine::Layouts::Names()) walk(engine::DataAssets::LoadJson("ui/" + layout + ".json"), walk);
  for (const std::string& term : missing) ADD_FAILURE() << "a layout shows the unknown term " << term;
}

}  // namespace
