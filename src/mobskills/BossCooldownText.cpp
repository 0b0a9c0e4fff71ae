/*
 * Turns a count of seconds into minutes and seconds for a world label that goes fully transparent
 * while it has no text.
 */
#include "src/mobskills/BossCooldownText.h"

#include "engine/Format.h"

namespace mobskills {

// 125 seconds gives 2 and 5, shown as 02:05; there is no hours part, so 3600 gives 60:00.
void BossCooldownText::SetSeconds(int seconds) { text_ = engine::Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

engine::WorldLabel::Content BossCooldownText::content() const {
  Content c;
  c.name = text_;
  c.alpha = text_.empty() ? 0.0f : 1.0f;
  return c;
}

}  // namespace mobskills
