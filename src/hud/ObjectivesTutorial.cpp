/*
 * Decides in Awake whether the account still needs the tip, and if so waits for a player to be
 * created before showing it after a delay. Closing the tip drops the subscription and stores the
 * seen mark, which the next Awake reads.
 */
#include "src/hud/ObjectivesTutorial.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/run/GameManagerEvents.h"

namespace hud {

void ObjectivesTutorial::BindWidgets(engine::WidgetTable& t) {
  t.Widget("tip", &ObjectivesTutorial::tip_);
  t.Widget("closeTipButton", &ObjectivesTutorial::closeTipButton_);
  t.Click("closeTipButton", &ObjectivesTutorial::CloseTip);
}

void ObjectivesTutorial::Awake() {
  Show(false);
  // An account past its first start, or one that closed the tip, is not shown it.
  if (backend::NetworkPrefs::HasKey("AccountLevel") || backend::NetworkPrefs::HasKey("AccountProgressValue") ||
      backend::NetworkPrefs::GetInt(kSeenKey) != 0) {
    // With no subscription made, nothing starts ShowLater and the tip stays hidden.
    return;
  }
  subs_.Add<core::PlayerCreateEvent>(this, &ObjectivesTutorial::OnPlayerCreate);
}

void ObjectivesTutorial::OnDestroy() { subs_.Clear(); }

void ObjectivesTutorial::OnPlayerCreate(core::PlayerCreateEventArgs* const&) {
  // waiting_ is not reset, so further create events on this component start no second timer.
  if (waiting_) return;
  waiting_ = true;
  StartCoroutine(ShowLater());
}

engine::Routine ObjectivesTutorial::ShowLater() {
  co_await engine::WaitForSeconds{kShowDelay};
  Show(true);
}

void ObjectivesTutorial::CloseTip() {
  Show(false);
  subs_.Clear();
  backend::NetworkPrefs::SetInt(kSeenKey, 1);
}

void ObjectivesTutorial::Show(bool shown) {
  tip_->SetActive(shown);
  closeTipButton_->SetActive(shown);
}

bool ObjectivesTutorial::isShown() const { return tip_->activeSelf(); }

}  // namespace hud
