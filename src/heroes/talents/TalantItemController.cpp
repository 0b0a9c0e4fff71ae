#include "src/heroes/talents/TalantItemController.h"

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

void TalantItemController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("icon", &TalantItemController::icon_);
  t.Widget("name", &TalantItemController::name_);
  t.Widget("level", &TalantItemController::level_);
  t.Widget("notEnoughPointsTooltip", &TalantItemController::notEnoughPointsTooltip_);
  t.Click("", &TalantItemController::SetSelected);
}

void TalantItemController::Init(const core::TalantDefinition& talant) {
  talant_ = &talant;
  if (notEnoughPointsTooltip_) notEnoughPointsTooltip_->SetActive(false);
  subs_.Add<core::TalantHasBoughtEvent>(this, &TalantItemController::OnTalantHasBought);
  if (TalantController* store = TalantController::Get()) {
    updateTalantsId_ = store->updateTalants().Subscribe([this] { UpdateView(); });
  }
  UpdateView();
}

void TalantItemController::OnDestroy() {
  subs_.Clear();
  if (TalantController* store = TalantController::Get(); store && updateTalantsId_ != 0) {
    store->updateTalants().Unsubscribe(updateTalantsId_);
  }
}

void TalantItemController::OnTalantHasBought(const core::TalantDefinition* const&) { UpdateView(); }

void TalantItemController::UpdateView() {
  if (!talant_) return;
  const TalantController* store = TalantController::Get();
  isBlocked_ = store && store->IsTalantBlocked(*talant_);
  const bool open = !isBlocked_ && backend::NetworkPrefs::GetInt("GuildLevel") >= talant_->needLevel;
  if (icon_) icon_->set_sprite(open ? talant_->openIcon : talant_->closeIcon);
  if (name_) name_->set_text(engine::Localization::Translate(talant_->GetTalentLocKey()));
  if (level_) {
    level_->set_text(std::to_string(TalantController::GetTalantValue(talant_->name)) + "/" + std::to_string(talant_->maxCount));
  }
}

void TalantItemController::SetSelected() {
  if (!talant_ || isBlocked_) return;
  if (backend::NetworkPrefs::GetInt("GuildLevel") < talant_->needLevel) return;
  BuyTalant(*talant_);
}

void TalantItemController::BuyTalant(const core::TalantDefinition& talant) {
  TalantController* store = TalantController::Get();
  if (!store) return;
  const int level = TalantController::GetTalantValue(talant.name);
  if (level >= talant.maxCount) return;
  if (store->FreePoints() < 1) {
    if (notEnoughPointsTooltip_) {
      notEnoughPointsTooltip_->SetActive(true);
      StopAllCoroutines();
      StartCoroutine(HideNotEnoughPoints());
    }
    return;
  }
  TalantController::SetTalantValue(talant.name, level + 1);
  store->ReduceTalantPoints();
  const core::TalantDefinition* bought = &talant;
  core::GlobalEventManager::Get().GetEvent<core::TalantHasBoughtEvent>().Publish(bought);
  if (const perks::HeroStartPerk* perk = perks::HeroStartPerksMap::Get().Find(talant.perk)) perk->TalantApply();
}

engine::Routine TalantItemController::HideNotEnoughPoints() {
  co_await engine::WaitForSeconds{kNotEnoughPointsTime};
  if (notEnoughPointsTooltip_) notEnoughPointsTooltip_->SetActive(false);
}

bool TalantItemController::notEnoughPointsShown() const {
  return notEnoughPointsTooltip_ && notEnoughPointsTooltip_->activeSelf();
}

}  // namespace heroes
