/*
 * Reveals three parts of the gold card in turn, fading each in while it rises to the place Awake
 * read from the layout. PlayAnimation puts the parts at their start and builds a sequence that
 * calls PartIn for one after another. Both the end of that sequence and Interrupt go through End,
 * which snaps the parts to rest and publishes the end events. The tweens share one list, so a
 * replay or End can stop whatever is running.
 */
#include "src/shop/chests/ChestGoldAnimation.h"

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/shop/ChestEvents.h"
#include "src/shop/Gold.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/UiSound.h"

namespace shop {

// Parts slide in from this far below their places.
constexpr float kGoldPartRise = 40.0f;

void ChestGoldAnimation::BindWidgets(engine::WidgetTable& t) {
  t.Widget("interrupt", &ChestGoldAnimation::interruptButton_);
  t.Click("interrupt", &ChestGoldAnimation::Interrupt);
  t.Widget("total/currentGold", &ChestGoldAnimation::currentGold_);
  t.Widget("title", &ChestGoldAnimation::titleRect_);
  t.Widget("title", &ChestGoldAnimation::titleCanvas_);
  t.Widget("slot", &ChestGoldAnimation::slotRect_);
  t.Widget("slot", &ChestGoldAnimation::slotCanvas_);
  t.Widget("total", &ChestGoldAnimation::totalGoldRect_);
  t.Widget("total", &ChestGoldAnimation::totalGoldCanvas_);
}

void ChestGoldAnimation::Awake() {
  title_.rect = titleRect_;
  title_.group = titleCanvas_;
  slot_.rect = slotRect_;
  slot_.group = slotCanvas_;
  totalGold_.rect = totalGoldRect_;
  totalGold_.group = totalGoldCanvas_;
  // The layout's own position is the resting place, so it must be read before PartStart moves
  // anything. A part laid out at y 100 starts at y 60.
  for (Part* part : {&title_, &slot_, &totalGold_}) {
    if (!part->rect) continue;
    part->endPos = part->rect->anchoredPosition();
    part->startPos = part->endPos - engine::Vector2(0, kGoldPartRise);
  }
  if (interruptButton_) interruptButton_->SetActive(false);
}

void ChestGoldAnimation::PartStart(Part& part) {
  if (part.group) part.group->set_alpha(0);
  if (part.rect) part.rect->set_anchoredPosition(part.startPos);
}

void ChestGoldAnimation::PartIn(Part& part, float time) {
  if (part.group) tweens_.Add(engine::UiTweens::Fade(*part.group, 1, time));
  if (part.rect) tweens_.Add(engine::UiTweens::AnchorPos(*part.rect, part.endPos, time));
}

void ChestGoldAnimation::PartEnd(Part& part) {
  if (part.group) part.group->set_alpha(1);
  if (part.rect) part.rect->set_anchoredPosition(part.endPos);
}

void ChestGoldAnimation::PlayAnimation(int gold) {
  // An earlier run goes first, or its callbacks would move the parts and end the new run too soon.
  tweens_.KillAll();
  playing_ = true;
  goldRemain_ = static_cast<float>(gold);
  if (interruptButton_) interruptButton_->SetActive(true);
  for (Part* part : {&title_, &slot_, &totalGold_}) PartStart(*part);
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  sequence->AppendCallback([this] { PartIn(title_, titleTime_); });
  // PartIn only starts tweens and returns, so the intervals do the waiting. With the default times
  // of 0.1 the slot starts at 0.2 s, the total at 0.4 s and End runs at 0.5 s.
  sequence->AppendInterval(titleTime_ + 0.1f);
  sequence->AppendCallback([this] {
    PlaySound("itemAppear");
    PartIn(slot_, slotTime_);
  });
  sequence->AppendInterval(slotTime_ + 0.1f);
  sequence->AppendCallback([this] {
    PlaySound("itemAppear");
    PartIn(totalGold_, totalGoldTime_);
  });
  sequence->AppendInterval(totalGoldTime_);
  sequence->AppendCallback([this] { End(); });
}

void ChestGoldAnimation::Interrupt() {
  // Without this check a late press would publish the end events a second time.
  if (playing_) End();
}

void ChestGoldAnimation::End() {
  playing_ = false;
  goldRemain_ = 0;
  if (interruptButton_) interruptButton_->SetActive(false);
  // Tweens stop before PartEnd, since a live one would overwrite the final alpha and position.
  tweens_.KillAll();
  for (Part* part : {&title_, &slot_, &totalGold_}) PartEnd(*part);
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  bus.GetEvent<OnChestGoldGettedEvent>().Publish();
  bus.GetEvent<UnblockNextButtonEvent>().Publish();
  // goldRemain_ is 0 by now, so the text shows the whole current balance.
  if (engine::Text* text = currentGold_.get()) {
    text->set_text(std::to_string(static_cast<long long>(std::floor(static_cast<double>(Gold::GetCurrentGold()) - goldRemain_))));
  }
}

}  // namespace shop
