/*
 * Shows the tip at the first map opening and hides it at a map tip click. isShown_ records that
 * the tip has had its turn and is never cleared, so isShown() stays true after the tip is gone,
 * while isTipShown() reads the present state.
 */
#include "src/hud/map/JinnForTutorIcon.h"

#include "engine/GameObject.h"
#include "engine/ui/WidgetTable.h"
#include "src/backend/tutorial/TutorialEvents.h"
#include "src/hud/MapEvents.h"

namespace hud {

void JinnForTutorIcon::BindWidgets(engine::WidgetTable& t) { t.Widget("Tip", &JinnForTutorIcon::tip_); }

void JinnForTutorIcon::Awake() {
  if (engine::GameObject* tip = tip_.get()) tip->SetActive(false);
  subs_.Add<OnMapOpenEvent>(this, &JinnForTutorIcon::OnMapOpen);
  subs_.Add<backend::OnNextMapTipClickEvent>(this, &JinnForTutorIcon::OnNextMapTipClick);
}

void JinnForTutorIcon::OnDestroy() { subs_.Clear(); }

bool JinnForTutorIcon::isTipShown() const {
  const engine::GameObject* tip = tip_.get();
  return tip && tip->activeSelf();
}

void JinnForTutorIcon::OnMapOpen() {
  if (isShown_) return;
  isShown_ = true;
  if (engine::GameObject* tip = tip_.get()) tip->SetActive(true);
}

void JinnForTutorIcon::OnNextMapTipClick() {
  // Leaves isShown_ alone, so a click before the first opening does not use up the tip.
  if (engine::GameObject* tip = tip_.get()) tip->SetActive(false);
}

}  // namespace hud
