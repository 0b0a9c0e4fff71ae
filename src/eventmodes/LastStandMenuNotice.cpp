/*
 * Carries a translation term across a scene change and shows its text once. The term waits in
 * static storage outside the component, so Leave can be called when no notice object exists yet.
 * OnFadeOut then moves it into the label and reveals the panel, which stays up until Hide.
 */
#include "src/eventmodes/LastStandMenuNotice.h"

#include <utility>

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"
#include "src/run/SceneChanger.h"

namespace eventmodes {

namespace {
struct PendingNotice {
  std::string term;
};
}  // namespace

void LastStandMenuNotice::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &LastStandMenuNotice::canvasGroup_);
  t.Widget("Frame/text", &LastStandMenuNotice::text_);
  t.Click("Frame/OkButton", &LastStandMenuNotice::Hide);
}

void LastStandMenuNotice::Leave(std::string term) { engine::ClientStatic<PendingNotice>().term = std::move(term); }

const std::string& LastStandMenuNotice::pendingTerm() { return engine::ClientStatic<PendingNotice>().term; }

void LastStandMenuNotice::Awake() {
  canvasGroup_->SetShown(false);
  subs_.Add<run::OnScreenChangerFadeOutEvent>(this, &LastStandMenuNotice::OnFadeOut);
}

void LastStandMenuNotice::OnDestroy() { subs_.Clear(); }

void LastStandMenuNotice::OnFadeOut() {
  std::string& term = engine::ClientStatic<PendingNotice>().term;
  if (term.empty()) return;
  if (text_) text_->set_text(engine::Localization::Translate(term));
  // The reference points at the stored term itself, so clearing it here makes the next fade-out
  // return early instead of showing the same notice again.
  term.clear();
  canvasGroup_->SetShown(true);
}

void LastStandMenuNotice::Hide() { canvasGroup_->SetShown(false); }

bool LastStandMenuNotice::isShown() const { return canvasGroup_->alpha() > 0.0f; }

}  // namespace eventmodes
