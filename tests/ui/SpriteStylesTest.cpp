/*
 * Checks how a sprite style table is read from JSON and looked up by sprite name. Read builds a
 * SpriteStyles from text, and a log listener in the fixture gathers the errors reported on the
 * way. Lookup prefers an exact name, then takes the first matching pattern in file order. A faulty
 * entry is logged with its place and dropped, and its neighbours must survive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DataAssets.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/SpriteStyles.h"

using namespace engine;

namespace {

// Reads a table as the shipped file would be read, keeping the errors it logs.
class SpriteStylesTest : public ::testing::Test {
 protected:
  SpriteStylesTest() {
    // The listener captures this, so the destructor has to remove it; otherwise the log would go
    // on calling into a destroyed fixture. Messages are copied into strings to outlast the
    // callback.
    listener_ = Log::AddListener([this](const LogMessage& m) {
      if (m.type == LogType::Error) errors_.emplace_back(m.message);
    });
  }
  ~SpriteStylesTest() override { Log::RemoveListener(listener_); }

  static SpriteStyles Read(const std::string& text) {
    const Json json = Json::parse(text);
    return DataReader(json, "ui/Sprites.json").As<SpriteStyles>();
  }

  std::uint64_t listener_ = 0;
  std::vector<std::string> errors_;
};

TEST_F(SpriteStylesTest, ExactNamesComeFirstThenPatternsInFileOrder) {
  // The order of the entries is part of the test: "*Icon" stands before "Gold*", and the exact
  // "GoldIcon" comes after both patterns that also match it.
  const SpriteStyles table = Read(R"({
    "glyphs": {"coins": "f0d6", "star": "f005"},
    "styles": [
      {"sprite": "*Icon", "shape": "icon", "glyph": "star"},
      {"sprite": "Gold*", "shape": "badge"},
      {"sprite": "GoldIcon", "shape": "round", "glyph": "coins", "fill": "#FF000080", "edge": "#00FF00"},
      {"sprite": "World*Map", "shape": "panel"}
    ]})");
  EXPECT_TRUE(errors_.empty()) << errors_.front();
  struct Case {
    const char* sprite;
    bool found;
    SpriteStyle::Shape shape;
    char16_t glyph;
  };
  // A star may stand for nothing, so "WorldMap" and "Icon" match, but the text around it must fit
  // to both ends, which rules out "World3Mapx" and "Ico". "GoldPileIcon" fits two patterns and
  // takes the earlier. A glyph of 0 means the entry names none.
  const Case cases[] = {
      {"GoldIcon", true, SpriteStyle::Shape::Round, 0xf0d6},  // exact before "*Icon", written earlier
      {"LockIcon", true, SpriteStyle::Shape::Icon, 0xf005},
      {"GoldPileIcon", true, SpriteStyle::Shape::Icon, 0xf005},  // the first pattern that matches
      {"GoldPile", true, SpriteStyle::Shape::Badge, 0},
      {"World3Map", true, SpriteStyle::Shape::Panel, 0},
      {"WorldMap", true, SpriteStyle::Shape::Panel, 0},
      {"World3Mapx", false, {}, 0},
      {"Icon", true, SpriteStyle::Shape::Icon, 0xf005},
      {"Ico", false, {}, 0},
      {"PanelFrame", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const SpriteStyle* style = table.Find(c.sprite);
    ASSERT_EQ(style != nullptr, c.found);
    // A sprite that is rightly absent has nothing further to compare, and style would be null.
    if (!style) continue;
    EXPECT_EQ(style->shape, c.shape);
    EXPECT_EQ(style->glyph, c.glyph);
  }
  const SpriteStyle& gold = *table.Find("GoldIcon");
  // The last two digits, 80, are 128 in decimal, giving an alpha of 128 / 255. The edge colour has
  // six digits and so is fully opaque.
  EXPECT_EQ(gold.fill, Color(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(gold.edge, Color(0, 1, 0, 1));
  EXPECT_EQ(table.Find("LockIcon")->fill, Color::white) << "without a fill the image's colour shows as it is";
  EXPECT_FALSE(table.Find("LockIcon")->edge.has_value());
  EXPECT_EQ(table.Glyphs().size(), 2u);
}

TEST_F(SpriteStylesTest, ABadEntryIsLoggedWithFileAndFieldAndLeftOut) {
  struct Case {
    const char* entry;
    const char* error;  // what the logged message holds
  };
  // The tested entry is placed between "Good" and "After", hence the index 1 in each expected
  // message.
  const Case cases[] = {
      {R"({"sprite": "Bad", "shape": "hexagon"})", "ui/Sprites.json: styles[1].shape: unknown shape \"hexagon\""},
      {R"({"sprite": "Bad"})", "ui/Sprites.json: styles[1].shape"},
      {R"({"shape": "panel"})", "ui/Sprites.json: styles[1].sprite"},
      {R"({"sprite": "Bad", "shape": "panel", "fill": "red-ish"})", "ui/Sprites.json: styles[1].fill"},
      {R"({"sprite": "Bad", "shape": "icon", "glyph": "dragon"})", "ui/Sprites.json: styles[1].glyph: no glyph named \"dragon\""},
      {R"({"sprite": "Bad", "shape": "icon", "glyph": "broken"})", "ui/Sprites.json: styles[1].glyph: no glyph named \"broken\""},
      {R"({"sprite": "B*a*d", "shape": "panel"})", "ui/Sprites.json: styles[1].sprite: a pattern has one '*'"},
      {R"({"sprite": "*", "shape": "panel"})", "ui/Sprites.json: styles[1].sprite"},
      {R"({"sprite": "Good", "shape": "slot"})", "ui/Sprites.json: styles[1].sprite: \"Good\" has an entry already"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The listener has kept the errors of the previous case, which must not satisfy this one.
    errors_.clear();
    // The glyph "broken" has a value that is not a hex number. It is rejected on its own, so a
    // style that uses it gets the same message as one naming an unknown glyph.
    const SpriteStyles table = Read(std::string(R"({"glyphs": {"star": "f005", "broken": "xyz"}, "styles": [)") +
                                    R"({"sprite": "Good", "shape": "round"}, )" + c.entry +
                                    R"(, {"sprite": "After", "shape": "bar"}]})");
    bool named = false;
    // Looks through all messages, because the broken glyph adds one of its own to every read.
    for (const std::string& e : errors_) named = named || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << (errors_.empty() ? "nothing logged" : errors_.back());
    // This also covers the lone "*": had it been kept, it would match "Bad" like any other name.
    EXPECT_EQ(table.Find("Bad"), nullptr);
    ASSERT_NE(table.Find("Good"), nullptr) << "the entries around it are kept";
    // For the duplicate entry this shows that the first one wins: Round stays and the later slot
    // shape is dropped.
    EXPECT_EQ(table.Find("Good")->shape, SpriteStyle::Shape::Round);
    ASSERT_NE(table.Find("After"), nullptr);
    EXPECT_EQ(table.Find("After")->shape, SpriteStyle::Shape::Bar);
  }
  // The broken glyph itself is named once per read.
  EXPECT_NE(errors_.front().find("ui/Sprites.json: glyphs.broken"), std::string::npos) << errors_.front();
}

}  // namespace
