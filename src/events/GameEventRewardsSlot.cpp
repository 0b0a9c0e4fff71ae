/*
 * Shows one tier's free and paid rewards and turns clicks into events on the bus. A setter fills a
 * view and marks it as present; only then do the check mark and the permission to claim take
 * effect on it, so rewards are set before states. A free claim starts from the player's click,
 * while a paid click only announces itself and the claim waits for ApplyAdditioanlReward. Both
 * claims use up their permission, show the reward as taken at once and send the tier's number with
 * the view's transform.
 */
#include "src/events/GameEventRewardsSlot.h"

#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/events/GameEventsEvents.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroSkinConfig.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"

namespace events {
namespace {

constexpr const char* kGoldSprite = "GoldPile";
constexpr const char* kIngotsSprite = "IngotsPile";
constexpr const char* kCrystalsSprite = "CrystalsPile";
constexpr const char* kGoldItemSprite = "GoldItem";
constexpr const char* kSkinScreen = "heroicPassHeroSkinPanel";
const engine::Color kGreenBg = engine::Color::FromBytes(0x3C, 0x8C, 0x4A);

// This and the two helpers below do nothing on an empty ref, so their callers need no check of
// their own.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void SetPulse(const engine::Ref<ui::ChangeScaleAnimation>& pulse, bool on) {
  if (!pulse) return;
  pulse->set_enabled(on);
  // The animation may stop partway through a swing, so the normal size is put back; otherwise the
  // view would stay enlarged or shrunk.
  if (!on) pulse->transform().set_localScale(engine::Vector3(1, 1, 1));
}

std::string Times(int value) { return "x" + std::to_string(value); }

}  // namespace

void GameEventRewardsSlot::BindWidgets(engine::WidgetTable& t) {
  using S = GameEventRewardsSlot;
  t.Widget("number", &S::rewardNumberText);
  t.Widget("goldBg", &S::goldBg);
  t.Widget("progressBar", &S::progressBar);
  t.Widget("arrow", &S::arrow);
  // One widget fills three refs of different types: its object, its image and its pulse animation.
  // The "paid" widget below is bound the same way.
  t.Widget("free", &S::freeReward);
  t.Widget("free", &S::freeBg);
  t.Widget("free", &S::freePulse);
  t.Widget("free/image", &S::freeImage);
  t.Widget("free/value", &S::freeValue);
  t.Widget("free/checker", &S::freeChecker);
  t.Widget("free/glow", &S::freeGlow);
  t.Click("free", &S::OnFreeRewardClick);
  t.Widget("paid", &S::additionalReward);
  t.Widget("paid", &S::additionalBg);
  t.Widget("paid", &S::additionalPulse);
  t.Widget("paid/image", &S::additionalImage);
  t.Widget("paid/value", &S::additionalValue);
  t.Widget("paid/name", &S::additionalName);
  t.Widget("paid/checker", &S::additionalChecker);
  t.Widget("paid/glow", &S::additionalGlow);
  t.Widget("paid/locker", &S::locker);
  t.Widget("paid/infoButton", &S::infoButton);
  t.Click("paid", &S::OnAdditionalRewardClick);
  t.Click("paid/infoButton", &S::OnInfoClick);
}

// The views show once a reward is set on them.
void GameEventRewardsSlot::Awake() {
  SetShown(freeReward, false);
  SetShown(additionalReward, false);
  // No pulse runs until a claim is allowed.
  SetPulse(freePulse, false);
  SetPulse(additionalPulse, false);
}

// Tiers count from 0 inside and from 1 on screen: number 4 shows "5", yet claim events carry 4.
void GameEventRewardsSlot::SetRewardNumber(int number) {
  rewardNumber = number;
  SetText(rewardNumberText, std::to_string(number + 1));
}

// All the free setters end here. The flag set first is what later lets the tier be claimed or
// checked; a tier without a free reward never sets it and ignores those calls.
void GameEventRewardsSlot::MakeFreeView(const std::string& sprite, const std::string& value) {
  hasFreeView_ = true;
  SetShown(freeReward, true);
  if (freeImage) freeImage->set_sprite(sprite);
  SetText(freeValue, value);
}

void GameEventRewardsSlot::SetFreeRewardChest(const core::Chest& chest) { MakeFreeView(chest.icon, ""); }
void GameEventRewardsSlot::SetFreeRewardGold(int value) { MakeFreeView(kGoldSprite, Times(value)); }
void GameEventRewardsSlot::SetFreeRewardIngots(int value) { MakeFreeView(kIngotsSprite, Times(value)); }
void GameEventRewardsSlot::SetFreeRewardCrystals(int value) { MakeFreeView(kCrystalsSprite, Times(value)); }
void GameEventRewardsSlot::SetFreeRewardRandomItem(const progression::BPItemReward& items) {
  // A count of zero or less is shown as one, so the label reads "x1" and not "x0".
  MakeFreeView(items.icon, Times(items.itemsCount > 0 ? items.itemsCount : 1));
}

// All the paid setters end here. The info kind decides both whether the info button shows and
// which event it sends, so a setter with a kind other than none must store the matching hero, skin
// or item as well. The lock shows just while the pass is not active.
void GameEventRewardsSlot::MakeAdditionalView(const std::string& sprite, const std::string& value,
                                              const std::string& name, bool passActive, InfoKind info) {
  hasPaidView_ = true;
  isHeroicPassActive = passActive;
  info_ = info;
  SetShown(additionalReward, true);
  if (additionalImage) additionalImage->set_sprite(sprite);
  SetText(additionalValue, value);
  SetText(additionalName, name);
  SetShown(infoButton, info != InfoKind::none);
  SetShown(locker, !passActive);
}

void GameEventRewardsSlot::SetAdditionalRewardChest(const core::Chest& chest, bool passActive) {
  MakeAdditionalView(chest.icon, "", "", passActive, InfoKind::none);
}
void GameEventRewardsSlot::SetAdditionalRewardGold(int value, bool passActive) {
  MakeAdditionalView(kGoldSprite, Times(value), "", passActive, InfoKind::none);
}
void GameEventRewardsSlot::SetAdditionalRewardIngots(int value, bool passActive) {
  MakeAdditionalView(kIngotsSprite, Times(value), "", passActive, InfoKind::none);
}
void GameEventRewardsSlot::SetAdditionalRewardCrystals(int value, bool passActive) {
  MakeAdditionalView(kCrystalsSprite, Times(value), "", passActive, InfoKind::none);
}

void GameEventRewardsSlot::SetAdditionalRewardHero(const player::HeroConfig& hero, bool passActive) {
  // Only the address is kept for the info button, so the config must live as long as the slot can
  // be clicked.
  infoHero_ = &hero;
  MakeAdditionalView(hero.icon, "", engine::Localization::Translate(hero.heroName), passActive, InfoKind::hero);
}

void GameEventRewardsSlot::SetAdditionalRewardHeroSkin(const player::HeroConfig& hero,
                                                       const player::HeroSkinConfig& skin, bool passActive) {
  infoHero_ = &hero;
  // The untranslated name is kept for the info event; the translation serves the label alone.
  infoSkin_ = skin.skinName;
  MakeAdditionalView(skin.battlePassSlotIcon, "", engine::Localization::Translate(skin.skinName), passActive,
                     InfoKind::skin);
}

void GameEventRewardsSlot::SetAdditionalRewardItem(const core::Item& item, bool passActive) {
  // Held by address like the hero, so the item must outlive the slot's use of it.
  infoItem_ = &item;
  MakeAdditionalView(item.icon, "", engine::Localization::Translate(item.name), passActive, InfoKind::item);
}

void GameEventRewardsSlot::SetAdditionalRewardGoldItem(bool passActive) {
  MakeAdditionalView(kGoldItemSprite, "", engine::Localization::Translate("tkGoldItem"), passActive, InfoKind::none);
}

void GameEventRewardsSlot::SetAdditionalRewardRandomItem(const progression::BPItemReward& items, bool passActive) {
  MakeAdditionalView(items.icon, Times(items.itemsCount > 0 ? items.itemsCount : 1), "", passActive, InfoKind::none);
}

void GameEventRewardsSlot::ShowGoldBgAndProgressBar() {
  SetShown(goldBg, true);
  SetShown(progressBar, true);
}

void GameEventRewardsSlot::ShowArrow() { SetShown(arrow, true); }
void GameEventRewardsSlot::HideArrow() { SetShown(arrow, false); }
void GameEventRewardsSlot::ShowProgressBar() { SetShown(progressBar, true); }

// Marks the reward as taken. It serves both a claim made just now and a tier being filled that was
// claimed before, as it sends no event. No method of the slot takes the mark or the green back.
void GameEventRewardsSlot::ShowFreeRewardCheckerAndGreenBg() {
  if (!hasFreeView_) return;
  SetShown(freeChecker, true);
  if (freeBg) freeBg->set_color(kGreenBg);
}

void GameEventRewardsSlot::ShowAdditionalRewardCheckerAndGreenBg() {
  if (!hasPaidView_) return;
  SetShown(additionalChecker, true);
  if (additionalBg) additionalBg->set_color(kGreenBg);
}

// A tier without a free view stays unclaimable, so a caller may run this over all reached tiers
// without checking each one.
void GameEventRewardsSlot::AllowGetFreeReward() {
  if (!hasFreeView_) return;
  canGetFreeReward = true;
  SetPulse(freePulse, true);
  SetShown(freeGlow, true);
}

// Does not look at the pass: the caller decides whether the paid reward may be claimed.
void GameEventRewardsSlot::AllowGetAdditionalReward() {
  if (!hasPaidView_) return;
  canGetAdditionalReward = true;
  SetPulse(additionalPulse, true);
  SetShown(additionalGlow, true);
}

void GameEventRewardsSlot::HideLocker() { SetShown(locker, false); }

void GameEventRewardsSlot::OnFreeRewardClick() {
  if (!canGetFreeReward) return;
  // Cleared before the event goes out, so a second click, or a listener that calls back into the
  // slot, cannot claim the tier twice.
  canGetFreeReward = false;
  SetShown(freeGlow, false);
  SetPulse(freePulse, false);
  ShowFreeRewardCheckerAndGreenBg();
  core::GlobalEventManager::Get().GetEvent<OnHeroicPassFreeRewardGetEvent>().Publish(
      HeroicPassRewardGet{rewardNumber, GetFreeRewardTransform()});
}

// Sent whether or not the reward can be claimed, and without the tier's number, so a listener
// cannot tell from the event which slot was clicked.
void GameEventRewardsSlot::OnAdditionalRewardClick() {
  core::GlobalEventManager::Get().GetEvent<OnHeroicPassAdditionalRewardClickEvent>().Publish();
}

void GameEventRewardsSlot::ApplyAdditioanlReward() {
  // Makes repeated calls harmless: without a standing permission nothing changes and no event is
  // sent, so this can be called on every slot in turn.
  if (!canGetAdditionalReward) return;
  canGetAdditionalReward = false;
  SetShown(additionalGlow, false);
  SetPulse(additionalPulse, false);
  ShowAdditionalRewardCheckerAndGreenBg();
  core::GlobalEventManager::Get().GetEvent<OnHeroicPassAdditionalRewardGetEvent>().Publish(
      HeroicPassRewardGet{rewardNumber, GetAdditionalRewardTransform()});
}

// Null only when the view was never bound or is gone; listeners of the claim event have to allow
// for that.
engine::Transform* GameEventRewardsSlot::GetFreeRewardTransform() const {
  return freeReward ? &freeReward->transform() : nullptr;
}

engine::Transform* GameEventRewardsSlot::GetAdditionalRewardTransform() const {
  return additionalReward ? &additionalReward->transform() : nullptr;
}

void GameEventRewardsSlot::OnInfoClick() {
  auto& bus = core::GlobalEventManager::Get();
  // A setter stores its hero, skin or item before the kind changes, so the pointer sent for a kind
  // is one that was set for it.
  switch (info_) {
    case InfoKind::hero:
      bus.GetEvent<heroes::OnHeroInfoClickEvent>().Publish(infoHero_);
      break;
    case InfoKind::skin:
      bus.GetEvent<heroes::OnHeroSkinInfoClickEvent>().Publish({infoHero_, infoSkin_, rewardNumber, kSkinScreen});
      break;
    case InfoKind::item:
      bus.GetEvent<progression::OnBattlePassItemInfoClickEvent>().Publish({infoItem_, 1, isHeroicPassActive, false});
      break;
    case InfoKind::none:
      break;
  }
}

// Takes down both views and then the slot's own object, so the caller should drop its refs and not
// use the slot afterwards.
void GameEventRewardsSlot::DestroyRewardSlot() {
  if (additionalReward) engine::Destroy(*additionalReward);
  if (freeReward) engine::Destroy(*freeReward);
  engine::Destroy(gameObject());
}

}  // namespace events
