/*
 * Collects one animator per mode button in Awake and fires them all whenever the panel is shown.
 * Buttons added under the entries after Awake get no animator and do not take part.
 */
#include "src/ui/modes/ChoseGameModeController.h"

#include <memory>

#include "engine/DataAssets.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

namespace {
std::shared_ptr<const engine::AnimatorController> ModeButtonAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>(ChoseGameModeController::kAnimatorAsset);
  // The loaded controller is held by reference and not owned here, so the deleter does nothing;
  // the default one would delete an object this pointer never allocated.
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}
}  // namespace

void ChoseGameModeController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ChoseGameModeController::canvasGroup_);
  t.Widget("Modes/MainModes/Entries", &ChoseGameModeController::buttons_);
}

void ChoseGameModeController::Awake() {
  for (int i = 0; i < buttons_->childCount(); ++i) {
    engine::GameObject& button = buttons_->GetChild(i).gameObject();
    engine::Animator* animator = button.GetComponent<engine::Animator>();
    // A button that brings its own animator keeps it, and only its controller is replaced.
    if (!animator) animator = &button.AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(ModeButtonAnimator());
    buttonsAnimators_.emplace_back(animator);
  }
}

void ChoseGameModeController::Show() {
  canvasGroup_->SetShown(true);
  for (const auto& animator : buttonsAnimators_) {
    // The reference is empty once a button's animator is gone, and that button is skipped.
    if (engine::Animator* shown = animator.get()) shown->SetTrigger(kAppearTrigger);
  }
}

void ChoseGameModeController::Hide() { canvasGroup_->SetShown(false); }

}  // namespace ui
