/*
 * Compares the translation tables with each other and with the data that refers to them. The first
 * test requires the same set of terms in every language and looks up each term shown by a layout.
 * The second walks the JSON data files outside the translations and looks up the strings held by
 * fields known to be shown to the player. English is the reference in both, which is enough
 * because the first test ties the other languages to it. Unknown terms are gathered in a set and
 * reported at the end, so one run lists them together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/ui/Layouts.h"

namespace {

// Every language carries every term, and every term a layout shows exists.
TEST(TextsTest, EveryTermIsTranslatedIntoEveryLanguageAndEveryLayoutTermExists) {
  const engine::Json languages = engine::DataAssets::LoadJson("loc/languages.json");
  // The number of languages is fixed here and has to change together with the list.
  ASSERT_EQ(languages.size(), 9u);
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  for (const auto& language : languages) {
    const std::string name = language.get<std::string>();
    const engine::Json table = engine::DataAssets::LoadJson("loc/" + name + ".json");
    for (const auto& [term, text] : english.items()) {
      // The lookup two lines below reads this entry, so a missing term must stop the test first.
      ASSERT_TRUE(table.contains(term)) << name << " lacks " << term;
      EXPECT_FALSE(text.get<std::string>().empty()) << "English " << term << " is empty";
      EXPECT_FALSE(table[term].get<std::string>().empty()) << name << " " << term << " is empty";
    }
    // The loop above finds terms a language lacks; this one finds terms that only that language
    // has.
    for (const auto& [term, text] : table.items()) EXPECT_TRUE(english.contains(term)) << name << " has the stray " << term;
  }

  std::set<std::string> missing;
  // A lambda cannot name itself, so it is handed to itself as a parameter. The return type is
  // written out because it could not be deduced while the body calls itself.
  const auto walk = [&](const engine::Json& node, auto& self) -> void {
    if (node.contains("text") && node["text"].contains("term")) {
      const std::string term = node["text"]["term"].get<std::string>();
      if (!english.contains(term)) missing.insert(term);
    }
    // A node may have a text, children or both, so the descent does not depend on the text check
    // above.
    if (node.contains("children")) {
      for (const auto& child : node["children"]) self(child, self);
    }
  };
  for (const std::string& layout : engine::Layouts::Names()) walk(engine::DataAssets::LoadJson("ui/" + layout + ".json"), walk);
  for (const std::string& term : missing) ADD_FAILURE() << "a layout shows the unknown term " << term;
}

// The fields whose values the game shows through the localization: every term a data file names in
// one of them exists in English, so no player sees a raw key.
TEST(TextsTest, EveryTermTheDataNamesInAShownFieldExists) {
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  // Fields read the same wherever they stand.
  const std::set<std::string> shownEverywhere = {
      "cardName",          "casrdDescription",          "nameLocalizationKey",           "descriptionLocalizationKey",
      "traitDescriptionLocKey", "perkNameLocalizationKey", "perkDescriptionLocalizationKey", "productNameLocalizationKey",
      "productDescriptionLocalizationKey", "sentencesTks", "optionsTks", "portalName", "rewardName", "worldName",
      "levelName",         "condition",                 "chestNameLocalization"};
  // Fields shown only in one file, where their generic name means a term.
  const std::map<std::string, std::set<std::string>> shownInFile = {{"items/ItemsMap.json", {"name", "description"}},
                                                                     {"core/GameModeLooks.json", {"name"}},
                                                                     {"server/eventsConfig.json", {"eventName"}}};

  std::map<std::string, int> seen;
  std::set<std::string> missing;
  const auto check = [&](const std::string& file, const std::string& field, const engine::Json& value) {
    // A shown field's name may also stand on an object or a number elsewhere; such values are
    // neither counted nor looked up.
    if (!value.is_string()) return;
    // Counted even when the term is unknown, because the count only proves that the field still
    // occurs in the data.
    ++seen[field];
    if (!english.contains(value.get<std::string>())) missing.insert(file + " " + field + ": " + value.get<std::string>());
  };
  const auto walk = [&](const std::string& file, const std::set<std::string>& fields, const engine::Json& node,
                        auto& self) -> void {
    if (node.is_array()) {
      for (const auto& element : node) self(file, fields, element, self);
      return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
      if (fields.contains(key)) {
        // A field such as sentencesTks may hold a list of terms, so each element is checked by
        // itself.
        if (value.is_array()) {
          for (const auto& element : value) check(file, key, element);
        } else {
          check(file, key, value);
        }
      }
      // The value is walked even after it was checked, since shown fields may be nested inside it.
      // A plain string or number ends the walk at once.
      self(file, fields, value, self);
    }
  };

  const std::filesystem::path root = engine::DataAssets::Root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    // The path is made relative and written with forward slashes, so it equals the keys of
    // shownInFile on every platform.
    const std::string file = entry.path().lexically_relative(root).generic_string();
    if (file.starts_with("loc/")) continue;
    // A copy for each file: "items/ItemsMap.json" adds "name" and "description", which must not
    // carry over to the next file.
    std::set<std::string> fields = shownEverywhere;
    if (const auto extra = shownInFile.find(file); extra != shownInFile.end()) fields.insert(extra->second.begin(), extra->second.end());
    walk(file, fields, engine::DataAssets::LoadJson(file), walk);
  }
  // A field renamed in the data would leave nothing to check.
  for (const std::string& field : shownEverywhere) EXPECT_GT(seen[field], 0) << "no data file names a " << field;
  for (const auto& [file, fields] : shownInFile) {
    for (const std::string& field : fields) EXPECT_GT(seen[field], 0) << file << " names no " << field;
  }
  for (const std::string& term : missing) ADD_FAILURE() << "a shown field names the unknown term " << term;
}

}  // namespace
