#include "src/hud/BossIcon.h"

namespace hud {

engine::WorldLabel::Content BossIcon::content() const {
  Content c;
  c.fill = progress_;
  c.barColor = coloured_ ? engine::Color{1.0f, 0.55f, 0.1f} : engine::Color{0.5f, 0.5f, 0.5f};
  c.barWidth = 1.5f;
  return c;
}

}  // namespace hud
