/*
 * Switches one overlay between a waiting view, a timed "try later" view and hidden. Visibility
 * lives in the canvas group, while the active flags of the two child objects choose the view.
 */
#include "src/shop/CheckADPanel.h"

#include "engine/Singleton.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace shop {

void CheckADPanel::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &CheckADPanel::group_);
  t.Widget("Frame/Waiting", &CheckADPanel::waiting_);
  t.Widget("Frame/TryAgain", &CheckADPanel::tryAgain_);
}

void CheckADPanel::Awake() {
  // A later copy of the panel stops here and leaves the first one in charge.
  if (!engine::Singleton<CheckADPanel>::KeepFirst(*this)) return;
  Hide();
}

// Exactly one of the two views is active, and blocking raycasts keeps input from reaching what
// lies beneath.
void CheckADPanel::Show(bool waiting) {
  if (engine::GameObject* w = waiting_.get()) w->SetActive(waiting);
  if (engine::GameObject* t = tryAgain_.get()) t->SetActive(!waiting);
  if (engine::CanvasGroup* g = group_.get()) {
    g->set_alpha(1);
    g->set_interactable(true);
    g->set_blocksRaycasts(true);
  }
}

void CheckADPanel::ShoWaitingPanel() { Show(true); }

// The child flags stay as they were, which is why waitingShown and tryLaterShown test the alpha as
// well as activeSelf.
void CheckADPanel::Hide() {
  if (engine::CanvasGroup* g = group_.get()) {
    g->set_alpha(0);
    g->set_interactable(false);
    g->set_blocksRaycasts(false);
  }
}

void CheckADPanel::ShowTryLaterPanel() { StartCoroutine(TryLater()); }

engine::Routine CheckADPanel::TryLater() {
  Show(false);
  co_await engine::WaitForSeconds{2.0f};
  Hide();
}

bool CheckADPanel::waitingShown() const {
  const engine::CanvasGroup* g = group_.get();
  return g && g->alpha() > 0 && waiting_ && waiting_->activeSelf();
}

bool CheckADPanel::tryLaterShown() const {
  const engine::CanvasGroup* g = group_.get();
  return g && g->alpha() > 0 && tryAgain_ && tryAgain_->activeSelf();
}

}  // namespace shop
