#pragma once
#include <string>

#include "engine/render/WorldLabel.h"

namespace player {

// The pooled "level up" text over a hero: each time it is shown it rises and fades out over
// kLifetime seconds, then draws nothing until its pool takes it back.
class LevelUpStatusText final : public engine::WorldLabel {
 public:
  static constexpr float kLifetime = 1.0f;
  static constexpr float kRise = 1.5f;

  void OnEnable() override;
  void Update() override;

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override;
  Content content() const override;

  const std::string& text() const { return text_; }

 private:
  std::string text_;
  float shown_ = 0;
};

}  // namespace player
