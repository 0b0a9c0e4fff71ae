/*
 * Turns the colour flag and the progress into the bar its world label draws.
 */
#include "src/hud/BossIcon.h"

namespace hud {

void BossIcon::SetColorSprite() { coloured_ = true; }

void BossIcon::SetGreySprite() { coloured_ = false; }

// The ring shows only while coloured.
engine::WorldLabel::Content BossIcon::content() const {
  Content c;
  // Progress survives while grey: 0.4 draws as 0, then as 0.4 once coloured.
  c.fill = coloured_ ? progress_ : 0.0f;
  c.barColor = coloured_ ? engine::Color{1.0f, 0.55f, 0.1f} : engine::Color{0.5f, 0.5f, 0.5f};
  c.barWidth = 1.5f;
  return c;
}

}  // namespace hud
