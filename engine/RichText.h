#pragma once
#include <string>
#include <string_view>

namespace engine {

struct Color;

// The rich-text tags the game's texts carry.
struct RichText {
  static std::string Colored(std::string_view text, const Color& color);      // <color=#RRGGBB>
  static std::string Colored(std::string_view text, std::string_view color);  // as written
  static std::string Sized(std::string_view text, int size);
  static std::string Bold(std::string_view text);
  static std::string Italic(std::string_view text);
  // Text drawn as written inside a rich text (a player's name): wrapped in noparse tags.
  static std::string Escape(std::string_view text);

  // Removes the tags color, size, b, i, u, s, sprite, material and quad (opening with or without a
  // value or attributes, closing, self-closing), names in lower case as written; any other "<...>"
  // stays.
  static std::string Strip(std::string_view text);
};

}  // namespace engine
