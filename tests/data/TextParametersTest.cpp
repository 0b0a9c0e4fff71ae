/*
 * Checks the placeholders in translated texts from both sides: each name used in a text must be
 * known to the localization manager, and each name the manager lists for its families must resolve
 * to a value. The manager is created in a bare context without a hero, then every language is
 * loaded, scanned and translated in turn. A log capture runs from before the manager is made until
 * the end, so a complaint logged on the way fails the test even when the values look right.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/loc/Localization.h"
#include "src/settings/localisation/LocalizationManager.h"
#include "src/skills/core/UISpellDatabase.h"
#include "tests/support/LogLines.h"

namespace {

using settings::LocalizationManager;

// The "{[NAME]}" placeholders of a text.
std::set<std::string> PlaceholdersInText(const std::string& text) {
  // For "{[DMG]} hp" the opening mark is at 0 and the closing one at 5, so substr(2, 3) gives
  // "DMG". A name that occurs twice is kept once.
  std::set<std::string> names;
  for (std::size_t open = text.find("{["); open != std::string::npos; open = text.find("{[", open + 2)) {
    const std::size_t close = text.find("]}", open);
    // An opening mark that is never closed ends the scan; the names found before it are still
    // returned.
    if (close == std::string::npos) break;
    names.insert(text.substr(open + 2, close - open - 2));
  }
  return names;
}

TEST(TextParametersTest, EveryPlaceholderIsKnownAndEveryListedNameResolvesInEveryLanguage) {
  engine::Context context;
  engine::ContextScope scope{context};
  testing_support::LogLines log;
  auto& manager = engine::GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
  // The count is fixed, so adding or removing a known name means changing this number as well.
  ASSERT_EQ(LocalizationManager::KnownNames().size(), 290u);

  std::set<std::string> used;
  const engine::Json languages = engine::DataAssets::LoadJson("loc/languages.json");
  for (const auto& language : languages) {
    const std::string name = language.get<std::string>();
    const engine::Json table = engine::DataAssets::LoadJson("loc/" + name + ".json");
    for (const auto& [term, text] : table.items()) {
      for (const std::string& placeholder : PlaceholdersInText(text.get<std::string>())) {
        EXPECT_TRUE(LocalizationManager::KnownNames().contains(placeholder)) << name << " " << term << ": " << placeholder;
        used.insert(placeholder);
      }
    }
    // The menu draws them with no hero: every one must still have its number.
    engine::Localization::SetCurrentLanguage(name);
    // The raw table was scanned above; here the same terms go through the translation, and a
    // placeholder left in the result is one that got no value.
    for (const auto& [term, text] : table.items()) {
      EXPECT_TRUE(PlaceholdersInText(engine::Localization::Translate(term)).empty()) << name << " " << term;
    }
  }
  EXPECT_GE(used.size(), 18u) << "the descriptions show their numbers";
  const engine::Json english = engine::DataAssets::LoadJson("loc/English.json");
  int described = 0;
  for (const skills::UISpellInfo& spell : skills::UISpellDatabase::Get().spells()) {
    // Spells without a description are allowed and skipped; the count below makes sure that at
    // least one was checked.
    if (spell.descriptionLocalizationKey.empty()) continue;
    ++described;
    EXPECT_TRUE(english.contains(spell.descriptionLocalizationKey)) << spell.descriptionLocalizationKey;
  }
  EXPECT_GT(described, 0) << "some spell tooltips tell their damage";

  const settings::LocalizationParams& params = manager.params();
  EXPECT_FALSE(params.damageColor.empty());
  for (const auto& family : params.families) {
    for (const auto& element : family) {
      for (const std::string& mark : element.keyMarks) {
        EXPECT_TRUE(LocalizationManager::KnownNames().contains(mark)) << mark;
        EXPECT_TRUE(manager.GetParameterValue(mark).has_value()) << mark;
      }
    }
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
