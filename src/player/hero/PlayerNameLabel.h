#pragma once
#include <string>

#include "engine/render/WorldLabel.h"

namespace player {

// The name over a hero. Players choose their names, so it is drawn as typed; empty draws nothing.
class PlayerNameLabel final : public engine::WorldLabel {
 public:
  // Above the model's head, under the hero's bar.
  static constexpr float kHeight = 3.0f;

  void set_text(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  std::string text_;
};

}  // namespace player
