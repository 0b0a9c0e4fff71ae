/*
 * Runs the atlas window: Awake pairs the tabs and card grids found below it by position, hands
 * each grid its cards, and enables the first tab. ShowWindow and HideWindow then toggle it through
 * two canvas groups: the outer one switches the window as a whole, while the content group carries
 * the fade. closing_ holds the pending close and is the state both paths consult, so a window
 * fading out counts as not shown. The pad controller gets the tabs here, takes over input when the
 * window opens with a gamepad connected, and gives it back once the close ends.
 */
#include "src/heroes/AtlasPanelController.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WidgetTable.h"
#include "src/core/data/CardsDataBase.h"
#include "src/heroes/AtlasController.h"
#include "src/heroes/atlas/CardsPanelController.h"
#include "src/ui/gamepad/AtlasWindowGamepadController.h"
#include "src/ui/gamepad/GamepadWindowManager.h"
#include "src/ui/widgets/TabController.h"

namespace heroes {
namespace {

constexpr float kShowSeconds = 0.2f;

// The grids' cards in tab order. Passive spell cards are never stored, so they read closed.
struct Kind {
  // A function rather than a reference, so the database is fetched when Awake calls it, not while
  // this constant table is built.
  const core::CardsDataBase& (*cards)();
  const char* prefix;
};
// Row i serves the i-th grid found below the window, so reordering rows or grids alone would show
// cards under the wrong tab.
constexpr Kind kKinds[] = {{&core::CardsDataBase::Mobs, AtlasController::mobsPrefix},
                           {&core::CardsDataBase::StartPerks, AtlasController::startPerksPrefix},
                           {&core::CardsDataBase::Items, AtlasController::itemsPrefix},
                           {&core::CardsDataBase::Spells, AtlasController::spellsPrefix},
                           {&core::CardsDataBase::Bosses, AtlasController::bossesPrefix},
                           {&core::CardsDataBase::PassiveSpells, "passive_spell_card_"}};

}  // namespace

void AtlasPanelController::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &AtlasPanelController::canvasGroup_);
  t.Widget("Content", &AtlasPanelController::content_);
}

AtlasPanelController* AtlasPanelController::Get() { return engine::Singleton<AtlasPanelController>::Get(); }

void AtlasPanelController::Awake() {
  std::vector<ui::TabController*> tabs;
  gameObject().GetComponentsInChildren<ui::TabController>(tabs, true);
  std::vector<CardsPanelController*> grids;
  gameObject().GetComponentsInChildren<CardsPanelController>(grids, true);
  atlasWindowGamepadController_ = gameObject().GetComponentInChildren<ui::AtlasWindowGamepadController>(true);
  if (grids.size() > std::size(kKinds)) {
    engine::Log::Error("AtlasPanelController: " + std::to_string(grids.size()) + " grids for " +
                       std::to_string(std::size(kKinds)) + " kinds of cards; the last show none");
  }
  // One entry per tab, null for a tab without a grid, so that index i means the same tab here and
  // in tabs_.
  std::vector<engine::Ref<engine::ScrollRect>> scrollRects;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    tabs_.emplace_back(tabs[i]);
    CardsPanelController* grid = i < grids.size() ? grids[i] : nullptr;
    scrollRects.emplace_back(grid ? grid->scrollRect() : nullptr);
    // A tab that already has a panel keeps it. AddCardToGamepadWindowController later finds the
    // tab by comparing this canvas group.
    if (grid && !tabs[i]->cardsPanelCanvasGr()) tabs[i]->SetCardsPanel(grid->canvasGroup());
  }
  for (std::size_t i = 0; i < grids.size(); ++i) {
    grids_.emplace_back(grids[i]);
    if (i < std::size(kKinds)) grids[i]->Setup(kKinds[i].cards(), kKinds[i].prefix);
    if (atlasWindowGamepadController_) grids[i]->SetCardsInRow(atlasWindowGamepadController_->cardsInRow());
  }
  if (atlasWindowGamepadController_) atlasWindowGamepadController_->SetTabs(tabs_, std::move(scrollRects));
  DisableAllTabs();
  if (!tabs.empty()) tabs.front()->EnableTab();
  // The authored alpha decides the starting state: at 0 the window starts hidden, above 0 it
  // counts as open without any ShowWindow call.
  isShow_ = canvasGroup_->alpha() > 0;
  // A window authored hidden takes no click until shown, and fades its content in at its first show.
  if (!isShow_) {
    canvasGroup_->SetShown(false);
    content_->set_alpha(0);
  }
}

void AtlasPanelController::DisableAllTabs() {
  for (const engine::Ref<ui::TabController>& tab : tabs_) {
    if (ui::TabController* t = tab.get()) t->DisableTab();
  }
}

// During the closing fade alpha is still above 0, so closing_ has to be tested as well.
bool AtlasPanelController::shown() const { return canvasGroup_->alpha() > 0 && !closing_; }

void AtlasPanelController::ShowWindow() {
  if (shown()) {
    HideWindow();
    return;
  }
  // A show during the close takes the window back rather than closing it again.
  if (closing_) StopCoroutine(closing_);
  // Must be emptied along with the stop, or shown() would stay false and the next ShowWindow would
  // not hide the window.
  closing_ = {};
  canvasGroup_->SetShown(true);
  ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get();
  if (pad && atlasWindowGamepadController_ && engine::Input::gamepadConnected()) {
    pad->SetWindowController(atlasWindowGamepadController_.get());
  }
  SetShow(true);
}

// A second call during the close starts no second countdown: hides at 0 s and 0.3 s still switch
// the window off at 0.4 s.
void AtlasPanelController::HideWindow() {
  SetShow(false);
  if (!closing_) closing_ = StartCoroutine(CloseAfterHide());
}

engine::Routine AtlasPanelController::CloseAfterHide() {
  co_await engine::WaitForSeconds{kCloseSeconds};
  // Cleared first, so the close no longer counts as pending when the pad calls below run.
  closing_ = {};
  canvasGroup_->SetShown(false);
  if (ui::AtlasWindowGamepadController* controller = atlasWindowGamepadController_.get()) {
    controller->Deactivate();
    if (ui::GamepadWindowManager* pad = ui::GamepadWindowManager::Get()) pad->ReturnFrom(controller);
  }
}

void AtlasPanelController::SetShow(bool show) {
  isShow_ = show;
  engine::CanvasGroup* content = content_.get();
  if (!content) return;
  // The old fade is killed first, since two running fades would both write the content's alpha.
  // The new one starts from whatever alpha was reached.
  if (animation_) animation_->Kill();
  animation_ = engine::UiTweens::Fade(*content, show ? 1.0f : 0.0f, show ? kShowSeconds : kCloseSeconds);
}

void AtlasPanelController::AddCardToGamepadWindowController(engine::CanvasGroup* cardsPanel, CardObjectController& card) {
  const auto tab = std::ranges::find_if(tabs_, [&](const engine::Ref<ui::TabController>& t) {
    // A null panel matches no tab, not even one whose own panel is null. The test of t also makes
    // the dereference of the found tab below valid.
    return t && cardsPanel && t->cardsPanelCanvasGr() == cardsPanel;
  });
  if (tab == tabs_.end()) {
    engine::Log::Error("AtlasPanelController: a card of a grid that belongs to no tab");
    return;
  }
  if (ui::AtlasWindowGamepadController* controller = atlasWindowGamepadController_.get()) controller->AddCardToTab(**tab, card);
}

}  // namespace heroes
