/*
 * Opens a read-only view of one perk when a perk slot on the hero card publishes a choice. The
 * handler stores the hero record and perk, Fill turns them into icon, name and description, and
 * the content is then shown and animated. A language change refills the open panel from the same
 * two pointers.
 */
#include "src/heroes/screen/HeroPerkInfoPanel.h"

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/HeroScreenEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/player/roster/HeroData.h"
#include "src/ui/LanguageEvents.h"
#include "src/ui/widgets/WindowUIAnimation.h"

namespace heroes {

void HeroPerkInfoPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("content", &HeroPerkInfoPanel::content_);
  t.Widget("content", &HeroPerkInfoPanel::windowAnimation_);
  t.Widget("content/Frame/perkIcon", &HeroPerkInfoPanel::perkIcon_);
  t.Widget("content/Frame/perkNameText", &HeroPerkInfoPanel::perkNameText_);
  t.Widget("content/Frame/perkDescriptionText", &HeroPerkInfoPanel::perkDescriptionText_);
  t.Click("content/Frame/closeButton", &HeroPerkInfoPanel::OnCloseClick);
}

void HeroPerkInfoPanel::Awake() {
  content_->SetActive(false);
  subs_.Add<OnHeroInfoPerkSlotClickEvent>(this, &HeroPerkInfoPanel::OnHeroInfoPerkSlotClick);
  subs_.Add<ui::OnLanguageChangeEvent>(this, &HeroPerkInfoPanel::OnLanguageChange);
}

bool HeroPerkInfoPanel::isShown() const { return content_->activeSelf(); }

void HeroPerkInfoPanel::OnHeroInfoPerkSlotClick(const HeroPerkChoice& choice) {
  // An incomplete choice is dropped before anything is stored, so the panel keeps what it showed.
  if (!choice.heroData || !choice.perk) return;
  heroData_ = choice.heroData;
  perk_ = choice.perk;
  Fill();
  content_->SetActive(true);
  windowAnimation_->PlayShowAnimation();
}

void HeroPerkInfoPanel::Fill() {
  // The level is read at each fill, not stored, so a refill picks up a level raised in the
  // meantime.
  const int level = heroData_->GetPerkLevel(*perk_);
  perkIcon_->set_sprite(perk_->icon);
  perkNameText_->set_text(engine::Localization::Translate(perk_->perkNameLocalizationKey));
  // The first text is the description; the stat lines after it are not shown here. An empty list
  // gives an empty description.
  const std::vector<std::string> texts = perk_->GetDescriptionAndStats(level, false);
  perkDescriptionText_->set_text(texts.empty() ? std::string() : texts.front());
}

void HeroPerkInfoPanel::OnLanguageChange() {
  if (isShown() && heroData_ && perk_) Fill();
}

void HeroPerkInfoPanel::OnCloseClick() {
  // Hiding waits for the animation to end, and the callback uses its own tested copy of the Ref.
  windowAnimation_->PlayHideAnimation([content = content_] {
    if (engine::GameObject* go = content.get()) go->SetActive(false);
  });
}

}  // namespace heroes
