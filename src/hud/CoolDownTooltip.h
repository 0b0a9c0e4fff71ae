#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/render/WorldLabel.h"

namespace hud {

// The pooled world tooltip of a refused skill: a short text in its colour beside the skill's icon,
// standing at a point of the world.
class CoolDownTooltip final : public engine::WorldLabel {
 public:
  void Set(std::string text, engine::Color color, std::string icon);

  const std::string& text() const { return text_; }
  engine::Color color() const { return color_; }
  const std::string& icon() const { return icon_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return 0.0f; }
  Content content() const override;

 private:
  std::string text_;
  engine::Color color_ = engine::Color::white;
  std::string icon_;
};

}  // namespace hud
