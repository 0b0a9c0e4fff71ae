/*
 * Fills the widgets of one tier, shows the state of its two sides and turns taps into events. The
 * state methods change canGetFreeReward or canGetBPReward together with the side's background, and
 * the click handlers decide by those flags. A unique reward has to be set before the state of the
 * premium side, because the state methods tint its mask only once hasUniqueReward is true. The
 * slot keeps a copy of that reward, which later serves the info button and the change of look when
 * its hero is granted.
 */
#include "src/progression/battlepass/BattlePassRewardSlot.h"

#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialManager.h"
#include "src/core/data/Chest.h"
#include "src/core/data/Item.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/heroes/HeroesController.h"
#include "src/heroes/HeroesControllerEvents.h"
#include "src/player/roster/HeroConfig.h"
#include "src/player/roster/HeroData.h"
#include "src/progression/BattlePass.h"
#include "src/progression/BattlePassPanelEvents.h"
#include "src/progression/battlepass/BPTirSkipGlow.h"
#include "src/progression/battlepass/BattlePassRewardEvents.h"
#include "src/progression/battlepass/TierSkipPrice.h"
#include "src/ui/widgets/ChangeScaleAnimation.h"

namespace progression {
namespace {

constexpr const char* kGoldSprite = "GoldPile";
constexpr const char* kCrystalsSprite = "CrystalsPile";
// Side backgrounds: idle, claimable, claimed; the featured ones for claimable and claimed.
const engine::Color kFreeIdle = engine::Color::FromBytes(0x34, 0x50, 0x6E);
const engine::Color kBPIdle = engine::Color::FromBytes(0x4A, 0x36, 0x6E);
const engine::Color kCanGet = engine::Color::FromBytes(0xE0, 0xA8, 0x2E);
const engine::Color kGot = engine::Color::FromBytes(0x3C, 0x8C, 0x4A);
// Offset along the row from the skip button, applied while the glow is the button's child.
constexpr float kSkipGlowX = -221;
// Vertical place and height of the picture mask in the hero copies look.
constexpr float kCopiesMaskY = 31.2422f;
constexpr float kCopiesMaskHeight = 245.5137f;

// This helper and the ones below skip a ref that holds nothing, so a slot without some of the
// widgets can still be filled.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetPicture(const engine::Ref<engine::Image>& image, const std::string& sprite, float scale) {
  if (!image) return;
  image->set_sprite(sprite);
  // Sizes the image to the sprite just set, so it has to come after set_sprite. The scale then
  // works on that size: gold is drawn at 0.4 of it on the free side and at 0.5 on the premium
  // side.
  image->SetNativeSize();
  image->transform().set_localScale(engine::Vector3(scale, scale, 1));
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->set_text(value);
}

void SetBg(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (image) image->set_color(color);
}

void SetPulse(const engine::Ref<ui::ChangeScaleAnimation>& animation, bool on) {
  if (animation) animation->set_enabled(on);
}

void Publish(bool premium) { core::GlobalEventManager::Get().GetEvent<OnGetBattlePassRewarClick>().Publish(premium); }

}  // namespace

void BattlePassRewardSlot::BindWidgets(engine::WidgetTable& t) {
  using S = BattlePassRewardSlot;
  t.Widget("numberText", &S::numberText);
  t.Widget("goldBg", &S::goldBg);
  t.Widget("progressPanel", &S::progressPanel);
  t.Widget("progressPanel/progressBg", &S::progressBg);
  // Bound twice: as an object, whose transform SetStripWidth resizes, and as an image.
  t.Widget("progressPanel/progressBg/progressBar", &S::progressBarGo);
  t.Widget("progressPanel/progressBg/progressBar", &S::progressBar);
  t.Widget("free", &S::freeRewardBg);
  t.Widget("free/regular", &S::regularFreeContent);
  t.Widget("free/regular/image", &S::freeRewardImage);
  t.Widget("free/regular/description", &S::freeRewardDescription);
  t.Widget("free/hero", &S::heroFreeContent);
  t.Widget("free/hero/image", &S::heroFreeImage);
  t.Widget("free/hero/name", &S::heroFreeName);
  t.Widget("free/checker", &S::freeRewardChecker);
  t.Widget("free/glowing", &S::freeRewardGlowing);
  t.Widget("free/tutorReward", &S::tutorRewardPanel);
  t.Widget("free/bonusCounter", &S::freeBonusCounterPanel);
  t.Widget("free/bonusCounter/count", &S::freeBonusCounter);
  t.Widget("free", &S::freeRewardAnimation);
  t.Click("free", &S::OnFreeClick);
  t.Widget("premium", &S::bpRewardBg);
  t.Widget("premium/regular", &S::regularContent);
  t.Widget("premium/regular/image", &S::bpRewardImage);
  t.Widget("premium/regular/description", &S::bpRewardDescription);
  t.Widget("premium/unique", &S::uniqueContent);
  t.Widget("premium/unique/mask", &S::uniqueImageBG);
  t.Widget("premium/unique/mask/image", &S::uniqueImage);
  t.Widget("premium/unique/count", &S::uniqueCount);
  t.Widget("premium/unique/name", &S::uniqueName);
  t.Widget("premium/unique/infoButton", &S::infoButton);
  t.Click("premium/unique/infoButton", &S::OnInfoClick);
  t.Widget("premium/checker", &S::bpRewardChecker);
  t.Widget("premium/glowing", &S::bpRewardGlowing);
  t.Widget("premium/bonusCounter", &S::bonusCounterPanel);
  t.Widget("premium/bonusCounter/count", &S::bonusCounter);
  t.Widget("premium/locker", &S::locker);
  t.Widget("premium", &S::bpRewardAnimation);
  t.Click("premium", &S::OnBPClick);
  t.Widget("skipButton", &S::skipProgressButton);
  t.Widget("skipButton/price", &S::skipPriceText);
  t.Widget("skipButton/arrow", &S::skipTirButtonArrow);
  t.Click("skipButton", &S::OnSkipClick);
  t.Widget("tutorPanel", &S::tutorPanel);
  t.Widget("bonus", &S::bonus);
  t.Widget("bonus/tooltip", &S::bonusTooltip);
}

void BattlePassRewardSlot::Awake() {
  // Checked once, when the slot wakes; a purchase made later is not noticed here.
  if (BattlePass::IsBattlePassActive()) SetShown(locker, false);
}

void BattlePassRewardSlot::OnDestroy() { heroSubs_.Clear(); }

void BattlePassRewardSlot::SetNumber(int value) {
  number = value;
  // Tiers count from 0 in code and from 1 on screen, so number 0 shows "1". OnInfoClick passes on
  // the value that counts from 0.
  SetText(numberText, std::to_string(value + 1));
}

void BattlePassRewardSlot::SetCrystalsFreeReward(int count) {
  SetPicture(freeRewardImage, kCrystalsSprite, 1);
  SetText(freeRewardDescription, "x" + std::to_string(count));
}

void BattlePassRewardSlot::SetCrystalsBPReward(int count) {
  SetPicture(bpRewardImage, kCrystalsSprite, 1);
  SetText(bpRewardDescription, "x" + std::to_string(count));
}

void BattlePassRewardSlot::SetGoldFreeReward(int count) {
  SetPicture(freeRewardImage, kGoldSprite, 0.4f);
  SetText(freeRewardDescription, "x" + std::to_string(count));
}

void BattlePassRewardSlot::SetGoldBPReward(int count) {
  SetPicture(bpRewardImage, kGoldSprite, 0.5f);
  SetText(bpRewardDescription, "x" + std::to_string(count));
}

void BattlePassRewardSlot::SetChestFreeReward(const core::Chest& chest) {
  SetPicture(freeRewardImage, chest.icon, 0.75f);
  // Marks the description as translated text. It has to be set before the call below, which writes
  // the text only for flagged sides and does so again after each language change.
  isFreeChest = true;
  OnLanguageChange();
}

void BattlePassRewardSlot::SetChestBPReward(const core::Chest& chest) {
  if (bpRewardImage) bpRewardImage->set_sprite(chest.icon);
  isBattlePassChest = true;
  OnLanguageChange();
}

void BattlePassRewardSlot::SetItemFreeReward(const std::string& sprite) {
  SetPicture(freeRewardImage, sprite, 0.9f);
  SetText(freeRewardDescription, "");
}

void BattlePassRewardSlot::SetItemBPReward(const std::string& sprite) {
  SetPicture(bpRewardImage, sprite, 1);
  SetText(bpRewardDescription, "");
}

void BattlePassRewardSlot::SetHeroFreeReward(const BPReward& reward) {
  // Without a hero the regular content stays in view.
  if (!reward.heroConfig) return;
  SetShown(regularFreeContent, false);
  SetShown(heroFreeContent, true);
  if (heroFreeImage) heroFreeImage->set_sprite(reward.heroConfig->icon);
  SetText(heroFreeName, engine::Localization::Translate(reward.heroConfig->heroName));
}

bool BattlePassRewardSlot::UniqueIsOwnedHeroCopies() const {
  const heroes::HeroesController* roster = heroes::HeroesController::Get();
  // False while there is no roster or the hero is not open yet, and for hero and skin rewards that
  // carry no copies.
  return hasUniqueReward && uniqueReward.heroConfig && uniqueReward.heroCopiesCount > 0 && roster &&
         roster->IsHeroOpen(*uniqueReward.heroConfig);
}

void BattlePassRewardSlot::ShowHeroCopiesLook() {
  // The mask takes the colour the side has at this moment, because the hero may be granted when
  // the slot is already claimable or claimed.
  if (uniqueImageBG && bpRewardBg) uniqueImageBG->set_color(bpRewardBg->color());
  SetShown(regularContent, false);
  SetShown(uniqueContent, true);
  if (uniqueImage) uniqueImage->set_sprite(uniqueReward.uniqueSlotIcon);
  SetText(uniqueCount, "x" + std::to_string(uniqueReward.heroCopiesCount));
  SetText(uniqueName, "");
  if (uniqueImageBG) {
    auto& mask = static_cast<engine::RectTransform&>(uniqueImageBG->transform());
    mask.set_anchoredPosition({0, kCopiesMaskY});
    // Axis 1 is the vertical one, so the width stays as it is.
    mask.SetSizeWithCurrentAnchors(1, kCopiesMaskHeight);
  }
  SetShown(infoButton, false);
}

void BattlePassRewardSlot::SetUniqueReward(const BPReward& reward) {
  // Stored first because UniqueIsOwnedHeroCopies and ShowHeroCopiesLook read uniqueReward, not the
  // argument.
  uniqueReward = reward;
  hasUniqueReward = true;
  // A slot filled again would otherwise go on listening for its previous hero, or be subscribed
  // twice.
  heroSubs_.Clear();
  // Gold items and concrete items share one look: a picture and no name, with a count such as "x3"
  // for an item and none for the gold item. They end here and never ask the roster.
  if (reward.isGoldItem || (reward.items.item && reward.items.itemsCount > 0)) {
    SetShown(regularContent, false);
    SetShown(uniqueContent, true);
    if (reward.items.item) {
      if (uniqueImage) uniqueImage->set_sprite(reward.items.item->icon);
      SetText(uniqueCount, "x" + std::to_string(reward.items.itemsCount));
    } else {
      if (uniqueImage) uniqueImage->set_sprite(kGoldSprite);
      SetText(uniqueCount, "");
    }
    SetText(uniqueName, "");
    return;
  }
  if (!reward.heroConfig) return;
  // Copies of a hero the player owns show as a count, for example "x20". Copies of a hero not yet
  // owned show the hero's name until it is granted.
  if (UniqueIsOwnedHeroCopies()) {
    ShowHeroCopiesLook();
    return;
  }
  SetShown(regularContent, false);
  SetShown(uniqueContent, true);
  if (uniqueImage) uniqueImage->set_sprite(reward.uniqueSlotIcon);
  SetText(uniqueCount, "");
  if (reward.heroCopiesCount > 0) {
    SetText(uniqueName, engine::Localization::Translate(reward.heroConfig->heroName));
    // The look changes as soon as the hero is granted, without a refresh of the track.
    heroSubs_.Add<heroes::OnNewHeroOpenEvent>(this, &BattlePassRewardSlot::OnNewHeroOpen);
    heroSubs_.Add<heroes::OnHeroUnlockEvent>(this, &BattlePassRewardSlot::OnHeroUnlock);
    return;
  }
  // What is left is a hero or a skin. A skin reward carries its hero's config too, so a skinName
  // that is not empty decides.
  SetText(uniqueName, engine::Localization::Translate(reward.skinName.empty() ? reward.heroConfig->heroName
                                                                               : reward.skinName));
  if (!reward.skinName.empty() && reward.buttonIcon.empty() && uniqueImage) {
    auto& rect = static_cast<engine::RectTransform&>(uniqueImage->transform());
    rect.set_anchoredPosition(rect.anchoredPosition() + engine::Vector2(10, 0));
  }
}

void BattlePassRewardSlot::OnHeroGranted(const player::HeroConfig* hero) {
  // The events can report any hero, so others are filtered out. Heroes are compared by address:
  // the event has to carry the same config object as the reward.
  if (!hero || hero != uniqueReward.heroConfig) return;
  // The look changes once; after that there is nothing left to wait for.
  heroSubs_.Clear();
  ShowHeroCopiesLook();
}

void BattlePassRewardSlot::OnNewHeroOpen(heroes::OnNewHeroOpenEventArgs* const& args) {
  if (args) OnHeroGranted(args->heroConfig);
}

void BattlePassRewardSlot::OnHeroUnlock(player::HeroData* const& data) {
  if (data) OnHeroGranted(data->config);
}

void BattlePassRewardSlot::SetFreeRewardAsCanGet() {
  canGetFreeReward = true;
  SetBg(freeRewardBg, kCanGet);
}

void BattlePassRewardSlot::SetBPRewardAsCanGet() {
  // Without the premium the side keeps its flag and colour, and OnBPClick offers the purchase in
  // place of a claim.
  if (!BattlePass::IsBattlePassActive()) return;
  canGetBPReward = true;
  SetBg(bpRewardBg, kCanGet);
  // The unique picture has a background of its own, which has to take the side's colour as well.
  if (hasUniqueReward) SetBg(uniqueImageBG, kCanGet);
}

void BattlePassRewardSlot::ResetFreeSlot() {
  canGetFreeReward = false;
  SetBg(freeRewardBg, kFreeIdle);
}

void BattlePassRewardSlot::ResetBPSlot() {
  canGetBPReward = false;
  SetBg(bpRewardBg, kBPIdle);
}

void BattlePassRewardSlot::SetFreeRewardAsGot() {
  SetShown(freeRewardChecker, true);
  // With the flag down a further tap no longer asks for the claim; on a bonus slot it opens the
  // tooltip.
  canGetFreeReward = false;
  SetBg(freeRewardBg, kGot);
  SetFreeHighlight(false);
}

void BattlePassRewardSlot::SetBPRewardAsGot() {
  SetShown(bpRewardChecker, true);
  canGetBPReward = false;
  SetBg(bpRewardBg, kGot);
  SetBPHighlight(false);
  if (hasUniqueReward) SetBg(uniqueImageBG, kGot);
  SetShown(infoButton, false);
}

void BattlePassRewardSlot::SetFreeHighlight(bool on) {
  SetPulse(freeRewardAnimation, on);
  SetShown(freeRewardGlowing, on);
}

void BattlePassRewardSlot::SetBPHighlight(bool on) {
  SetPulse(bpRewardAnimation, on);
  SetShown(bpRewardGlowing, on);
}

void BattlePassRewardSlot::SetSkipPrice(float progress, int maxPrice) {
  if (const std::optional<int> price = TierSkipPrice(progress, maxPrice)) {
    SetText(skipPriceText, std::to_string(*price));
    return;
  }
  // No price, no skip: the button and its glow go.
  SetShown(skipProgressButton, false);
  if (BPTirSkipGlow* glow = BPTirSkipGlow::Get()) glow->Hide();
}

void BattlePassRewardSlot::UpdateGlow() {
  // All slots share one glow, so a slot whose skip button is hidden leaves it where another slot
  // put it.
  if (!skipProgressButton || !skipProgressButton->activeInHierarchy()) return;
  BPTirSkipGlow* glow = BPTirSkipGlow::Get();
  if (!glow) return;
  const BattlePass* pass = BattlePass::Get();
  if (pass && pass->IsLastTier()) {
    glow->Hide();
    return;
  }
  // Its height on the row is authored; only its place along the row follows the skip button.
  engine::Transform& at = glow->transform();
  // The glow becomes the button's child just long enough to take its x from it. It then returns to
  // its own parent without moving on screen, as the first sibling so that it is drawn behind the
  // others.
  at.SetParent(&skipProgressButton->transform(), true);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&at)) {
    rect->set_anchoredPosition({kSkipGlowX, rect->anchoredPosition().y});
  }
  if (glow->parent()) {
    at.SetParent(glow->parent(), true);
    at.SetAsFirstSibling();
  }
  glow->Show();
}

engine::Routine BattlePassRewardSlot::WaitAndUpdateGlow() {
  // Lets the changes of the current frame take effect before the button's visibility and place are
  // read.
  co_await engine::NextFrame{};
  UpdateGlow();
}

void BattlePassRewardSlot::OnLanguageChange() {
  if (isFreeChest) SetText(freeRewardDescription, engine::Localization::Translate("tkChest"));
  if (isBattlePassChest) SetText(bpRewardDescription, engine::Localization::Translate("tkChest"));
}

void BattlePassRewardSlot::HideAll() {
  // Only the children are hidden; the slot's own object stays active and still takes up its place
  // in the row.
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(false);
}

void BattlePassRewardSlot::SetStripWidth(float width, bool anchorAtOrigin) {
  engine::RectTransform* bar = progressBarGo ? dynamic_cast<engine::RectTransform*>(&progressBarGo->transform()) : nullptr;
  // Background and bar are sized together so that they cover the same stretch; one that is missing
  // is skipped. Axis 0 is the horizontal one.
  for (engine::RectTransform* rect : {progressBg.get(), bar}) {
    if (!rect) continue;
    rect->SetSizeWithCurrentAnchors(0, width);
    if (anchorAtOrigin) rect->set_anchoredPosition({0, 0});
  }
}

void BattlePassRewardSlot::OnFreeClick() {
  // The claim is tested before the tooltip, so a bonus slot that can be claimed is claimed on tap.
  if (canGetFreeReward) {
    Publish(false);
  } else if (isBonusSlot) {
    SetShown(bonusTooltip, true);
  }
}

void BattlePassRewardSlot::OnBPClick() {
  // Until the premium is bought every tap on this side opens the purchase panel, on a bonus slot
  // too; neither the claim nor the tooltip is reached.
  if (!BattlePass::IsBattlePassActive()) {
    core::GlobalEventManager::Get().GetEvent<OnOpenBattlePassBuyPanelClickEvent>().Publish();
  } else if (canGetBPReward) {
    Publish(true);
  } else if (isBonusSlot) {
    SetShown(bonusTooltip, true);
  }
}

void BattlePassRewardSlot::OnSkipClick() {
  // Taps on the skip button do nothing until the tutorial is passed.
  if (backend::TutorialManager::IsPassed()) {
    core::GlobalEventManager::Get().GetEvent<TierSkipButtonClickEvent>().Publish();
  }
}

void BattlePassRewardSlot::OnInfoClick() {
  auto& bus = core::GlobalEventManager::Get();
  if (!hasUniqueReward) return;
  // The order of the cases matters: a skin reward also has a heroConfig, so it is tested before
  // the plain hero case, which takes whole heroes and hero copies alike.
  if (uniqueReward.isGoldItem) {
    bus.GetEvent<OnInfoButtonGoldItemSlotClick>().Publish();
  } else if (uniqueReward.items.item) {
    // Passes the claimable state as it is at the moment of the tap; a later change does not reach
    // the receiver through these arguments.
    bus.GetEvent<OnBattlePassItemInfoClickEvent>().Publish(
        {uniqueReward.items.item, uniqueReward.items.itemsCount, canGetBPReward, true});
  } else if (uniqueReward.heroConfig && !uniqueReward.skinName.empty()) {
    bus.GetEvent<heroes::OnHeroSkinInfoClickEvent>().Publish(
        {uniqueReward.heroConfig, uniqueReward.skinName, number, "battlePassHeroSkinPanel"});
  } else if (uniqueReward.heroConfig) {
    bus.GetEvent<heroes::OnHeroInfoClickEvent>().Publish(uniqueReward.heroConfig);
  }
}

}  // namespace progression
