/*
 * Runs a window of talent cells with the free points and a badge that counts the levels within
 * reach. Awake hides the window, subscribes to the bus and makes the cells from the store's map.
 * Show and Hide share fade_ and closing_, the running fade and the delayed close, and Show cancels
 * whatever Hide left going. Selections, purchases and the shop's levels all lead to UpdateView,
 * while the counts are summed from the cells, which read the stored levels.
 */
#include "src/heroes/talents/TalantsPanelController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/TalantDefinition.h"
#include "src/heroes/TalantEvents.h"
#include "src/heroes/TalantMap.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/TalantItemController.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/TalentsWindowGamepadController.h"

namespace heroes {

void TalantsPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TalantsPanelController::canvasGroup_);
  t.Widget("frame/currPoints", &TalantsPanelController::currPoints_);
  t.Widget("frame/talents", &TalantsPanelController::content_);
  t.Widget("frame/freePoints", &TalantsPanelController::freePointsUI_);
  t.Widget("gamepad", &TalantsPanelController::gamepadController_);
}

// Hiding and subscribing come before the store is checked, so a window left without cells is still
// hidden.
void TalantsPanelController::Awake() {
  HideNow();
  subs_.Add<core::TalantItemSelectEvent>(this, &TalantsPanelController::OnTalantItemSelect);
  subs_.Add<core::TalantHasBoughtEvent>(this, &TalantsPanelController::OnTalantItembought);
  // The random talent shop's levels show in the cells and the badge as well.
  subs_.Add<core::ApplyTalentEvent>(this, &TalantsPanelController::OnTalantItembought);
  const TalantController* store = TalantController::Get();
  if (!store || !content_) {
    engine::Log::Error("TalantsPanelController: no talent store; the window has no cells");
    return;
  }
  for (const core::TalantDefinition& talant : store->talantMap().talants) {
    if (KindOfTalant(talant.name) != TalantKind::talent) continue;
    engine::GameObject* cell = engine::Layouts::Instantiate("TalantItem", content_.get());
    auto* item = cell ? cell->GetComponent<TalantItemController>() : nullptr;
    // A talent whose cell could not be made is skipped, and so is missing from the counts below as
    // well.
    if (!item) continue;
    item->Init(talant);
    talents_.emplace_back(item);
  }
  // Handed over after the loop, when the list is complete.
  if (gamepadController_) gamepadController_->set_talants(talents_);
}

void TalantsPanelController::OnEnable() { UpdateView(); }

void TalantsPanelController::OnDestroy() {
  subs_.Clear();
  if (fade_) fade_->Kill();
}

void TalantsPanelController::Show() {
  // The pending close has to stop first: it would call HideNow up to 0.4 seconds later and take
  // away the window just shown.
  if (closing_) StopCoroutine(closing_);
  closing_ = {};
  // A fade still running would go on pulling the alpha to 0 after SetShown.
  if (fade_) fade_->Kill();
  fade_.reset();
  isShow_ = true;
  if (canvasGroup_) canvasGroup_->SetShown(true);
  UpdateView();
  ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get();
  if (pad && engine::Input::gamepadConnected()) pad->SetWindowController(gamepadController_.get());
}

void TalantsPanelController::Hide() {
  // A second Hide during the fade returns here, so neither the fade nor the wait starts over.
  // isShow_ drops at once, which makes shown() false while the window is still fading.
  if (!isShow_) return;
  isShow_ = false;
  if (canvasGroup_) {
    fade_ = engine::UiTweens::Fade(*canvasGroup_, 0.0f, kHideTime);
    fade_->SetLink(*this);
  }
  if (closing_) StopCoroutine(closing_);
  closing_ = StartCoroutine(CloseAfterAnimation());
}

engine::Routine TalantsPanelController::CloseAfterAnimation() {
  co_await engine::WaitForSeconds{kHideTime};
  // Emptied before hiding, so that a later Show does not try to stop a coroutine that has run its
  // course.
  closing_ = {};
  HideNow();
}

// The end state without animation, used by Awake and at the end of the fade. It also hands the pad
// back, before the window's pad controller is deactivated.
void TalantsPanelController::HideNow() {
  isShow_ = false;
  if (fade_) fade_->Kill();
  fade_.reset();
  if (canvasGroup_) canvasGroup_->SetShown(false);
  if (ui::TalentsWindowGamepadController* pad = gamepadController_.get()) {
    if (ui::GamepadWindowManager* manager = ui::GamepadWindowManager::Get()) manager->ReturnFrom(pad);
    pad->Deactivate();
  }
}

void TalantsPanelController::OnTalantItemSelect(const core::TalantDefinition* const&) { UpdateView(); }
void TalantsPanelController::OnTalantItembought(const core::TalantDefinition* const&) { UpdateView(); }

// Writes only the window's own numbers and touches no cell: those redraw through their own
// subscriptions. The badge does not depend on that, since its count reads the stored levels.
void TalantsPanelController::UpdateView() {
  TalantController* store = TalantController::Get();
  if (!store) return;
  if (currPoints_) currPoints_->set_text(std::to_string(store->FreePoints()));
  UpdateFreePointsUI();
  store->UpdateTalants();
}

// Also true for a window without cells, whose sum is 0.
bool TalantsPanelController::IsAllTalentsBought() const { return GetNotBoughtTalentsSlotsCount() == 0; }

// Closed cells add their unlearned levels too; a reference that has become empty adds nothing.
int TalantsPanelController::GetNotBoughtTalentsSlotsCount() const {
  int count = 0;
  for (const engine::Ref<TalantItemController>& item : talents_) {
    if (const TalantItemController* cell = item.get()) count += cell->GetFreeSlotsCount();
  }
  return count;
}

// With 5 free points and 3 unlearned levels this is 3; with 2 points and 7 levels it is 2.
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

// The new badge gets its count at once instead of waiting for the next event. The badge it
// replaces is no longer updated, and null is accepted.
void TalantsPanelController::set_freePointsUI(FreePointsUIController* badge) {
  freePointsUI_ = badge;
  UpdateFreePointsUI();
}

}  // namespace heroes
