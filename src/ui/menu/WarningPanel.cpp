/*
 * Runs the warning as one coroutine that shows the group, holds it, fades it and hides it. The
 * handle in fade_ lets a new warning replace the running one.
 */
#include "src/ui/menu/WarningPanel.h"

#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

namespace {
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void WarningPanel::BindWidgets(engine::WidgetTable& t) { t.Widget("", &WarningPanel::group_); }

WarningPanel* WarningPanel::Get() { return engine::Singleton<WarningPanel>::Get(); }

void WarningPanel::Awake() { group_->SetShown(false); }

float WarningPanel::alpha() const { return group_->alpha(); }

void WarningPanel::ShowInvalidID() {
  // Without this an older fade would go on writing the alpha and hide the new warning early.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(Fade(1.0f));
}

engine::Routine WarningPanel::Fade(float wait) {
  group_->SetShown(true);
  co_await engine::WaitForSeconds{wait};
  for (float left = kFadeSeconds; left > 0; left -= engine::Time::deltaTime()) {
    // Doubling maps the half second left onto full alpha: 0.5 gives 1, 0.25 gives 0.5.
    group_->set_alpha(2 * left);
    co_await engine::NextFrame{};
  }
  group_->SetShown(false);
  fade_ = {};
}

}  // namespace ui
