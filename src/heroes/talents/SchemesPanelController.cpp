/*
 * Runs a window of two tabs, each with a grid. Awake hands both grids their texts and talents and
 * subscribes to the tabs; a selected tab then comes back through OnTabSelect, which swaps the
 * grids and passes the index to the pad's controller. tabs_ and windows_ run in parallel, so one
 * index means a tab and its grid. Show and Hide share hiding_, the handle of the delayed hide,
 * which lets either of them cancel a closing under way. The opener's badge is set through
 * SetBadge, from the device's stored count or from what the tokens can buy.
 */
#include "src/heroes/talents/SchemesPanelController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/DataAssets.h"
#include "engine/DeviceSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickSource.h"
#include "engine/ui/Listen.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/heroes/SchemeTabSelect.h"
#include "src/heroes/TalantController.h"
#include "src/heroes/talents/FreePointsUIController.h"
#include "src/heroes/talents/SchemeUIController.h"
#include "src/heroes/talents/SchemesUIController.h"
#include "src/heroes/talents/TalantKinds.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/gamepad/SchemesGamepadController.h"
#include "src/ui/widgets/CounterUI.h"

namespace heroes {

namespace {
// The empty deleter makes this a non-owning pointer to the loaded asset, which must stay loaded as
// long as the animator uses it.
std::shared_ptr<const engine::AnimatorController> WindowAnimator() {
  const auto& controller = engine::DataAssets::Load<engine::AnimatorController>(SchemesPanelController::kAnimatorAsset);
  return std::shared_ptr<const engine::AnimatorController>(&controller, [](const engine::AnimatorController*) {});
}

// A tab's press selects it.
void ListenToPresses(SchemeTabSelect& tab) {
  engine::GameObject& go = tab.gameObject();
  // The tab's ClickSource is preferred and its Button is the fallback. With neither, no press is
  // listened to, but SelectTabForGamepad can still select the tab.
  auto* source = go.GetComponent<engine::ClickSource>();
  engine::Button* button = go.GetComponent<engine::Button>();
  if (!source && !button) return;
  engine::Listen(source ? source->onClick() : button->onClick(), &tab, [](SchemeTabSelect& pressed) { pressed.Select(); });
}
}  // namespace

void SchemesPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &SchemesPanelController::canvasGroup_);
  t.Widget("frame/tabs/schemesTab", &SchemesPanelController::schemesTab_);
  t.Widget("frame/tabs/tomesTab", &SchemesPanelController::tomesTab_);
  t.Widget("frame/tabs/schemesTab/counter", &SchemesPanelController::schemesCounter_);
  t.Widget("frame/tabs/tomesTab/counter", &SchemesPanelController::tomesCounter_);
  t.Widget("frame/schemes", &SchemesPanelController::schemesGrid_);
  t.Widget("frame/tomes", &SchemesPanelController::tomesGrid_);
  t.Widget("frame/gamepadHint", &SchemesPanelController::gamepad_);
  t.Click("frame/closeButton", &SchemesPanelController::Hide);
}

// The tabs, the grids and gamepad_ must be bound by now, as they are used here without a null
// check. The counters may be missing, since the grids check theirs.
void SchemesPanelController::Awake() {
  engine::Animator* animator = GetComponent<engine::Animator>();
  if (!animator) animator = &gameObject().AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(WindowAnimator());
  animator_ = animator;
  if (canvasGroup_) canvasGroup_->SetShown(false);

  // The order matters: OnTabSelect finds a tab's position here and opens the grid at the same
  // position, and Show opens index 0, the schemes.
  tabs_ = {schemesTab_, tomesTab_};
  windows_ = {schemesGrid_, tomesGrid_};
  const TalantController* store = TalantController::Get();
  if (!store) engine::Log::Error("schemes window: no talent store, the grids stay empty");
  // Setup and set_schemeMap belong before the grids' Start, which builds the cells from these
  // texts and lists. Without a store the lists are not set, but the rest of the window is still
  // wired.
  schemesGrid_->Setup(true, "tkClosedScheme", "tkSchemeOpenDescription", schemesCounter_.get(), gamepad_.get());
  tomesGrid_->Setup(false, "tkClosedTome", "", tomesCounter_.get(), gamepad_.get());
  if (store) {
    schemesGrid_->set_schemeMap(TalantsOfKind(store->talantMap(), TalantKind::scheme));
    tomesGrid_->set_schemeMap(TalantsOfKind(store->talantMap(), TalantKind::tome));
  }
  for (const engine::Ref<SchemesUIController>& grid : windows_) grid->Hide();
  gamepad_->set_schemesPanelController(this);
  for (const engine::Ref<SchemeTabSelect>& tab : tabs_) {
    // One id is kept per tab, in the order of tabs_, so that OnDestroy can pair them again by
    // index.
    tabSubscriptions_.push_back(tab->onTabSelect().Subscribe([this](SchemeTabSelect* selected) { OnTabSelect(selected); }));
    ListenToPresses(*tab);
  }
}

void SchemesPanelController::Start() { ShowNewSchemesCount(); }

// The callbacks hold this window's this, so they are taken off any tab that still exists; a tab
// already gone is skipped.
void SchemesPanelController::OnDestroy() {
  for (std::size_t i = 0; i < tabs_.size() && i < tabSubscriptions_.size(); ++i) {
    if (SchemeTabSelect* tab = tabs_[i].get()) tab->onTabSelect().Unsubscribe(tabSubscriptions_[i]);
  }
  tabSubscriptions_.clear();
}

void SchemesPanelController::set_freePointsUIController(FreePointsUIController* badge) { freePointsUIController_ = badge; }

SchemeTabSelect* SchemesPanelController::tab(int index) const {
  return index >= 0 && index < tabsCount() ? tabs_[static_cast<std::size_t>(index)].get() : nullptr;
}

SchemesUIController* SchemesPanelController::window(int index) const {
  return index >= 0 && index < static_cast<int>(windows_.size()) ? windows_[static_cast<std::size_t>(index)].get() : nullptr;
}

// The steps rely on their order: a pending hide is cancelled first, the grids are refreshed before
// one is shown, and the stored count is zeroed before the badge reads it at the end.
void SchemesPanelController::Show() {
  // A show during the closing keeps the window up.
  if (hiding_) StopCoroutine(hiding_);
  // Cleared so that the next Show or Hide does not try to stop a coroutine that has already been
  // stopped.
  hiding_ = {};
  if (canvasGroup_) canvasGroup_->SetShown(true);
  engine::Log::Info("Show scheme panel");
  // The opener's badge gets this 0 from ShowNewSchemesCount below and, as a badge shows from 1 up,
  // disappears.
  engine::DeviceSettings::SetInt(TalantController::kNewSchemesCountKey, 0);
  // Schemes opened while the window was closed show as open.
  for (const engine::Ref<SchemesUIController>& grid : windows_) {
    if (SchemesUIController* shownGrid = grid.get()) shownGrid->Refresh();
  }
  if (SchemeTabSelect* first = tab(0)) first->Select();
  // The first grid is shown directly too, so its cells reach the pad's controller whatever the
  // tab's selection does.
  if (SchemesUIController* first = window(0)) first->Show();
  if (engine::Animator* animator = animator_.get()) animator->SetBool("isShow", true);
  ShowNewSchemesCount();
  ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get();
  // The pad takes over the window only if one is connected at the moment of opening.
  if (pad && gamepad_ && engine::Input::gamepadConnected()) pad->SetWindowController(gamepad_.get());
}

// The pad is given back at once, while the canvas group stays up so that the closing animation can
// be seen. A second Hide during the wait stops the first coroutine and starts the 0.4 seconds
// again.
void SchemesPanelController::Hide() {
  if (engine::Animator* animator = animator_.get()) animator->SetBool("isShow", false);
  if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->ReturnFrom(gamepad_.get());
  if (hiding_) StopCoroutine(hiding_);
  hiding_ = StartCoroutine(HideLater());
}

engine::Routine SchemesPanelController::HideLater() {
  co_await engine::WaitForSeconds{kHideTime};
  // The handle is dropped as soon as the wait is over, so hiding_ is set only while a closing can
  // still be cancelled.
  hiding_ = {};
  if (canvasGroup_) canvasGroup_->SetShown(false);
  for (const engine::Ref<SchemeTabSelect>& tab : tabs_) {
    if (SchemeTabSelect* look = tab.get()) look->Deselect();
  }
  for (const engine::Ref<SchemesUIController>& grid : windows_) {
    if (SchemesUIController* hidden = grid.get()) hidden->Hide();
  }
}

bool SchemesPanelController::shown() const { return canvasGroup_ && canvasGroup_->shown(); }

// A tab that is not in tabs_ is ignored. The other grids are hidden before the chosen one is
// shown, and the index goes to the pad's controller last.
void SchemesPanelController::OnTabSelect(SchemeTabSelect* selected) {
  const auto found = std::find_if(tabs_.begin(), tabs_.end(), [selected](const engine::Ref<SchemeTabSelect>& tab) { return tab.get() == selected; });
  if (found == tabs_.end()) return;
  const std::size_t index = static_cast<std::size_t>(found - tabs_.begin());
  for (const engine::Ref<SchemeTabSelect>& tab : tabs_) {
    if (SchemeTabSelect* look = tab.get()) look->Deselect();
  }
  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (SchemesUIController* grid = windows_[i].get(); grid && i != index) grid->Hide();
  }
  if (SchemesUIController* grid = window(static_cast<int>(index))) grid->Show();
  if (gamepad_) gamepad_->set_curTubNum(static_cast<int>(index));
}

void SchemesPanelController::SelectTabForGamepad(int index) {
  SchemeTabSelect* selected = tab(index);
  if (!selected) {
    engine::Log::Error("schemes window: no tab " + std::to_string(index));
    return;
  }
  selected->Select();
}

void SchemesPanelController::ShowNewSchemesCount() {
  SetBadge(engine::DeviceSettings::GetInt(TalantController::kNewSchemesCountKey));
}

// Takes the smaller of what is open and unbought in both grids and what the tokens cover. With 37
// tokens at 10 each the division gives 3, so 5 open items make the badge 3 and 2 open items make
// it 2.
void SchemesPanelController::UpdateCanBuySchemesCount() {
  int open = 0;
  for (const engine::Ref<SchemesUIController>& grid : windows_) {
    if (const SchemesUIController* counted = grid.get()) open += counted->GetOpenSchemesCount();
  }
  const int affordable = backend::NetworkPrefs::GetInt(SchemeUIController::kTokensKey) / SchemeUIController::GetSchemeCost();
  // The inner max keeps a negative balance from giving a negative count: -25 tokens divide to -2
  // and count as 0.
  SetBadge(std::min(open, std::max(0, affordable)));
}

void SchemesPanelController::SetBadge(int count) {
  if (FreePointsUIController* badge = freePointsUIController_.get()) badge->SetCount(count);
}

}  // namespace heroes
