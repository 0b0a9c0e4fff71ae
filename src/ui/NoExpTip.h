#pragma once
#include <string>

#include "engine/render/WorldLabel.h"

namespace ui {

// A short world-space text over a killed mob; it shows 1 s and is gone after 2 s.
class NoExpTip final : public engine::WorldLabel {
 public:
  static constexpr float kShownSeconds = 1.0f;
  static constexpr float kLifeSeconds = 2.0f;

  void Show(std::string text);
  const std::string& text() const { return text_; }
  bool isShown() const { return shown_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return 0.0f; }
  Content content() const override;

 private:
  engine::Routine Hide();

  std::string text_;
  bool shown_ = false;
};

}  // namespace ui
