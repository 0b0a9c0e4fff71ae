#include "src/heroes/talents/TalantsPanelController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantKinds.h"

namespace heroes {

void TalantsPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TalantsPanelController::canvasGroup_);
  t.Widget("frame/currPoints", &TalantsPanelController::currPoints_);
  t.Widget("frame/talents", &TalantsPanelController::content_);
  t.Widget("frame/freePoints", &TalantsPanelController::freePointsUI_);
}

void TalantsPanelController::Awake() {
  Hide();
  const TalantController* store = TalantController::Get();
  if (!store || !content_) return;
  for (const core::TalantDefinition& talant : store->talantMap().talants) {
    if (KindOfTalant(talant.name) != TalantKind::talent) continue;
    engine::GameObject* cell = engine::Layouts::Instantiate("TalantItem", content_.get());
    auto* item = cell ? cell->GetComponent<TalantItemController>() : nullptr;
    if (!item) continue;
    item->Init(talant);
    talents_.push_back(item);
  }
}

void TalantsPanelController::Start() {
  subs_.Add<core::TalantHasBoughtEvent>(this, &TalantsPanelController::OnTalantItembought);
  UpdateView();
}

void TalantsPanelController::OnShow() {
  if (canvasGroup_) canvasGroup_->SetShown(true);
  UpdateView();
}

void TalantsPanelController::Hide() {
  if (canvasGroup_) canvasGroup_->SetShown(false);
}

bool TalantsPanelController::shown() const { return canvasGroup_ && canvasGroup_->shown(); }

void TalantsPanelController::OnTalantItembought(const core::TalantDefinition* const&) { UpdateView(); }

void TalantsPanelController::UpdateView() {
  TalantController* store = TalantController::Get();
  if (!store) return;
  if (currPoints_) currPoints_->set_text(std::to_string(store->FreePoints()));
  UpdateFreePointsUI();
  store->UpdateTalants();
}

bool TalantsPanelController::IsAllTalentsBought() const { return GetNotBoughtTalentsSlotsCount() == 0; }

int TalantsPanelController::GetNotBoughtTalentsSlotsCount() const {
  int count = 0;
  for (const TalantItemController* item : talents_) {
    count += std::max(0, item->talant()->maxCount - TalantController::GetTalantValue(item->talant()->name));
  }
  return count;
}

int TalantsPanelController::GetCanBoughtTalentsCount() const {
  const TalantController* store = TalantController::Get();
  return store ? std::min(store->FreePoints(), GetNotBoughtTalentsSlotsCount()) : 0;
}

bool TalantsPanelController::CanBuyTalents() const {
  const TalantController* store = TalantController::Get();
  return store && store->FreePoints() > 0 && !IsAllTalentsBought();
}

void TalantsPanelController::UpdateFreePointsUI() {
  if (freePointsUI_) freePointsUI_->SetCount(GetCanBoughtTalentsCount());
}

}  // namespace heroes
