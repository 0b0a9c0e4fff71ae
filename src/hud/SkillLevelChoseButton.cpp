/*
 * Fills the improve button's cell and tracks whether it can take focus. SetMaxLevelDescription and
 * SetEmptySkill close the cell by raising the cover and clearing canUse_; Select then does nothing
 * until ResetHighlights opens it again, so a caller resets first and fills afterwards. Title and
 * description are kept as localization terms on the text widgets, and the getters read those terms
 * back, not the displayed words. Selection has no field either: it is whether the background
 * object is active.
 */
#include "src/hud/SkillLevelChoseButton.h"

#include "engine/GameObject.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/WidgetTable.h"

namespace hud {

namespace {
const std::string kNoTerm;

void SetChooserTerm(engine::Text* text, const std::string& term) {
  if (text) engine::UiBuilder(text->gameObject()).Term(term);
}

// Returns a reference, so the fallback for a missing text or LocalizedText is the namespace-level
// kNoTerm, which outlives the call.
const std::string& ChooserTermOf(const engine::Text* text) {
  const auto* localized = text ? text->gameObject().GetComponent<engine::LocalizedText>() : nullptr;
  return localized ? localized->term() : kNoTerm;
}
}  // namespace

void SkillLevelChoseButton::BindWidgets(engine::WidgetTable& t) {
  t.Widget("Title", &SkillLevelChoseButton::title_);
  t.Widget("Description", &SkillLevelChoseButton::description_);
  t.Widget("Image", &SkillLevelChoseButton::image_);
  t.Widget("SelectingBg", &SkillLevelChoseButton::selectingBg_);
  t.Widget("BlackHower", &SkillLevelChoseButton::blackHower_);
  t.Widget("ImageFrame", &SkillLevelChoseButton::imageFrame_);
  t.Widget("", &SkillLevelChoseButton::button_);
}

void SkillLevelChoseButton::SetCover(bool covered) {
  if (engine::GameObject* cover = blackHower_.get()) cover->SetActive(covered);
}

void SkillLevelChoseButton::ResetHighlights() {
  canUse_ = true;
  SetCover(false);
  if (engine::GameObject* bg = selectingBg_.get()) bg->SetActive(false);
}

void SkillLevelChoseButton::SetTitle(const std::string& term) {
  SetChooserTerm(title_.get(), term);
}

void SkillLevelChoseButton::SetImage(const std::string& sprite) {
  engine::Image* image = image_.get();
  if (!image) return;
  image->set_sprite(sprite);
  // An empty sprite name switches the image object off; a later non-empty one switches it back on.
  image->gameObject().SetActive(!sprite.empty());
}

void SkillLevelChoseButton::SetDescription(const std::string& term) {
  SetChooserTerm(description_.get(), term);
}

// Replaces only the description, so the title and image set before it stay in place.
void SkillLevelChoseButton::SetMaxLevelDescription() {
  SetDescription(kImprovedToMaximum);
  SetCover(true);
  canUse_ = false;
}

void SkillLevelChoseButton::SetEmptySkill() {
  SetTitle({});
  SetImage({});
  SetDescription(kNothingToImprove);
  SetCover(true);
  canUse_ = false;
}

void SkillLevelChoseButton::Select() {
  if (!canUse_) return;
  engine::AudioManager::Get().Play("perkSelect");
  if (engine::GameObject* bg = selectingBg_.get()) bg->SetActive(true);
  if (engine::GameObject* frame = imageFrame_.get()) frame->SetActive(true);
}

void SkillLevelChoseButton::Deselect() {
  // canUse_ is not checked here, so a cell closed while it was selected can still lose its
  // highlight.
  if (engine::GameObject* bg = selectingBg_.get()) bg->SetActive(false);
  if (engine::GameObject* frame = imageFrame_.get()) frame->SetActive(false);
}

void SkillLevelChoseButton::Use() {
  if (engine::Button* button = button_.get()) button->Press();
}

const std::string& SkillLevelChoseButton::title() const { return ChooserTermOf(title_.get()); }

const std::string& SkillLevelChoseButton::description() const { return ChooserTermOf(description_.get()); }

bool SkillLevelChoseButton::isSelected() const {
  const engine::GameObject* bg = selectingBg_.get();
  return bg && bg->activeSelf();
}

}  // namespace hud
