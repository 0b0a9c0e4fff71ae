#include "src/perks/PerkPanelAnimation.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/perks/LevelupPanelController.h"

namespace perks {

void PerkPanelAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("LevelUpBanner", &PerkPanelAnimation::levelUpRT_);
  t.Widget("LevelUpBanner", &PerkPanelAnimation::levelUpCnvsGrp_);
  t.Widget("ChoosePerk", &PerkPanelAnimation::choosePerkRT_);
  t.Widget("ChoosePerk", &PerkPanelAnimation::choosePerkCnvsGrp_);
  t.Widget("PerkPanel", &PerkPanelAnimation::perkPanelCnvsGrp_);
  t.Widget("PerkPanel/Buttons", &PerkPanelAnimation::levelupPanelController_);
}

void PerkPanelAnimation::Awake() {
  if (engine::RectTransform* rect = levelUpRT_.get()) levelUpStart_ = rect->anchoredPosition().y;
  if (engine::RectTransform* rect = choosePerkRT_.get()) choosePerkStart_ = rect->anchoredPosition().y;
  ResetAnimation();
}

void PerkPanelAnimation::StartLevelUpAnimation(std::function<void()> onEnd) {
  if (engine::CanvasGroup* group = levelUpCnvsGrp_.get()) group->set_alpha(1);
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(1);
  if (engine::RectTransform* rect = levelUpRT_.get()) {
    levelUpSlide_ = engine::UiTweens::AnchorPosY(*rect, levelUpStart_ + levelUpEndPos_, kSlideSeconds);
  }
  if (engine::RectTransform* rect = choosePerkRT_.get()) {
    choosePerkSlide_ = engine::UiTweens::AnchorPosY(*rect, choosePerkStart_ + choosePerkEndPos_, kSlideSeconds);
  }
  if (sequence_) sequence_->Kill();
  sequence_ = engine::Tweens::NewSequence();
  sequence_->AppendInterval(kOfferDelay).AppendCallback(std::move(onEnd));
  sequence_->SetLink(gameObject());
}

void PerkPanelAnimation::ShowPerkPanel() {
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(true);
}

void PerkPanelAnimation::OnCompleteLevelUpAnimation() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateButtons();
  ShowPerkPanel();
}

void PerkPanelAnimation::OnCompleteSavedPerksAnimation() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->ShowSavedLvlUpPerks();
  ShowPerkPanel();
}

void PerkPanelAnimation::StartAngelAnimation() {
  StartLevelUpAnimation([this] { ShowAngelsPerks(); });
}

void PerkPanelAnimation::StartGirlAnimation() {
  StartLevelUpAnimation([this] { ShowGirlsPerks(); });
}

void PerkPanelAnimation::ShowAngelsPerks() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateBlessingButtons();
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(1);
  ShowPerkPanel();
}

void PerkPanelAnimation::ShowGirlsPerks() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateButtons();
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(1);
  ShowPerkPanel();
}

void PerkPanelAnimation::ShowAngelTitle() {
  if (engine::CanvasGroup* group = levelUpCnvsGrp_.get()) group->set_alpha(1);
}

void PerkPanelAnimation::HidePerks() {
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(false);
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(0);
}

void PerkPanelAnimation::ResetAnimation() {
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  for (std::shared_ptr<engine::Tween>* slide : {&levelUpSlide_, &choosePerkSlide_}) {
    if (*slide) (*slide)->Kill();
    slide->reset();
  }
  if (engine::RectTransform* rect = levelUpRT_.get()) rect->set_anchoredPosition({rect->anchoredPosition().x, levelUpStart_});
  if (engine::RectTransform* rect = choosePerkRT_.get()) {
    rect->set_anchoredPosition({rect->anchoredPosition().x, choosePerkStart_});
  }
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(false);
  if (engine::CanvasGroup* group = levelUpCnvsGrp_.get()) group->set_alpha(0);
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(0);
}

}  // namespace perks
