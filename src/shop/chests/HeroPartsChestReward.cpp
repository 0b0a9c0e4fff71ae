#include "src/shop/chests/HeroPartsChestReward.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/HeroPartsEvents.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

constexpr float kHeroCardRise = 260.0f;

void HeroPartsChestReward::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroPartsChestReward::group_);
  t.Widget("interrupt", &HeroPartsChestReward::interruptButton_);
  t.Click("interrupt", &HeroPartsChestReward::Interrupt);
  t.Widget("slot", &HeroPartsChestReward::slot_);
  t.Widget("slot", &HeroPartsChestReward::heroBg_);
  t.Widget("slot/icon", &HeroPartsChestReward::heroIcon_);
  t.Widget("slot/icon", &HeroPartsChestReward::iconGroup_);
  t.Widget("title", &HeroPartsChestReward::title_);
  t.Widget("title", &HeroPartsChestReward::titleGroup_);
  t.Widget("slot/icon/count", &HeroPartsChestReward::pointsCount_);
}

void HeroPartsChestReward::Awake() {
  if (slot_) {
    endPos_ = slot_->anchoredPosition();
    startPos_ = endPos_ - engine::Vector2(0, kHeroCardRise);
  }
  Hide();
}

void HeroPartsChestReward::SetHero(const std::string& icon, const std::string& background, const std::string& title,
                                   int parts) {
  if (heroIcon_) heroIcon_->set_sprite(icon);
  if (heroBg_) heroBg_->set_sprite(background);
  if (title_) title_->set_text(title);
  if (pointsCount_) pointsCount_->set_text("x" + std::to_string(parts));
}

std::string HeroPartsChestReward::countText() const { return pointsCount_ ? pointsCount_->text() : std::string(); }

void HeroPartsChestReward::Show() {
  tweens_.KillAll();
  if (group_) group_->SetShown(true);
  animating_ = true;
  isSoundPlayed_ = false;
  if (interruptButton_) interruptButton_->SetActive(true);
  if (iconGroup_) iconGroup_->set_alpha(0);
  if (titleGroup_) titleGroup_->set_alpha(0);
  engine::RectTransform* slot = slot_.get();
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  if (slot) {
    slot->set_anchoredPosition(startPos_);
    slot->set_localEulerAngles(engine::Vector3(0));
    sequence->Append(engine::Tweens::To<float>([slot] { return slot->localEulerAngles().y; },
                                               [slot](float y) { slot->set_localEulerAngles({0, y, 0}); }, -721.0f, 0.5f));
    sequence->Join(engine::UiTweens::AnchorPos(*slot, endPos_, 0.5f));
  }
  sequence->AppendCallback([this] {
    if (iconGroup_) tweens_.Add(engine::UiTweens::Fade(*iconGroup_, 1, 0.5f));
    if (titleGroup_) tweens_.Add(engine::UiTweens::Fade(*titleGroup_, 1, 1.0f));
    PlaySound("epicItem");
    isSoundPlayed_ = true;
  });
  sequence->AppendInterval(1.0f);
  sequence->AppendCallback([this] { End(); });
}

void HeroPartsChestReward::Interrupt() {
  if (!animating_) return;
  if (!isSoundPlayed_) PlaySound("epicItem");
  End();
}

void HeroPartsChestReward::End() {
  animating_ = false;
  tweens_.KillAll();
  if (interruptButton_) interruptButton_->SetActive(false);
  if (engine::RectTransform* slot = slot_.get()) {
    slot->set_localEulerAngles(engine::Vector3(0));
    slot->set_anchoredPosition(endPos_);
  }
  if (iconGroup_) iconGroup_->set_alpha(1);
  if (titleGroup_) titleGroup_->set_alpha(1);
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  if (isForChest_) bus.GetEvent<UnblockNextButtonEvent>().Publish();
  else bus.GetEvent<OnHeroPartsRewardAnimationEnd>().Publish();
}

void HeroPartsChestReward::Hide() {
  tweens_.KillAll();
  animating_ = false;
  if (interruptButton_) interruptButton_->SetActive(false);
  if (group_) group_->SetShown(false);
}

bool HeroPartsChestReward::shown() const { return group_ && group_->alpha() > 0; }

}  // namespace shop
