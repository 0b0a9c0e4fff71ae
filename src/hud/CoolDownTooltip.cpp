/*
 * Keeps the text, colour and icon given to Set and passes the first two on as the label's content.
 */
#include "src/hud/CoolDownTooltip.h"

namespace hud {

void CoolDownTooltip::Set(std::string text, engine::Color color, std::string icon) {
  text_ = std::move(text);
  color_ = color;
  icon_ = std::move(icon);
}

engine::WorldLabel::Content CoolDownTooltip::content() const {
  Content c;
  c.level = text_;
  c.levelColor = color_;
  return c;
}

}  // namespace hud
