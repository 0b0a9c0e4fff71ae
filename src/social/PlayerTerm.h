#pragma once
#include <string>
#include <string_view>

namespace social {

// A translated text that names another player at its "[Player]" mark, coloured; the name is
// drawn as written whatever rich text it holds.
struct PlayerTerm {
  static std::string Translate(std::string_view term, const std::string& playerName, std::string_view color);
};

}  // namespace social
