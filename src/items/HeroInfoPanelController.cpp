/*
 * Fills the hero panel from one generated hero: texts and trait come from its definition, the rows
 * from its start perks. UpdateHeroInfo replaces the content, while Show and Hide only switch the
 * canvas group, so a hidden panel can be filled beforehand.
 */
#include "src/items/HeroInfoPanelController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/HeroDefinition.h"
#include "src/items/HeroClassPanel.h"
#include "src/items/StartPerkInfoPanelController.h"
#include "src/perks/GenetatedHero.h"
#include "src/perks/HeroStartPerk.h"

namespace items {

void HeroInfoPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Name", &HeroInfoPanelController::heroNameLoc_);
  t.Widget("Description", &HeroInfoPanelController::heroDescriptionLoc_);
  t.Widget("Trait", &HeroInfoPanelController::trait_);
  t.Widget("Perks", &HeroInfoPanelController::perkPanel_);
  t.Widget("", &HeroInfoPanelController::cnvsGrp_);
}

HeroInfoPanelController* HeroInfoPanelController::Get() { return engine::Singleton<HeroInfoPanelController>::Get(); }

void HeroInfoPanelController::UpdateHeroInfo(const perks::GenetatedHero& hero) {
  // The pointers are dropped together with the rows they point to, so GetCurPerks hands out no
  // stale ones. A hero without a definition leaves the rows empty, while the name, description and
  // trait keep their former values.
  perks_.clear();
  engine::UiBuilder::Clear(*perkPanel_);
  if (!hero.heroDefinition) return;
  const core::HeroDefinition& definition = *hero.heroDefinition;
  if (engine::LocalizedText* name = heroNameLoc_->heroName()) name->SetTerm(definition.nameLocalizationKey);
  heroDescriptionLoc_->SetTerm(definition.descriptionLocalizationKey);
  trait_->SetHeroInfo(definition.traitImage, definition.traitDescriptionLocKey);
  const heroes::AtlasController* atlas = heroes::AtlasController::Get();
  for (const auto& perk : hero.startPerks) {
    // Empty entries make no row, so row and perk indices can differ: perks {A, null, B} give two
    // rows, with B at index 1.
    if (!perk) continue;
    engine::GameObject* made = engine::Layouts::Instantiate(startPerkInfoPanel, perkPanel_.get());
    auto* row = made ? made->GetComponent<StartPerkInfoPanelController>() : nullptr;
    if (!row) {
      engine::Log::Error("HeroInfoPanelController: no perk row template " + std::string(startPerkInfoPanel));
      return;
    }
    perks_.push_back(row);
    // Tooltip and frame share this one verdict; without an atlas a perk counts as not rare.
    const bool rare = atlas && atlas->IsRareStartPerk(*perk);
    row->SetTooltip(perk->perkNameLocalizationKey, perk->perkDescriptionLocalizationKey, rare);
    row->SetIcon(perk->icon);
    row->SetFrame(rare);
  }
}

void HeroInfoPanelController::Show() { cnvsGrp_->SetShown(true); }

void HeroInfoPanelController::Hide() { cnvsGrp_->SetShown(false); }

}  // namespace items
