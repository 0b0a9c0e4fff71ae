#pragma once
#include "engine/render/WorldLabel.h"

namespace hud {

// The boss icon over a summon point: grey while idle, coloured with its ring while it fills.
class BossIcon final : public engine::WorldLabel {
 public:
  void SetColorSprite();
  void SetGreySprite();
  // Fill 0..1 of the ring.
  void UpdateProgress(float value) { progress_ = value; }
  void ResetProgress() { progress_ = 0; }
  bool coloured() const { return coloured_; }
  float progress() const { return progress_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  static constexpr float kHeight = 2.0f;
  bool coloured_ = false;
  float progress_ = 0;
};

}  // namespace hud
