#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

// A floating reward figure ("+25"): once played it fades in while growing, floats up, fades out and
// destroys its object.
class ResourceRewardText final : public engine::Component {
 public:
  static constexpr float kDuration = 1.2f;
  static constexpr float kRise = 60.0f;

  void Awake() override;
  void Update() override;

  void SetText(std::string text);
  void PlayAnimation();
  const std::string& text() const;

 private:
  engine::Ref<engine::Text> text_;
  engine::Ref<engine::CanvasGroup> group_;
  float elapsed_ = 0;
  float startY_ = 0;
  bool playing_ = false;
};

}  // namespace ui
