#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

class DataReader;

// How a sprite stand-in is drawn: its shape, the colours over the image's own and an icon glyph.
struct SpriteStyle {
  enum class Shape {
    Panel,  // a rounded box
    Flat,   // a plain rectangle (veils, backgrounds)
    Bar,    // a pill as tall as its box
    Round,  // a circle in its box
    Slot,   // a rounded box with an inner bevel
    Badge,  // a small pill with its glyph
    Icon,   // the glyph alone
  };
  Shape shape = Shape::Panel;
  Color fill = Color::white;  // multiplies the image's colour, so a layout's colour still shows
  std::optional<Color> edge;  // the outline; none without one
  Color glyphColor = Color::white;  // an icon-shaped sprite multiplies it by the image's colour
  char16_t glyph = 0;  // a code point of the icon font; 0 for none
};

// The sprite styles of data/ui/Sprites.json:
//   {"glyphs": {"coins": "f0c0", ...},
//    "styles": [{"sprite": "Gold*", "shape": "badge", "fill": "#..", "edge": "#..", "glyph": "coins",
//                "glyphColor": "#.."}, ...]}
// glyphs names Font Awesome 4.7 code points (hex). A style's "sprite" is a name or a pattern with one
// '*' standing for any run of characters ("*Icon", "Button*", "World*Map"); a sprite takes its exact
// entry, else the first pattern that matches in file order. A bad glyph or style is logged, naming
// the file and field, and left out: its sprites draw as plain rounded boxes.
class SpriteStyles {
 public:
  static SpriteStyles FromData(const DataReader& reader);
  // The shipped table, read once; empty (logged) when the file does not read.
  static const SpriteStyles& Shipped();

  // Null when no entry covers the sprite.
  const SpriteStyle* Find(std::string_view sprite) const;
  // The code points the styles draw, for the font atlas.
  std::vector<char16_t> Glyphs() const;

 private:
  struct Pattern {
    std::string prefix;
    std::string suffix;
    SpriteStyle style;
  };
  std::map<std::string, SpriteStyle, std::less<>> exact_;
  std::vector<Pattern> patterns_;
};

}  // namespace engine
