/*
 * Turns the JSON sprite table into a lookup from sprite name to style. FromData reads the glyph
 * names into a local map first, since the styles after them refer to glyphs by name; the finished
 * table holds plain code points. A style then goes into exact_ or, when its name has a star, into
 * patterns_, and Find asks them in that order. An error inside one glyph or style is caught in its
 * loop and costs that entry alone, while an error outside the loops ends the load, which Shipped
 * answers with an empty table.
 */
#include "engine/ui/SpriteStyles.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/DataAssets.h"
#include "engine/Log.h"
#include "engine/ui/LayoutNode.h"

namespace engine {
namespace {

constexpr std::string_view kFile = "ui/Sprites.json";

// Names are compared as written, so "Panel" with a capital fails. Fail throws, which is why
// nothing is returned after the loop.
SpriteStyle::Shape ReadShape(const DataReader& reader) {
  static constexpr std::array<std::pair<std::string_view, SpriteStyle::Shape>, 7> kNames{{
      {"panel", SpriteStyle::Shape::Panel},
      {"flat", SpriteStyle::Shape::Flat},
      {"bar", SpriteStyle::Shape::Bar},
      {"round", SpriteStyle::Shape::Round},
      {"slot", SpriteStyle::Shape::Slot},
      {"badge", SpriteStyle::Shape::Badge},
      {"icon", SpriteStyle::Shape::Icon},
  }};
  const std::string name = reader.As<std::string>();
  for (const auto& [n, shape] : kNames) {
    if (n == name) return shape;
  }
  reader.Fail("unknown shape \"" + name + "\" (panel, flat, bar, round, slot, badge or icon)");
}

// One entry of "styles" as written; its glyph is a name of "glyphs".
struct Entry {
  std::string sprite;
  SpriteStyle::Shape shape = SpriteStyle::Shape::Panel;
  Color fill = Color::white;
  std::optional<Color> edge;
  Color glyphColor = Color::white;
  std::string glyph;

  static constexpr auto Fields() {
    return FieldTable{Req("sprite", &Entry::sprite),
                      Req("shape", &Entry::shape, &ReadShape),
                      Opt("fill", &Entry::fill, &ReadColor),
                      Opt("edge", &Entry::edge, &ReadColor),
                      Opt("glyphColor", &Entry::glyphColor, &ReadColor),
                      Opt("glyph", &Entry::glyph)};
  }
  void AfterRead(const DataReader& reader) const {
    if (sprite.empty()) reader.Fail("sprite", "expected a sprite name or pattern");
    // The two searches agree when there is no star or exactly one; "A*B*" gives 1 and 3 and is
    // refused. FromData relies on this when it splits at the first star.
    if (sprite.find('*') != sprite.rfind('*')) reader.Fail("sprite", "a pattern has one '*'");
    // A pattern of everything would hide every sprite the table forgot.
    if (sprite == "*") reader.Fail("sprite", "a pattern names part of the sprite's name");
  }
};

// The whole string must be hex digits: "f0c0" gives 61632, while "0xf0c0" stops at the x and
// fails. Zero is refused because a style's glyph uses 0 for none, and "1f600" because it does not
// fit a char16_t.
char16_t ReadCodePoint(const DataReader& reader) {
  const std::string hex = reader.As<std::string>();
  unsigned value = 0;
  const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size() || value == 0 || value > 0xFFFF) {
    reader.Fail("expected a code point of the icon font in hex, such as \"f0c0\"");
  }
  return static_cast<char16_t>(value);
}

}  // namespace

SpriteStyles SpriteStyles::FromData(const DataReader& reader) {
  std::map<std::string, char16_t, std::less<>> glyphs;
  if (reader.Has("glyphs")) {
    const DataReader list = reader.Child("glyphs");
    // This check stands outside the try below, so "glyphs" of another JSON type fails the whole
    // table and not one glyph.
    if (!list.json().is_object()) list.Fail("expected an object of glyph names and code points");
    for (const auto& [name, value] : list.json().items()) {
      try {
        // The right side is evaluated before the map makes its element, so a code point that fails
        // to read leaves no zero entry under its name.
        glyphs[name] = ReadCodePoint(list.Child(name));
      } catch (const DataError& e) {
        Log::Error(std::string("ui: sprite glyph left out: ") + e.what());
      }
    }
  }
  SpriteStyles table;
  const DataReader styles = reader.Child("styles");
  for (std::size_t i = 0; i < styles.size(); ++i) {
    const DataReader item = styles.At(i);
    try {
      const Entry entry = item.As<Entry>();
      SpriteStyle style{entry.shape, entry.fill, entry.edge, entry.glyphColor, 0};
      if (!entry.glyph.empty()) {
        const auto glyph = glyphs.find(entry.glyph);
        // A glyph left out above is missing here too, so the styles that name it are logged and
        // left out as well.
        if (glyph == glyphs.end()) item.Fail("glyph", "no glyph named \"" + entry.glyph + "\" in glyphs");
        style.glyph = glyph->second;
      }
      // "World*Map" is stored as prefix "World" and suffix "Map"; "*Icon" has an empty prefix and
      // "Button*" an empty suffix. Appending keeps the file order that Find depends on.
      if (const std::size_t star = entry.sprite.find('*'); star != std::string::npos) {
        table.patterns_.push_back({entry.sprite.substr(0, star), entry.sprite.substr(star + 1), style});
      } else if (!table.exact_.emplace(entry.sprite, style).second) {
        item.Fail("sprite", "\"" + entry.sprite + "\" has an entry already");
      }
    } catch (const DataError& e) {
      Log::Error(std::string("ui: sprite style left out: ") + e.what());
    }
  }
  return table;
}

const SpriteStyles& SpriteStyles::Shipped() {
  // The catch sits inside the initialiser, so a failed load still completes it: the error is
  // logged once and later calls get the empty table without reading the file again.
  static const SpriteStyles shipped = [] {
    try {
      return DataAssets::Load<SpriteStyles>(kFile);
    } catch (const DataError& e) {
      Log::Error(std::string("ui: no sprite styles, every sprite draws as a plain box: ") + e.what());
      return SpriteStyles();
    }
  }();
  return shipped;
}

// The result points into this table and must not outlive it.
const SpriteStyle* SpriteStyles::Find(std::string_view sprite) const {
  if (const auto it = exact_.find(sprite); it != exact_.end()) return &it->second;
  for (const Pattern& p : patterns_) {
    // The length test keeps prefix and suffix from sharing characters: "GoldBar" starts with
    // "Gold" and ends with "dBar", but its 7 characters are fewer than the 8 that "Gold*dBar"
    // needs. The star may stand for nothing, so "Button*" matches "Button".
    if (sprite.size() >= p.prefix.size() + p.suffix.size() && sprite.starts_with(p.prefix) && sprite.ends_with(p.suffix)) {
      return &p.style;
    }
  }
  return nullptr;
}

// A code point used by several styles is listed once for each of them.
std::vector<char16_t> SpriteStyles::Glyphs() const {
  std::vector<char16_t> glyphs;
  for (const auto& [name, style] : exact_) {
    if (style.glyph) glyphs.push_back(style.glyph);
  }
  for (const Pattern& p : patterns_) {
    if (p.style.glyph) glyphs.push_back(p.style.glyph);
  }
  return glyphs;
}

}  // namespace engine
