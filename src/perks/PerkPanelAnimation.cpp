/*
 * Moves and shows the banners, then opens the perk offer from a delayed callback. A level-up
 * passes its own callback to StartLevelUpAnimation, while the angel and girl windows share one
 * title animation and a pop-in. sequence_ holds the pending offer and popIn_ the panel's scaling,
 * so starting either again replaces its predecessor. ResetAnimation stops everything and returns
 * to the hidden state that Awake sets up.
 */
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
  // Banner names are bound twice because the RectTransform is used for sliding and the CanvasGroup
  // for visibility.
  t.Widget("LevelUpBanner", &PerkPanelAnimation::levelUpRT_);
  t.Widget("LevelUpBanner", &PerkPanelAnimation::levelUpCnvsGrp_);
  t.Widget("ChoosePerk", &PerkPanelAnimation::choosePerkRT_);
  t.Widget("ChoosePerk", &PerkPanelAnimation::choosePerkCnvsGrp_);
  t.Widget("AngelBanner", &PerkPanelAnimation::angelBannerRT_);
  t.Widget("AngelBanner", &PerkPanelAnimation::angelBannerCnvsGrp_);
  t.Widget("ChooseBlessingText", &PerkPanelAnimation::chooseBlessingTextCnvsGrp_);
  t.Widget("PerkPanel", &PerkPanelAnimation::perkPanelRT_);
  t.Widget("PerkPanel", &PerkPanelAnimation::perkPanelCnvsGrp_);
  t.Widget("PerkPanel/Buttons", &PerkPanelAnimation::levelupPanelController_);
}

void PerkPanelAnimation::Awake() {
  // The heights must be read before ResetAnimation, which writes them back; in the other order
  // every banner would jump to height 0.
  if (engine::RectTransform* rect = levelUpRT_.get()) levelUpStart_ = rect->anchoredPosition().y;
  if (engine::RectTransform* rect = choosePerkRT_.get()) choosePerkStart_ = rect->anchoredPosition().y;
  if (engine::RectTransform* rect = angelBannerRT_.get()) angelBannerStart_ = rect->anchoredPosition().y;
  ResetAnimation();
}

void PerkPanelAnimation::StartLevelUpAnimation(std::function<void()> onEnd) {
  if (engine::CanvasGroup* group = levelUpCnvsGrp_.get()) group->set_alpha(1);
  if (engine::CanvasGroup* group = choosePerkCnvsGrp_.get()) group->set_alpha(1);
  if (engine::RectTransform* rect = levelUpRT_.get()) {
    // The target is counted from the recorded start, not the current height, so repeated runs do
    // not creep upwards: a banner authored at 100 ends at 120 each time.
    levelUpSlide_ = engine::UiTweens::AnchorPosY(*rect, levelUpStart_ + levelUpEndPos_, kSlideSeconds);
  }
  if (engine::RectTransform* rect = choosePerkRT_.get()) {
    choosePerkSlide_ = engine::UiTweens::AnchorPosY(*rect, choosePerkStart_ + choosePerkEndPos_, kSlideSeconds);
  }
  // Stops an offer still waiting from an earlier start, so that only the newest onEnd runs.
  if (sequence_) sequence_->Kill();
  sequence_ = engine::Tweens::NewSequence();
  sequence_->AppendInterval(kOfferDelay).AppendCallback(std::move(onEnd));
  sequence_->SetLink(gameObject());
}

// Marks the panel as shown through SetShown, not just by alpha; the pop-in leaves this step to its
// end so that the panel takes no input while scaling.
void PerkPanelAnimation::ShowPerkPanel() {
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(true);
}

void PerkPanelAnimation::OnCompleteLevelUpAnimation() {
  // The buttons are filled before the panel appears, so the previous offer is not seen first.
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateButtons();
  ShowPerkPanel();
}

void PerkPanelAnimation::OnCompleteSavedPerksAnimation() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->ShowSavedLvlUpPerks();
  ShowPerkPanel();
}

void PerkPanelAnimation::StartAngelAnimation() {
  // The angel and girl windows differ only in this callback: blessing buttons here, ordinary perk
  // buttons for the girl.
  StartTitleAnimation([this] { ShowAngelsPerks(); });
}

void PerkPanelAnimation::StartGirlAnimation() {
  StartTitleAnimation([this] { ShowGirlsPerks(); });
}

void PerkPanelAnimation::StartTitleAnimation(std::function<void()> onEnd) {
  ShowAngelTitle();
  // Shares sequence_ with the level-up animation, so a title started during a level-up's delay
  // cancels that level-up's offer, and the reverse.
  if (sequence_) sequence_->Kill();
  sequence_ = engine::Tweens::NewSequence();
  sequence_->AppendInterval(kBlessingOfferDelay).AppendCallback(std::move(onEnd));
  sequence_->SetLink(gameObject());
}

void PerkPanelAnimation::ShowAngelsPerks() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateBlessingButtons();
  PopInPerkPanel();
}

void PerkPanelAnimation::ShowGirlsPerks() {
  if (LevelupPanelController* controller = levelupPanelController_.get()) controller->GenerateButtons();
  PopInPerkPanel();
}

// Makes the caption and panel visible at once, then scales the panel from 0.2 to 1.0 in 0.2 s and
// back to 0.67 in 0.1 s. The panel is therefore marked as shown about 0.3 s after the call.
void PerkPanelAnimation::PopInPerkPanel() {
  if (engine::CanvasGroup* group = chooseBlessingTextCnvsGrp_.get()) group->set_alpha(1);
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->set_alpha(1);
  if (popIn_) popIn_->Kill();
  popIn_ = engine::Tweens::NewSequence();
  if (engine::RectTransform* rect = perkPanelRT_.get()) {
    rect->set_localScale(engine::Vector3(kPopInScale));
    popIn_->Append(engine::Tweens::Scale(*rect, 1.0f, kPopOvershootSeconds));
    popIn_->Append(engine::Tweens::Scale(*rect, kSettleScale, kSettleSeconds));
  }
  // Appended outside the rect check: without a RectTransform the sequence holds only this
  // callback, and the panel still opens.
  popIn_->AppendCallback([this] { ShowPerkPanel(); });
  popIn_->SetLink(gameObject());
}

void PerkPanelAnimation::ShowAngelTitle() {
  if (engine::CanvasGroup* group = angelBannerCnvsGrp_.get()) group->set_alpha(1);
  if (engine::RectTransform* rect = angelBannerRT_.get()) {
    // A second call replaces the running slide, so two tweens never pull the banner at the same
    // time.
    if (angelBannerSlide_) angelBannerSlide_->Kill();
    angelBannerSlide_ = engine::UiTweens::AnchorPosY(*rect, angelBannerStart_ + angelBannerEndPos_, kSlideSeconds);
  }
}

void PerkPanelAnimation::HidePerks() {
  // A pop-in still under way must not show the hidden panel again when it settles.
  if (popIn_) popIn_->Kill();
  popIn_.reset();
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(false);
  if (engine::CanvasGroup* group = chooseBlessingTextCnvsGrp_.get()) group->set_alpha(0);
}

void PerkPanelAnimation::ResetAnimation() {
  // Animations are stopped before anything is restored; otherwise a running slide could move a
  // banner again, or a late callback could reopen the panel.
  for (std::shared_ptr<engine::Sequence>* sequence : {&sequence_, &popIn_}) {
    if (*sequence) (*sequence)->Kill();
    sequence->reset();
  }
  for (std::shared_ptr<engine::Tween>* slide : {&levelUpSlide_, &choosePerkSlide_, &angelBannerSlide_}) {
    if (*slide) (*slide)->Kill();
    slide->reset();
  }
  // Only the height is restored; x keeps its current value because the slides change y alone.
  if (engine::RectTransform* rect = levelUpRT_.get()) rect->set_anchoredPosition({rect->anchoredPosition().x, levelUpStart_});
  if (engine::RectTransform* rect = choosePerkRT_.get()) {
    rect->set_anchoredPosition({rect->anchoredPosition().x, choosePerkStart_});
  }
  if (engine::RectTransform* rect = angelBannerRT_.get()) {
    rect->set_anchoredPosition({rect->anchoredPosition().x, angelBannerStart_});
  }
  if (engine::CanvasGroup* group = perkPanelCnvsGrp_.get()) group->SetShown(false);
  for (const engine::Ref<engine::CanvasGroup>* group :
       {&levelUpCnvsGrp_, &choosePerkCnvsGrp_, &angelBannerCnvsGrp_, &chooseBlessingTextCnvsGrp_}) {
    if (engine::CanvasGroup* shown = group->get()) shown->set_alpha(0);
  }
}

}  // namespace perks
