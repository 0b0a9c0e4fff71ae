/*
 * Plays the hero-parts card: it rises and turns into place, then its icon, title and count appear
 * and a sound plays. Show starts the flight, whose last callback is OnSlotUp; a press on the
 * interrupt button takes the shorter InterruptAnimation route. Both meet in AnimationEnd, which
 * puts the card in its final state and publishes one of two events. The flight is held in
 * sequence_ and the turn and fades in tweens_, so stopping the card means dealing with both.
 */
#include "src/shop/chests/HeroPartsChestReward.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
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

namespace {
// The layout places the card where it lands; it rises from this far below.
constexpr float kHeroCardRise = 260.0f;
// Turned the shortest way, this is the card's whole turn.
constexpr float kHeroCardTurn = -721.0f;
}  // namespace

// Some paths are bound twice because one widget is reached through two components, such as the
// slot's rect for moving and its image for the background.
void HeroPartsChestReward::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &HeroPartsChestReward::canvasGroup_);
  t.Widget("interrupt", &HeroPartsChestReward::interruptButton_);
  t.Click("interrupt", &HeroPartsChestReward::InterruptAnimation);
  t.Widget("slot", &HeroPartsChestReward::slot_);
  t.Widget("slot", &HeroPartsChestReward::heroBg_);
  t.Widget("slot/icon", &HeroPartsChestReward::heroIcon_);
  t.Widget("slot/icon", &HeroPartsChestReward::iconCanvasGroup_);
  t.Widget("slot/count", &HeroPartsChestReward::pointsCountText_);
  t.Widget("slot/count", &HeroPartsChestReward::countCanvasGroup_);
  t.Widget("title", &HeroPartsChestReward::heroesPointsTitle_);
  t.Widget("title", &HeroPartsChestReward::titleCanvasGroup_);
}

void HeroPartsChestReward::Awake() {
  if (slot_) {
    // Read before anything moves the slot. The start lies 260 lower: a slot laid out at y = 100
    // starts from y = -160.
    endPos_ = slot_->anchoredPosition();
    startPos_ = endPos_ - engine::Vector2(0, kHeroCardRise);
  }
  Hide();
}

void HeroPartsChestReward::OnDestroy() {
  tweens_.KillAll();
  if (sequence_) sequence_->Kill();
  sequence_.reset();
}

void HeroPartsChestReward::SetHero(const std::string& icon, const std::string& background, const std::string& title,
                                   int parts) {
  if (heroIcon_) heroIcon_->set_sprite(icon);
  if (heroBg_) heroBg_->set_sprite(background);
  if (heroesPointsTitle_) heroesPointsTitle_->set_text(title);
  if (pointsCountText_) pointsCountText_->set_text("x" + std::to_string(parts));
}

std::string HeroPartsChestReward::countText() const {
  return pointsCountText_ ? pointsCountText_->text() : std::string();
}

// Covers the icon, title and count but not the slot's background, which stays visible during the
// flight.
void HeroPartsChestReward::SetPartsAlpha(float alpha) {
  for (engine::CanvasGroup* group : {iconCanvasGroup_.get(), titleCanvasGroup_.get(), countCanvasGroup_.get()}) {
    if (group) group->set_alpha(alpha);
  }
}

void HeroPartsChestReward::Show() {
  tweens_.KillAll();
  if (sequence_) sequence_->Kill();
  // Takes presses from the start: its interrupt button is there to cut the fly-in short.
  if (canvasGroup_) canvasGroup_->SetShown(true);
  // Set before the slot check, since AnimationEnd clears it even when there is nothing to fly.
  animating_ = true;
  isSoundPlayed_ = false;
  if (interruptButton_) interruptButton_->SetActive(true);
  SetPartsAlpha(0);
  engine::RectTransform* slot = slot_.get();
  // With no slot the end is still announced, so whoever waits for the event is not left waiting.
  if (!slot) {
    AnimationEnd();
    return;
  }
  slot->set_anchoredPosition(startPos_);
  slot->set_localEulerAngles(engine::Vector3(0));
  tweens_.Add(engine::Tweens::LocalRotate(*slot, engine::Vector3(0, kHeroCardTurn, 0), kFlyTime));
  sequence_ = engine::Tweens::NewSequence();
  sequence_->Append(engine::UiTweens::AnchorPos(*slot, endPos_, kFlyTime));
  sequence_->SetEase(engine::Ease::OutQuad);
  // The callback holds a Ref and tests it, so a card that is gone by then is not touched.
  sequence_->AppendCallback([self = engine::Ref<HeroPartsChestReward>(this)] {
    if (HeroPartsChestReward* card = self.get()) card->OnSlotUp();
  });
}

void HeroPartsChestReward::OnSlotUp() {
  if (iconCanvasGroup_) tweens_.Add(engine::UiTweens::Fade(*iconCanvasGroup_, 1, 0.5f));
  if (countCanvasGroup_) tweens_.Add(engine::UiTweens::Fade(*countCanvasGroup_, 1, 0.5f));
  if (titleCanvasGroup_) tweens_.Add(engine::UiTweens::Fade(*titleCanvasGroup_, 1, 1.0f));
  if (canvasGroup_) {
    canvasGroup_->set_interactable(true);
    canvasGroup_->set_blocksRaycasts(true);
  }
  PlaySound(kItemSound);
  // Show clears this flag, and both routes to the end set it, so the sound plays once per showing.
  isSoundPlayed_ = true;
  AnimationEnd();
}

void HeroPartsChestReward::InterruptAnimation() {
  // A press after the end is ignored; otherwise the end event would be published twice.
  if (!animating_) return;
  // AnimationEnd only forgets the tweens, so a turn left alive here would keep writing over the
  // final angle.
  tweens_.KillAll();
  if (sequence_) sequence_->Kill();
  // The killed flight no longer reaches OnSlotUp, so the sound is played here.
  if (!isSoundPlayed_) {
    PlaySound(kItemSound);
    isSoundPlayed_ = true;
  }
  AnimationEnd();
}

// Reached from OnSlotUp, from InterruptAnimation or straight from Show when there is no slot.
// State is settled before the event goes out, so a listener sees a card that is no longer
// animating.
void HeroPartsChestReward::AnimationEnd() {
  animating_ = false;
  if (interruptButton_) interruptButton_->SetActive(false);
  // The fades started at the slot's arrival play on; nothing is left to interrupt.
  tweens_.Forget();
  // Dropped without a kill: on the normal route this runs inside the sequence's own callback.
  sequence_.reset();
  if (engine::RectTransform* slot = slot_.get()) {
    slot->set_localEulerAngles(engine::Vector3(0));
    slot->set_anchoredPosition(endPos_);
  }
  SetPartsAlpha(1);
  if (canvasGroup_) {
    canvasGroup_->set_interactable(true);
    canvasGroup_->set_blocksRaycasts(true);
  }
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // A card in a chest opening unblocks the next button; one used elsewhere reports its end by its
  // own event.
  if (isForChest_) bus.GetEvent<UnblockNextButtonEvent>().Publish();
  else bus.GetEvent<OnHeroPartsRewardAnimationEnd>().Publish();
}

// Stops the card silently: hiding it in mid-flight publishes no end event and plays no sound.
void HeroPartsChestReward::Hide() {
  tweens_.KillAll();
  if (sequence_) sequence_->Kill();
  sequence_.reset();
  animating_ = false;
  if (interruptButton_) interruptButton_->SetActive(false);
  if (canvasGroup_) {
    canvasGroup_->set_alpha(0);
    canvasGroup_->set_interactable(false);
    canvasGroup_->set_blocksRaycasts(false);
  }
}

bool HeroPartsChestReward::shown() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

}  // namespace shop
