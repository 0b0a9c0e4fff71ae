#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "src/core/events/Subscriptions.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class WidgetTable;
}  // namespace engine

namespace ui {
class SButton;
class WindowUIAnimation;
}  // namespace ui

namespace events {

struct GameEventChallengeData;
class GameEventRewardPackSlot;

// A points event's rules and its rank rewards, best rank on top; the rewards list folds and
// unfolds under its button. Opened from the pass window's rules button and an event entry's info.
class GameEventsRulesPanel final : public engine::Component {
 public:
  static constexpr float kRowSpacing = 14.0f;
  static constexpr float kFoldSeconds = 0.2f;

  static void BindWidgets(engine::WidgetTable& t);
  // The description term of an event kind.
  static const char* DescriptionTerm(const GameEventChallengeData& event);

  void Awake() override;
  void OnDestroy() override;

  void SetSlotsAndShow(const std::shared_ptr<GameEventChallengeData>& event);
  void Show();
  void Hide();

  bool isShown() const;
  bool isUnfolded() const;
  float contentSize() const { return contentSize_; }
  // The rows, best rank first.
  std::vector<GameEventRewardPackSlot*> rows() const;
  engine::RectTransform& rewardsContent() const { return *rewardsContent_; }
  const engine::Text& descriptionText() const { return *descriptionText_; }

 private:
  void OnRewardsButtonClick();
  void Unfold(float height);

  std::string packSlotTemplate_ = "GameEventRewardPackSlot";
  engine::Ref<engine::GameObject> content_;
  engine::Ref<ui::WindowUIAnimation> windowAnimation_;
  engine::Ref<engine::RectTransform> rewardsContent_;
  engine::Ref<engine::Text> descriptionText_;
  engine::Ref<ui::SButton> rewardsButton_;
  engine::Ref<engine::GameObject> arrowUp_;
  engine::Ref<engine::GameObject> arrowDown_;
  // In the order made: the last pack first.
  std::vector<engine::Ref<GameEventRewardPackSlot>> slots_;
  float contentSize_ = 0.0f;
  core::Subscriptions subs_;
};

}  // namespace events
