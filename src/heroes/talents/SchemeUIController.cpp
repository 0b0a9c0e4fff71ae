#include "src/heroes/talents/SchemeUIController.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/core/events/GlobalEventManager.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/perks/HeroStartPerk.h"
#include "src/perks/HeroStartPerksMap.h"

namespace heroes {

namespace {
constexpr const char* kSchemeTokensKey = "tokensCount";
}

void SchemeUIController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &SchemeUIController::icon_);
  t.Widget("name", &SchemeUIController::name_);
  t.Widget("state", &SchemeUIController::state_);
  t.Widget("notEnoughTooltip", &SchemeUIController::notEnoughTooltip_);
  t.Click("", &SchemeUIController::TryApplyTalent);
}

void SchemeUIController::Init(const core::TalantDefinition& talant, bool isScheme) {
  talant_ = &talant;
  isScheme_ = isScheme;
  if (notEnoughTooltip_) notEnoughTooltip_->SetActive(false);
  subs_.Add<core::TokensChangeEvent>(this, &SchemeUIController::OnTokensChange);
  UpdateView();
}

void SchemeUIController::OnTokensChange() { UpdateView(); }

void SchemeUIController::UpdateView() {
  if (!talant_) return;
  const bool open = TalantController::IsItemOpen(talant_->name, isScheme_);
  const bool bought = TalantController::GetTalantValue(talant_->name) >= talant_->maxCount;
  if (icon_) icon_->set_sprite(open ? talant_->openIcon : talant_->closeIcon);
  if (name_) name_->set_text(engine::Localization::Translate(talant_->GetTalentLocKey()));
  if (state_) {
    state_->set_text(!open ? engine::Localization::Translate("tkSchemeClosed")
                     : bought ? engine::Localization::Translate("tkSchemeApplied")
                              : std::to_string(shcemeCost));
  }
}

void SchemeUIController::TryApplyTalent() {
  if (!talant_ || !TalantController::IsItemOpen(talant_->name, isScheme_)) return;
  if (TalantController::GetTalantValue(talant_->name) >= talant_->maxCount) return;
  const int tokens = backend::NetworkPrefs::GetInt(kSchemeTokensKey);
  if (tokens < shcemeCost) {
    if (notEnoughTooltip_) notEnoughTooltip_->SetActive(true);
    return;
  }
  if (notEnoughTooltip_) notEnoughTooltip_->SetActive(false);
  backend::NetworkPrefs::SetInt(kSchemeTokensKey, tokens - shcemeCost);
  TalantController::SetTalantValue(talant_->name, 1);
  if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant_->perk)) perk->TalantApply();
  core::GlobalEventManager::Get().GetEvent<core::TokensChangeEvent>().Publish();
}

bool SchemeUIController::notEnoughShown() const { return notEnoughTooltip_ && notEnoughTooltip_->activeSelf(); }

}  // namespace heroes
