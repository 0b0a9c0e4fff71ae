#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/render/WorldLabel.h"

namespace player {

// A pooled status text over a hero (a level-up, a mana restore): each time it is shown it rises
// and fades out over kLifetime seconds, then draws nothing until its pool takes it back.
class StatusText final : public engine::WorldLabel {
 public:
  static constexpr float kLifetime = 1.0f;
  static constexpr float kRise = 1.5f;

  // Authored: the term it shows, translated on every showing, and its colour.
  void SetTerm(std::string term, engine::Color color);

  void OnEnable() override;
  void Update() override;

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override;
  Content content() const override;

  const std::string& text() const { return text_; }
  engine::Color color() const { return color_; }

 private:
  std::string term_;
  engine::Color color_ = engine::Color::white;
  std::string text_;
  float shown_ = 0;
};

}  // namespace player
