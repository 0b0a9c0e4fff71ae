/*
 * Runs one reward card: the setters fill it, Show starts its reveal and Hide stops it. With a gold
 * animation set, Show hands the reveal to that; otherwise the slot spins in, OnSlotArrived fades
 * the texts in and the Counting coroutine raises the shown number copy by copy. An item reveal
 * that runs out or is interrupted finishes in End, which sets the resting look and publishes one
 * event. SetCount has to come before SetItem, which uses the count to work out the starting
 * number.
 */
#include "src/shop/chests/ChestItemInfo.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/items/ItemsController.h"
#include "src/shop/chests/ChestGoldAnimation.h"
#include "src/shop/chests/ChestOpeningEvents.h"
#include "src/shop/chests/UiSound.h"

namespace shop {
namespace {

// The slot spins in from this far below its place.
constexpr float kCardSlotRise = 260.0f;

// Adds one for each inventory entry whose config is this very object, compared by address. Without
// a controller the answer is 0.
int OwnedCopies(const core::Item& item) {
  const items::ItemsController* owned = items::ItemsController::Get();
  if (!owned) return 0;
  return static_cast<int>(std::count_if(owned->GetAllItemsData().begin(), owned->GetAllItemsData().end(),
                                        [&](const auto& data) { return data && data->itemConfig == &item; }));
}

}  // namespace

void ChestItemInfo::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &ChestItemInfo::group_);
  t.Widget("interrupt", &ChestItemInfo::interruptButton_);
  t.Click("interrupt", &ChestItemInfo::Interrupt);
  t.Widget("slot", &ChestItemInfo::slot_);
  t.Widget("slot", &ChestItemInfo::itemBg_);
  t.Widget("slot/icon", &ChestItemInfo::itemIcon_);
  t.Widget("slot/icon", &ChestItemInfo::iconGroup_);
  t.Widget("slot/rareGlow", &ChestItemInfo::rareParticles_);
  t.Widget("slot/epicGlow", &ChestItemInfo::epicParticles_);
  t.Widget("countGroup", &ChestItemInfo::countGroup_);
  t.Widget("countGroup/count", &ChestItemInfo::itemsCountText_);
  t.Widget("description", &ChestItemInfo::descriptionGroup_);
  t.Widget("description/name", &ChestItemInfo::itemName_);
  t.Widget("description/type", &ChestItemInfo::itemType_);
  t.Widget("description/quality", &ChestItemInfo::itemQuality_);
  t.Widget("description/currentGold", &ChestItemInfo::currentGold_);
  t.Widget("description/level", &ChestItemInfo::levelText_);
  t.Widget("description/progress", &ChestItemInfo::progressRect_);
  t.Widget("description/progress", &ChestItemInfo::progressText_);
}

void ChestItemInfo::Awake() {
  if (slot_) {
    // The laid-out position is where the slot comes to rest; from a resting y of 0 the spin starts
    // at y -260.
    endPos_ = slot_->anchoredPosition();
    startPos_ = endPos_ - engine::Vector2(0, kCardSlotRise);
  }
  if (interruptButton_) interruptButton_->SetActive(false);
  if (itemsCountText_) itemsCountText_->gameObject().SetActive(false);
  Hide();
}

void ChestItemInfo::OnDestroy() { tweens_.KillAll(); }

void ChestItemInfo::set_goldAnimation(ChestGoldAnimation* animation) { goldAnimation_ = animation; }

void ChestItemInfo::SetItem(const core::Item& item) {
  // Just the address is kept, so the item must live as long as the card refers to it.
  item_ = &item;
  itemLevel_ = 0;
  if (itemBg_) itemBg_->set_sprite(item.GetBackGround());
  const engine::Color color = item.GetQualityColor();
  if (itemName_) itemName_->set_color(color);
  if (itemQuality_) {
    itemQuality_->set_color(color);
    itemQuality_->set_text(item.GetQualityName());
  }
  // The new copies are taken as already owned, so they are subtracted to get the old total. With 7
  // owned and a count_ of 3 the card starts at 4 and counts up to 7.
  itemsCount_ = OwnedCopies(item) - count_;
  Refresh();
}

void ChestItemInfo::SetCount(int n) {
  count_ = n;
  if (itemsCountText_) itemsCountText_->set_text("x" + std::to_string(n));
}

void ChestItemInfo::SetName(const std::string& text) {
  if (itemName_) itemName_->set_text(text);
}

void ChestItemInfo::SetType(const std::string& text) {
  if (itemType_) itemType_->set_text(text);
}

void ChestItemInfo::SetIcon(const std::string& sprite) {
  if (itemIcon_) itemIcon_->set_sprite(sprite);
}

void ChestItemInfo::SetCurrentGoldCount(std::int64_t n) {
  if (currentGold_) currentGold_->set_text("+" + std::to_string(n));
  if (itemsCountText_) itemsCountText_->gameObject().SetActive(true);
}

std::string ChestItemInfo::countText() const { return itemsCountText_ ? itemsCountText_->text() : std::string(); }

void ChestItemInfo::Show() {
  if (group_) group_->set_alpha(1);
  // The gold animation has its own interrupt and end events, so this path neither sets animating_
  // nor reaches this card's End.
  if (ChestGoldAnimation* gold = goldAnimation_.get()) {
    gold->PlayAnimation(count_);
    return;
  }
  if (itemsCountText_) itemsCountText_->gameObject().SetActive(true);
  PlaySlotAnimation();
}

// Stops the reveal without going through End, so no end event is published and itemsCount_ stays
// where the counting left it.
void ChestItemInfo::Hide() {
  tweens_.KillAll();
  if (counting_) StopCoroutine(counting_);
  counting_ = {};
  animating_ = false;
  if (interruptButton_) interruptButton_->SetActive(false);
  if (group_) {
    group_->set_alpha(0);
    group_->set_interactable(false);
    group_->set_blocksRaycasts(false);
  }
}

bool ChestItemInfo::shown() const { return group_ && group_->alpha() > 0; }

void ChestItemInfo::PlaySlotAnimation() {
  tweens_.KillAll();
  animating_ = true;
  isSoundPlayed_ = false;
  // Kept so that Interrupt can work out the final number however far the counting got.
  itemsCountBefore_ = itemsCount_;
  if (interruptButton_) interruptButton_->SetActive(true);
  for (engine::CanvasGroup* g : {iconGroup_.get(), countGroup_.get(), descriptionGroup_.get()}) {
    if (g) g->set_alpha(0);
  }
  engine::RectTransform* slot = slot_.get();
  // With no slot to move, the reveal goes on from the arrival step, so End and its event still
  // come.
  if (!slot) {
    OnSlotArrived();
    return;
  }
  slot->set_anchoredPosition(startPos_);
  slot->set_localEulerAngles(engine::Vector3(0));
  std::shared_ptr<engine::Sequence> sequence = tweens_.Add(engine::Tweens::NewSequence());
  // A whole turn and more about the vertical axis, not the shortest way round.
  sequence->Append(engine::Tweens::To<float>([slot] { return slot->localEulerAngles().y; },
                                             [slot](float y) { slot->set_localEulerAngles({0, y, 0}); }, -721.0f, 0.5f));
  // The rise runs beside the spin, both for 0.5 s, and the callback appended after them starts the
  // next stage.
  sequence->Join(engine::UiTweens::AnchorPos(*slot, endPos_, 0.5f));
  sequence->AppendCallback([this] { OnSlotArrived(); });
}

void ChestItemInfo::OnSlotArrived() {
  if (iconGroup_) tweens_.Add(engine::UiTweens::Fade(*iconGroup_, 1, 0.5f));
  if (countGroup_) tweens_.Add(engine::UiTweens::Fade(*countGroup_, 1, 0.5f));
  if (descriptionGroup_) tweens_.Add(engine::UiTweens::Fade(*descriptionGroup_, 1, 1.0f));
  if (group_) group_->set_interactable(true);
  PlayQualitySound();
  counting_ = StartCoroutine(Counting());
}

void ChestItemInfo::PlayQualitySound() {
  // A card with no item counts as common here and gets the plain sound.
  const core::ItemQuality quality = item_ ? item_->itemQuality : core::ItemQuality::common;
  PlaySound(quality == core::ItemQuality::rare ? "rareItem" : quality == core::ItemQuality::epic ? "epicItem" : "item");
  // Tells Interrupt that the sound has been heard, so it is played once in a reveal, even one cut
  // short before the slot arrives.
  isSoundPlayed_ = true;
}

engine::Routine ChestItemInfo::Counting() {
  // The icon and count fades of 0.5 s are over by the end of this wait; the description's fade of
  // 1.0 s is still running.
  co_await engine::WaitForSeconds{0.8f};
  // The copies share countingTime_, so 5 copies in 0.5 s take 0.1 s each. A count of 0 avoids the
  // division, skips the loop and goes on to End.
  const float step = count_ > 0 ? countingTime_ / static_cast<float>(count_) : 0.0f;
  if (progressRect_) tweens_.Add(engine::Tweens::Scale(*progressRect_, 1.15f, 0.2f));
  for (int i = 0; i < count_; ++i) {
    ++itemsCount_;
    Refresh();
    PlaySound("itemCount");
    // The number shrinks back as the last copy is counted; End sets the scale to 1 in any case.
    if (i == count_ - 1 && progressRect_) tweens_.Add(engine::Tweens::Scale(*progressRect_, 1.0f, 0.2f));
    co_await engine::WaitForSeconds{step};
  }
  // The handle is emptied before End, so a later Hide has no finished routine to stop.
  counting_ = {};
  End();
}

void ChestItemInfo::Interrupt() {
  if (!animating_) return;
  tweens_.KillAll();
  // Left running, the coroutine would go on raising the number and call End a second time.
  if (counting_) StopCoroutine(counting_);
  counting_ = {};
  if (!isSoundPlayed_) PlayQualitySound();
  // Worked out from the saved start, because some copies may be counted already: a start of 4 and
  // a count_ of 3 give 7 whether none or two were shown.
  itemsCount_ = itemsCountBefore_ + count_;
  End();
}

void ChestItemInfo::End() {
  animating_ = false;
  if (interruptButton_) interruptButton_->SetActive(false);
  // Live tweens would pull the card away from the resting values set below.
  tweens_.KillAll();
  if (engine::RectTransform* slot = slot_.get()) {
    // The spin ends at -721 degrees, two turns and one degree, so the last degree is taken out
    // here.
    slot->set_localEulerAngles(engine::Vector3(0));
    slot->set_anchoredPosition(endPos_);
  }
  for (engine::CanvasGroup* g : {iconGroup_.get(), countGroup_.get(), descriptionGroup_.get()}) {
    if (g) g->set_alpha(1);
  }
  if (group_) group_->set_interactable(true);
  if (progressRect_) progressRect_->set_localScale(engine::Vector3(1));
  core::GlobalEventManager& bus = core::GlobalEventManager::Get();
  // The pop-up has an end event of its own; cards in the chest opening give the next button back
  // instead.
  if (isForGetItemPanel_) bus.GetEvent<OnGotItemAnimationEnd>().Publish();
  else bus.GetEvent<UnblockNextButtonEvent>().Publish();
  // Puts the number that Interrupt set on screen; after a full count it is already there.
  Refresh();
}

void ChestItemInfo::Refresh() {
  // With no item the quality is none, which turns both glows off.
  const core::ItemQuality quality = item_ ? item_->itemQuality : core::ItemQuality::none;
  if (rareParticles_) rareParticles_->SetActive(quality == core::ItemQuality::rare);
  if (epicParticles_) epicParticles_->SetActive(quality == core::ItemQuality::epic);
  // Levels are stored from 0 and shown from 1.
  if (levelText_) levelText_->set_text(engine::Localization::Translate("tkLevel") + " " + std::to_string(itemLevel_ + 1));
  // itemsCount_ can fall below zero, as when none are owned and a count_ of 3 gives -3; the text
  // then shows 0.
  if (progressText_) progressText_->set_text(std::to_string(std::max(itemsCount_, 0)));
}

}  // namespace shop
