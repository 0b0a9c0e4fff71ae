#pragma once
#include <array>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
namespace core {
struct ProgressReward;
}

namespace backend {

struct OpenLevelPanelEventArgs;

// Shown over the end-of-run panel when an account level is reached: grants the level's gold (to
// the level gold) and crystals (to the earned crystals), then stages its banner, star and reward.
// Closing publishes CloseLevelPanelEvent once it has faded out.
class AccountLevelUpPanel final : public engine::Component {
 public:
  engine::CanvasGroup* canvasGroup() const { return canvasGroup_.get(); }
  engine::Text* levelText() const { return levelText_.get(); }
  engine::Text* goldText() const { return goldText_.get(); }
  engine::Text* crystalsText() const { return crystalsText_.get(); }
  engine::Button* closeButton() const { return closeButton_.get(); }
  engine::RectTransform* contentRectTransform() const { return contentRectTransform_.get(); }

  void Awake() override;

 private:
  // One part of the staged appearance.
  struct Stage {
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::CanvasGroup> group;
  };

  Stage MakeStage(const char* name, engine::Transform& parent);
  void OnOpenLevelPanel(OpenLevelPanelEventArgs* const& args);
  void Grant(const core::ProgressReward& reward);
  void Show();
  engine::Routine StagedAppearance();
  void Close();
  engine::Routine Closing();

  float appearTime_ = 0.15f;  // seconds
  float hideTime_ = 0.15f;    // seconds
  engine::Ref<engine::CanvasGroup> canvasGroup_;
  engine::Ref<engine::Text> levelText_;
  engine::Ref<engine::Text> goldText_;
  engine::Ref<engine::Text> crystalsText_;
  engine::Ref<engine::Button> closeButton_;
  engine::Ref<engine::RectTransform> contentRectTransform_;
  std::array<Stage, 4> stages_;  // banner, star, reward title, reward
  engine::Ref<engine::CanvasGroup> hintGroup_;
  core::Subscriptions subs_;
};

}  // namespace backend
