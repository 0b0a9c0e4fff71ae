/*
 * Show writes the texts at once and starts a wait; when that ends, Slide makes the group opaque
 * and plays the slide, whose end calls HideNow. The pending wait and the running slide are both
 * kept, so that a later step can stop them.
 */
#include "src/ui/widgets/TextBanner.h"

#include "engine/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTable.h"

namespace ui {

void TextBanner::BindWidgets(engine::WidgetTable& t) {
  t.Widget("", &TextBanner::canvasGroup_);
  t.Widget("Name", &TextBanner::name_);
  t.Widget("Description", &TextBanner::description_);
}

void TextBanner::Awake() {
  // Shown or not, a banner never takes the presses meant for the HUD under it.
  if (engine::CanvasGroup* group = canvasGroup_.get()) {
    group->set_interactable(false);
    group->set_blocksRaycasts(false);
  }
  HideNow();
}

void TextBanner::OnDestroy() {
  // The slide's end callback holds a bare this, so it must not outlive the banner.
  if (slide_) slide_->Kill();
}

void TextBanner::Show(const std::string& nameTerm, const std::string& descriptionTerm) {
  if (engine::Text* text = name_.get()) text->set_text(engine::Localization::Translate(nameTerm));
  if (engine::Text* text = description_.get()) text->set_text(engine::Localization::Translate(descriptionTerm));
  // Only the wait restarts here. A slide already running carries on with the new texts until the
  // wait is over and Slide replaces it.
  if (delay_) StopCoroutine(delay_);
  delay_ = StartCoroutine(SlideLater());
}

engine::Routine TextBanner::SlideLater() {
  co_await engine::WaitForSeconds{kDelay};
  // Cleared once the wait is over, so a later Show does not try to stop a routine that has
  // finished.
  delay_ = {};
  Slide();
}

void TextBanner::Slide() {
  if (slide_) slide_->Kill();
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(1);
  slide_ = BannerSlide::Play(gameObject(), [this] { HideNow(); });
}

void TextBanner::HideNow() {
  if (engine::CanvasGroup* group = canvasGroup_.get()) group->set_alpha(0);
}

// Still false during the delay after a first Show, since alpha rises only in Slide.
bool TextBanner::isShown() const { return canvasGroup_ && canvasGroup_->alpha() > 0; }

}  // namespace ui
