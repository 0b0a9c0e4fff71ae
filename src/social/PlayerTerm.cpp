/*
 * Translates a term and replaces the first player mark with the coloured name; a translation
 * without the mark is returned unchanged.
 */
#include "src/social/PlayerTerm.h"

#include "engine/RichText.h"
#include "engine/loc/Localization.h"

namespace social {

std::string PlayerTerm::Translate(std::string_view term, const std::string& playerName, std::string_view color) {
  static constexpr std::string_view kMark = "[Player]";
  std::string text = engine::Localization::Translate(term);
  const std::size_t at = text.find(kMark);
  // The name is escaped before it is coloured, so that the added colour markup itself isn't
  // escaped.
  if (at != std::string::npos) text.replace(at, kMark.size(), engine::RichText::Colored(engine::RichText::Escape(playerName), color));
  return text;
}

}  // namespace social
