#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
}
namespace player {
class AnimationEventsController;
}
namespace ui {
class HeroInfoTooltip;
}

namespace heroes {

// The short "not enough points" bubble over a talent or scheme cell. A failed purchase shows it;
// its appearing animation ends with the event that hides it, and the cell's own tooltip, hidden for
// the purchase, comes back.
class NotEnoughTalentPointsTooltipControoler final : public engine::Component {
 public:
  static constexpr const char* kAnimatorAsset = "menu/NotEnoughPointsTooltipAnimator.json";

  void Awake() override;
  void OnDestroy() override;

  // Shows the bubble, from the start of its animation when it shows already.
  void Show();
  void set_mainTooltip(ui::HeroInfoTooltip* tooltip);
  bool shown() const;

 private:
  void OnAnimationEnd();

  engine::Ref<engine::Animator> animator_;
  engine::Ref<player::AnimationEventsController> animationEventsController_;
  engine::Ref<ui::HeroInfoTooltip> mainTooltip_;
  std::uint64_t animationEndId_ = 0;
};

}  // namespace heroes
