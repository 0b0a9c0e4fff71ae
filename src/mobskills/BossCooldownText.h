#pragma once
#include <string>

#include "engine/render/WorldLabel.h"

namespace mobskills {

// The arena's cooldown text over its summon point, as "{0:00}:{1:00}"; empty draws nothing.
class BossCooldownText final : public engine::WorldLabel {
 public:
  void SetSeconds(int seconds);
  void Clear() { text_.clear(); }
  const std::string& text() const { return text_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  static constexpr float kHeight = 3.0f;
  std::string text_;
};

}  // namespace mobskills
