#include "src/heroes/talents/SchemesUIController.h"

#include <string>

#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/heroes/talents/TalantKinds.h"

namespace heroes {

void SchemesUIController::BindWidgets(engine::WidgetTable& t) { t.Widget("content", &SchemesUIController::content_); }

void SchemesUIController::Awake() {
  const TalantController* store = TalantController::Get();
  if (!store || !content_) return;
  for (const core::TalantDefinition& talant : store->talantMap().talants) {
    const TalantKind kind = KindOfTalant(talant.name);
    if (kind == TalantKind::talent) continue;
    engine::GameObject* cell = engine::Layouts::Instantiate("SchemeItem", content_.get());
    auto* scheme = cell ? cell->GetComponent<SchemeUIController>() : nullptr;
    if (!scheme) continue;
    scheme->Init(talant, kind == TalantKind::scheme);
    schemes_.push_back(scheme);
  }
}

void SchemesUIController::Start() {
  if (newSchemesBadge_) newSchemesBadge_->SetCount(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey));
}

void SchemesUIController::OnShow() {
  for (SchemeUIController* scheme : schemes_) scheme->UpdateView();
  engine::DeviceSettings::SetInt(TalantController::kNewSchemesCountKey, 0);
  if (newSchemesBadge_) newSchemesBadge_->SetCount(0);
}

}  // namespace heroes
