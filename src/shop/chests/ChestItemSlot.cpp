/*
 * Shows one reward as a tile and pops it in. SetGold, SetItem and SetHero each turn off the
 * widgets of the other kinds, so a tile can be reused for something else, and record a quality
 * without touching the glows. ApearAnimation or Settle has to follow, since the glows are brought
 * in line with that quality there. The pop-in runs growth, spin and flash side by side with a hop,
 * whose top calls OnUpMooveEnd to start the fall and light the glow.
 */
#include "src/shop/chests/ChestItemSlot.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Item.h"
#include "src/player/roster/HeroConfig.h"

namespace shop {

void ChestItemSlot::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &ChestItemSlot::content_);
  t.Widget("content/goldFrame", &ChestItemSlot::goldFrame_);
  t.Widget("content/goldIcon", &ChestItemSlot::goldIcon_);
  // One path fills two fields: the object to switch on and off, and the text to write.
  t.Widget("content/goldCount", &ChestItemSlot::goldCount_);
  t.Widget("content/goldCount", &ChestItemSlot::goldCountText_);
  t.Widget("content/itemBg", &ChestItemSlot::itemBg_);
  t.Widget("content/itemIcon", &ChestItemSlot::itemIcon_);
  t.Widget("content/itemCount", &ChestItemSlot::itemCount_);
  t.Widget("content/itemCount", &ChestItemSlot::itemCountText_);
  t.Widget("content/rareGlow", &ChestItemSlot::rareParticles_);
  t.Widget("content/epicGlow", &ChestItemSlot::epicParticles_);
  t.Widget("content/hower", &ChestItemSlot::hower_);
}

void ChestItemSlot::SetGold(int n) {
  if (goldFrame_) goldFrame_->SetActive(false);
  if (goldIcon_) goldIcon_->SetActive(true);
  if (goldCount_) goldCount_->SetActive(true);
  if (goldCountText_) goldCountText_->set_text(std::to_string(n));
  if (itemIcon_) itemIcon_->gameObject().SetActive(false);
  if (itemCount_) itemCount_->SetActive(false);
  if (itemBg_) itemBg_->gameObject().SetActive(false);
  // Gold has no quality, which also clears the glow left from an item shown here before.
  itemQuality_ = core::ItemQuality::none;
}

void ChestItemSlot::SetItem(const core::Item& item, int) {
  for (engine::GameObject* gold : {goldFrame_.get(), goldIcon_.get(), goldCount_.get()}) {
    if (gold) gold->SetActive(false);
  }
  if (itemIcon_) {
    itemIcon_->gameObject().SetActive(true);
    itemIcon_->set_sprite(item.icon);
  }
  if (itemCount_) itemCount_->SetActive(true);
  // The tile does not show an item's count; clearing the text removes a number left by a hero's
  // parts.
  if (itemCountText_) itemCountText_->set_text("");
  if (itemBg_) {
    itemBg_->gameObject().SetActive(true);
    itemBg_->set_sprite(item.GetBackGround());
  }
  itemQuality_ = item.itemQuality;
}

void ChestItemSlot::SetHero(const player::HeroConfig& hero, int n) {
  for (engine::GameObject* gold : {goldFrame_.get(), goldIcon_.get(), goldCount_.get()}) {
    if (gold) gold->SetActive(false);
  }
  if (itemIcon_) {
    itemIcon_->gameObject().SetActive(true);
    itemIcon_->set_sprite(hero.icon);
  }
  if (itemCount_) itemCount_->SetActive(true);
  if (itemCountText_) itemCountText_->set_text(std::to_string(n));
  if (itemBg_) {
    itemBg_->gameObject().SetActive(true);
    itemBg_->set_sprite(hero.qualityBg);
  }
  // Hero parts are given epic whatever the hero's background, so SetParticles lights the epic glow
  // for them.
  itemQuality_ = core::ItemQuality::epic;
}

// The gold icon's active state is the record of the tile's kind, so countText relies on the
// setters switching it.
bool ChestItemSlot::isGold() const { return goldIcon_ && goldIcon_->activeSelf(); }

std::string ChestItemSlot::countText() const {
  if (isGold()) return goldCountText_ ? goldCountText_->text() : std::string();
  return itemCountText_ ? itemCountText_->text() : std::string();
}

void ChestItemSlot::ApearAnimation() {
  // A reused tile may still be in its last pop-in, whose tweens would work against the new ones.
  tweens_.KillAll();
  if (rareParticles_) rareParticles_->SetActive(false);
  if (epicParticles_) epicParticles_->SetActive(false);
  engine::RectTransform* content = content_.get();
  // Without content there is nothing to move, so the glow comes at once.
  if (!content) {
    SetParticles();
    return;
  }
  content->set_localScale(engine::Vector3(0.5f));
  content->set_localEulerAngles(engine::Vector3(0));
  if (hower_) {
    hower_->set_alpha(1);
    tweens_.Add(engine::UiTweens::Fade(*hower_, 0, 0.25f));
  }
  tweens_.Add(engine::Tweens::Scale(*content, 1.0f, 0.25f));
  tweens_.Add(engine::Tweens::To<float>([content] { return content->localEulerAngles().y; },
                                        [content](float y) { content->set_localEulerAngles({0, y, 0}); }, -721.0f, 0.25f));
  std::shared_ptr<engine::Sequence> hop = tweens_.Add(engine::Tweens::NewSequence());
  // The rise and the fall take 0.125 s each, so the tile lands as the 0.25 s growth and spin end.
  hop->Append(engine::UiTweens::AnchorPosY(*content, 220, 0.125f));
  hop->AppendCallback([this] { OnUpMooveEnd(); });
}

void ChestItemSlot::OnUpMooveEnd() {
  if (engine::RectTransform* content = content_.get()) {
    // The fall is a tween of its own, started from the callback; InQuad begins slowly and speeds
    // up like a drop.
    std::shared_ptr<engine::Tween> fall = tweens_.Add(engine::UiTweens::AnchorPosY(*content, 0, 0.125f));
    fall->SetEase(engine::Ease::InQuad);
  }
  SetParticles();
}

// Sets by hand the values the pop-in heads for, so it also serves to cut a running one short. The
// angle becomes 0 rather than the spin's -721.
void ChestItemSlot::Settle() {
  tweens_.KillAll();
  if (engine::RectTransform* content = content_.get()) {
    content->set_localScale(engine::Vector3(1));
    content->set_localEulerAngles(engine::Vector3(0));
    // The hop changes only y, so x keeps the value the layout gave it.
    content->set_anchoredPosition({content->anchoredPosition().x, 0});
  }
  if (hower_) hower_->set_alpha(0);
  SetParticles();
}

// Any quality other than rare or epic leaves both glows off.
void ChestItemSlot::SetParticles() {
  if (rareParticles_) rareParticles_->SetActive(itemQuality_ == core::ItemQuality::rare);
  if (epicParticles_) epicParticles_->SetActive(itemQuality_ == core::ItemQuality::epic);
}

}  // namespace shop
