#include "src/hud/BuffSlot.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"

namespace hud {

namespace {
constexpr engine::Vector2 kIconSize{28, 28};
constexpr engine::Color kProgressShade{0, 0, 0, 0.45f};
}  // namespace

void BuffSlot::Build(const std::string& sprite) {
  engine::UiBuilder slot(gameObject());
  slot.Size(kIconSize).Image(sprite, engine::Color::white);
  icon_ = slot.object().GetComponent<engine::Image>();
  engine::UiBuilder fill = slot.Child("progress");
  fill.Anchor(engine::UiBuilder::kStretch).Image("BuffProgress", kProgressShade).Fill(0);
  progress_ = fill.object().GetComponent<engine::Image>();
}

void BuffSlot::SetProgress(float fill) {
  if (engine::Image* image = progress_.get()) image->set_fillAmount(fill);
}

float BuffSlot::progressFill() const {
  const engine::Image* image = progress_.get();
  return image ? image->fillAmount() : 0;
}

const std::string& BuffSlot::sprite() const {
  static const std::string kNone;
  const engine::Image* image = icon_.get();
  return image ? image->sprite() : kNone;
}

}  // namespace hud
