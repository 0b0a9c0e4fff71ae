/*
 * Plays a bubble's animation once and lets its end event close the bubble. Awake prepares the
 * animator and subscribes to the relay, Show activates the object and restarts the animation, and
 * OnAnimationEnd gives the place back to the main tooltip.
 */
#include "src/heroes/talents/NotEnoughTalentPointsTooltipControoler.h"

#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "src/player/hero/AnimationEventsController.h"
#include "src/ui/gamepad/HeroInfoTooltip.h"

namespace heroes {

namespace {
// The shared_ptr does not own the asset: its deleter does nothing, so dropping the last copy
// leaves the loaded controller alone. The asset must therefore outlive the animators that use it.
std::shared_ptr<const engine::AnimatorController> TooltipAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>(NotEnoughTalentPointsTooltipControoler::kAnimatorAsset);
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}
}  // namespace

// The bubble's object wakes the first time a purchase fails: its animator and the relay of the
// animation's events come with it.
void NotEnoughTalentPointsTooltipControoler::Awake() {
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) animator_ = &gameObject().AddComponent<engine::Animator>();
  animator_->set_runtimeAnimatorController(TooltipAnimator());
  animationEventsController_ = GetComponent<player::AnimationEventsController>();
  if (!animationEventsController_) animationEventsController_ = &gameObject().AddComponent<player::AnimationEventsController>();
  animationEndId_ = animationEventsController_->onAnimationEnd().Subscribe([this] { OnAnimationEnd(); });
}

// The subscribed callback holds a bare this, so it has to go before the bubble does. The relay may
// be gone first, hence the null check.
void NotEnoughTalentPointsTooltipControoler::OnDestroy() {
  if (player::AnimationEventsController* relay = animationEventsController_.get()) {
    relay->onAnimationEnd().Unsubscribe(animationEndId_);
  }
}

// Activation comes first, since on the first show it is what wakes the object and so fills
// animator_; Rebind then starts the animation over.
void NotEnoughTalentPointsTooltipControoler::Show() {
  gameObject().SetActive(true);
  if (animator_) animator_->Rebind();
}

void NotEnoughTalentPointsTooltipControoler::set_mainTooltip(ui::HeroInfoTooltip* tooltip) { mainTooltip_ = tooltip; }

bool NotEnoughTalentPointsTooltipControoler::shown() const { return gameObject().activeSelf(); }

void NotEnoughTalentPointsTooltipControoler::OnAnimationEnd() {
  if (ui::HeroInfoTooltip* tooltip = mainTooltip_.get()) tooltip->ShowTooltip();
  gameObject().SetActive(false);
}

}  // namespace heroes
