#pragma once
#include "engine/render/WorldLabel.h"

namespace hud {

// The boss icon over a summon point: grey while idle, coloured while the ring fills.
class BossIcon final : public engine::WorldLabel {
 public:
  void SetColoured(bool coloured) { coloured_ = coloured; }
  bool coloured() const { return coloured_; }
  void SetProgress(float value) { progress_ = value; }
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
