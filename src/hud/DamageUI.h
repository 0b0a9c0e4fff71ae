#pragma once
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/render/WorldLabel.h"

namespace hud {

// A pooled number or short tip standing at a point of the world for its lifetime; then it
// hides and its pool may take it again. Every showing counts in a count shared by all numbers,
// which caps how many the drawer shows at once.
class DamageUI final : public engine::WorldLabel {
 public:
  static constexpr float kLifetime = 0.5f;
  static constexpr float kCritLifetime = 1.0f;
  static constexpr float kRiseHeight = 100.0f;
  static constexpr float kRiseSeconds = 0.8f;
  static constexpr float kRiseScale = 1.5f;
  static constexpr float kGrowDelay = 0.2f;
  static constexpr float kGrowSeconds = 0.25f;

  // Numbers on screen now.
  static int shownCount();
  static void ResetShownCount();

  void SetWorldPoint(engine::Vector3 point);
  engine::Vector3 GetWorldPoint() const;
  // Keeps its storage: a short text reuses it.
  void SetValue(std::string_view text);
  void SetColor(engine::Color color) { color_ = color; }
  void SetLifetime(float seconds, bool isCrit);
  // Activates it and starts its lifetime.
  void Show();
  // Its text starts at its point at scale 1 and rises kRiseHeight pixels over kRiseSeconds, growing
  // to kRiseScale after a short pause; a showing without this keeps the text still at scale 1.
  void Rise();

  void Update() override;
  // A number put away early gives its count back all the same.
  void OnDisable() override;

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return 0.0f; }
  Content content() const override;

  const std::string& text() const { return text_; }
  bool isCrit() const { return isCrit_; }
  bool isShowing() const { return showing_; }
  float contentRise() const { return rise_; }
  float contentScale() const { return scale_; }

 private:
  void End();

  std::string text_;
  engine::Color color_ = engine::Color::white;
  float lifetime_ = kLifetime;
  float left_ = 0;
  // Seconds since Rise, below 0 while it does not rise.
  float risen_ = -1;
  float rise_ = 0;
  float scale_ = 1;
  bool isCrit_ = false;
  bool showing_ = false;
};

}  // namespace hud
