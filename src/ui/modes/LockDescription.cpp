/*
 * Translates a term, then swaps its short opening and closing marks for rich-text colour tags.
 */
#include "src/ui/modes/LockDescription.h"

#include "engine/loc/Localization.h"

namespace ui {

std::string LockDescription(const char* term) {
  std::string text = engine::Localization::Translate(term);
  engine::Localization::ReplaceAll(text, "<>", "<color=#FCF907FF>");
  engine::Localization::ReplaceAll(text, "</>", "</color>");
  return text;
}

}  // namespace ui
