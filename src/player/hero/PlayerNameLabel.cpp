/*
 * Supplies the label's text and makes it fully transparent while no name is set.
 */
#include "src/player/hero/PlayerNameLabel.h"

namespace player {

engine::WorldLabel::Content PlayerNameLabel::content() const {
  Content c;
  c.name = text_;
  c.alpha = text_.empty() ? 0.0f : 1.0f;
  return c;
}

}  // namespace player
