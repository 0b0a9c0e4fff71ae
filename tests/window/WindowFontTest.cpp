/*
 * Checks that the font atlas built by WindowFont covers the shipped texts, and that font files
 * which cannot be used end in a logged error and a still usable font. The fixture gives each test
 * a fresh ImGui context and collects error messages through a log listener. The tests load a font
 * into that context's atlas, then probe it by code point and compare the collected errors with
 * what the case expects. Tests that run several cases on one atlas must clear both it and the
 * errors between cases.
 */
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Context.h"
#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/loc/Localization.h"
#include "engine/window/WindowFont.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// The glyph expectations below hold only where these fonts are installed at exactly these paths.
constexpr const char* kLatinFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kKoreanFile = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// An ImGui context of its own, its atlas built on the CPU without a window, and the errors logged.
class WindowFontTest : public ::testing::Test {
 protected:
  WindowFontTest() {
    // CreateContext restores a context that was already current, so this one is selected
    // explicitly; atlas() reads whichever is current.
    ImGui::SetCurrentContext(imgui_);
    listener_ = Log::AddListener([this](const LogMessage& m) {
      if (m.type == LogType::Error) errors_.emplace_back(m.message);
    });
  }
  ~WindowFontTest() override {
    // The listener captures this and writes to errors_, so it is removed before the members are
    // destroyed.
    Log::RemoveListener(listener_);
    ImGui::DestroyContext(imgui_);
  }
  ImFontAtlas& atlas() { return *ImGui::GetIO().Fonts; }

  // "Korean tkGameTitle: U+BCA8 '벨'" for each character of a data/loc text the font lacks.
  static std::vector<std::string> Missing(const ImFont& font) {
    std::vector<std::string> missing;
    for (const auto& entry : std::filesystem::directory_iterator(DataAssets::Root() / "loc")) {
      const std::string language = entry.path().stem().string();
      // The file stem serves as the language name in the report, and languages.json is skipped
      // along with anything that is not JSON.
      if (entry.path().extension() != ".json" || language == "languages") continue;
      const Json terms = DataAssets::LoadJson("loc/" + entry.path().filename().string());
      for (const auto& [term, value] : terms.items()) {
        const std::string text = value.get<std::string>();
        for (const char* at = text.c_str(); *at;) {
          unsigned int c = 0;
          // Decodes one UTF-8 character and returns its byte count: '벨' is EB B2 A8, which gives c
          // = 0xBCA8 and length 3, so the loop advances by whole characters.
          const int length = ImTextCharFromUtf8(&c, at, nullptr);
          // Control characters such as line breaks need no glyph. The NoFallback lookup returns
          // null for an absent character, where FindGlyph would hand back the substitute glyph and
          // hide the gap.
          if (c >= 0x20 && !font.FindGlyphNoFallback(static_cast<ImWchar>(c))) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", c);
            missing.push_back(language + " " + term + ": " + code + " '" + std::string(at, length) + "'");
          }
          at += length;
        }
      }
    }
    return missing;
  }

  ImGuiContext* imgui_ = ImGui::CreateContext();
  std::uint64_t listener_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(WindowFontTest, DrawsEveryCharacterOfEveryLanguage) {
  Context context;
  ContextScope scope(context);
  WindowFont font;
  ImFont* loaded = font.Load(atlas(), Localization::AllTexts());
  ASSERT_TRUE(atlas().IsBuilt());
  EXPECT_EQ(loaded->FontSize, WindowFont::kBakedSize);
  for (const std::string& missing : Missing(*loaded)) ADD_FAILURE() << "no glyph for " << missing;
  // The streamed front() is evaluated only when the expectation fails, so it never runs on an
  // empty list.
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// Guards the check above: ImGui's own font lacks the Russian, Turkish and Korean letters.
TEST_F(WindowFontTest, TheDefaultFontFailsTheCheck) {
  ImFont* loaded = atlas().AddFontDefault();
  // Glyph lookups work only after the build, which fills the font's tables.
  atlas().Build();
  const std::vector<std::string> missing = Missing(*loaded);
  for (const char* language : {"Russian ", "Turkish ", "Korean "}) {
    EXPECT_TRUE(std::ranges::any_of(missing, [&](const std::string& m) { return m.starts_with(language); }))
        << language;
  }
}

TEST_F(WindowFontTest, MissingOrBrokenFilesAreLoggedAndLeftOut) {
  testing_support::TempFolder folder;
  const std::filesystem::path notAFont = folder.path() / "notes.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before any
  // font is loaded.
  std::ofstream(notAFont) << "not a font, only some text to read";
  const std::filesystem::path absent = folder.path() / "absent.ttf";
  struct Case {
    std::vector<std::filesystem::path> files;
    bool cyrillic;
    bool korean;
    std::string error;  // empty when none is logged
  };
  // One bad file must not spoil the others: in the fourth row the text file is rejected and
  // Cyrillic still comes from the next. The third row expects Cyrillic from the Korean file alone.
  // The last row has no usable file, yet a font with 'A' must still come back.
  const Case cases[] = {
      {{kLatinFile, kKoreanFile}, true, true, ""},
      {{kLatinFile, absent}, true, false, "cannot open " + absent.string()},
      {{absent, kKoreanFile}, true, true, "cannot open " + absent.string()},
      {{notAFont, kLatinFile}, true, false, notAFont.string() + " is not a TrueType font"},
      {{absent, notAFont}, false, false, "no font file could be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files.front().string() + ", " + c.files.back().string());
    atlas().Clear();
    errors_.clear();
    WindowFont font(c.files);
    // The text contains 벨 but neither 'A' nor Ж, so those two are expected whatever the text
    // holds.
    ImFont* loaded = font.Load(atlas(), "벨모라");
    // Stops the test here on null, since the lookups below dereference the font.
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(atlas().IsBuilt());
    EXPECT_NE(loaded->FindGlyphNoFallback('A'), nullptr);
    EXPECT_EQ(loaded->FindGlyphNoFallback(0x0416) != nullptr, c.cyrillic);  // Ж
    EXPECT_EQ(loaded->FindGlyphNoFallback(0xBCA8) != nullptr, c.korean);   // 벨
    // An empty search string is found in every message, so the emptiness check keeps a case
    // without an expected error from counting as logged.
    const bool logged = std::ranges::any_of(errors_, [&](const std::string& e) {
      return !c.error.empty() && e.find(c.error) != std::string::npos;
    });
    EXPECT_EQ(logged, !c.error.empty());
    EXPECT_EQ(errors_.empty(), c.error.empty());
  }
}

// The icon font adds only the icons asked for, so the atlas stays small; without it the texts
// still draw and the loss is logged.
TEST_F(WindowFontTest, IconsAreMergedInOnlyAsAskedAndAMissingIconFontIsLogged) {
  testing_support::TempFolder folder;
  const std::filesystem::path absent = folder.path() / "absent.ttf";
  const char16_t icons[] = {0xf005, 0xf0d6};  // star, money
  struct Case {
    std::filesystem::path iconFile;
    bool icons;
    const char* error;  // empty when none is logged
  };
  const Case cases[] = {
      {"/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf", true, ""},
      {absent, false, "no icon font; icons draw as their plain shapes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iconFile.string());
    atlas().Clear();
    errors_.clear();
    WindowFont font({kLatinFile}, c.iconFile);
    ImFont* loaded = font.Load(atlas(), "", icons);
    EXPECT_NE(loaded->FindGlyphNoFallback('A'), nullptr);
    EXPECT_EQ(loaded->FindGlyphNoFallback(0xf005) != nullptr, c.icons);
    EXPECT_EQ(loaded->FindGlyphNoFallback(0xf0d6) != nullptr, c.icons);
    // 0xf091 is absent from the requested icons, so finding it would mean the icon font was merged
    // in more widely than asked.
    EXPECT_EQ(loaded->FindGlyphNoFallback(0xf091), nullptr) << "an icon nobody asked for";  // trophy
    const bool logged = std::ranges::any_of(errors_, [&](const std::string& e) { return *c.error && e.find(c.error) != std::string::npos; });
    EXPECT_EQ(logged, *c.error != 0);
    // Together with the check above, this also rejects unexpected errors in the case that should
    // log none.
    EXPECT_EQ(errors_.empty(), *c.error == 0);
  }
}

}  // namespace
