/*
 * Checks term lookup, language switching, parameter filling and plain text replacement in
 * Localization. Its calls are static but work on the current engine context, so the fixture enters
 * a new context for each test and the language starts as English. Changes are observed by counting
 * the notices that subscribers receive.
 */
#include <gtest/gtest.h>

#include "engine/Context.h"
#include "engine/loc/Localization.h"
#include "engine/loc/ParameterProvider.h"

using engine::Localization;

namespace {

class Provider : public engine::ParameterProvider {
 public:
  std::optional<std::string> GetParameterValue(std::string_view name) override {
    // Just LEVEL is known; for other names the empty optional leaves the placeholder standing in
    // the text.
    if (name == "LEVEL") return "7";
    return std::nullopt;
  }
};

class LocalizationTest : public ::testing::Test {
 protected:
  engine::Context context_;
  engine::ContextScope scope_{context_};
};

TEST_F(LocalizationTest, TranslatesTheCurrentLanguageAndFallsBackToTheTerm) {
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::Translate("tkImmune"), "Immune");
  EXPECT_EQ(Localization::Translate("tkNoSuchTerm"), "tkNoSuchTerm");
  // Names are matched without regard to case, and CurrentLanguage then gives the listed spelling.
  Localization::SetCurrentLanguage("german");
  EXPECT_EQ(Localization::CurrentLanguage(), "German");
  EXPECT_EQ(Localization::Translate("tkImmune"), "Immun");
}

TEST_F(LocalizationTest, LanguageChangeNotifiesAndRetranslates) {
  int changed = 0;
  int relocalized = 0;
  Localization::LanguageChanged().Subscribe([&] { ++changed; });
  Localization::Relocalize().Subscribe([&] { ++relocalized; });
  Localization::SetCurrentLanguage("Russian");
  EXPECT_EQ(Localization::Translate("tkImmune"), "Иммунитет");
  Localization::SetCurrentLanguage("Russian");  // no change, no notice
  Localization::SetCurrentLanguage("Klingon");  // unknown: ignored
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
  // Three calls, one notice: the first changes the language, the repeat and the unknown name do
  // not.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(relocalized, 1);
  EXPECT_FALSE(Localization::HasLanguage("Klingon"));
  EXPECT_TRUE(Localization::HasLanguage("korean"));
}

TEST_F(LocalizationTest, ParametersComeFromRegisteredProviders) {
  Provider provider;
  int relocalized = 0;
  Localization::Relocalize().Subscribe([&] { ++relocalized; });
  EXPECT_EQ(Localization::ApplyParameters("Level {[LEVEL]} of {[MAX]}"), "Level {[LEVEL]} of {[MAX]}");
  Localization::AddParameterProvider(provider);
  // Adding a provider raises Relocalize by itself, because texts with parameters may now read
  // differently.
  EXPECT_EQ(relocalized, 1);
  EXPECT_EQ(Localization::ApplyParameters("Level {[LEVEL]} of {[MAX]}"), "Level 7 of {[MAX]}");
  // A placeholder without its closing brackets is left as it is.
  EXPECT_EQ(Localization::ApplyParameters("broken {[LEVEL"), "broken {[LEVEL");
  Localization::RemoveParameterProvider(provider);
  EXPECT_EQ(Localization::ApplyParameters("{[LEVEL]}"), "{[LEVEL]}");
}

TEST_F(LocalizationTest, ContextsKeepTheirOwnLanguage) {
  Localization::SetCurrentLanguage("Russian");
  engine::Context other;
  {
    engine::ContextScope scope(other);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
  }
  // Leaving the inner scope makes the outer context current again, with its language intact.
  EXPECT_EQ(Localization::CurrentLanguage(), "Russian");
}

TEST(LocalizationReplaceAll, ReplacesEveryPlaceholderButNotInsideWhatItInserted) {
  struct Case {
    const char* text;
    const char* placeholder;
    const char* with;
    const char* expected;
  };
  const Case cases[] = {
      {"[N] of [N]", "[N]", "3", "3 of 3"},
      {"hello [N]", "[N]", "[N][N]", "hello [N][N]"},
      {"no placeholder", "[N]", "3", "no placeholder"},
      {"kept", "", "x", "kept"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    // Edits the text in place and goes on after what it inserted, so \"[N][N]\" put in for \"[N]\"
    // is not replaced again. An empty placeholder changes nothing.
    Localization::ReplaceAll(text, c.placeholder, c.with);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
