/*
 * Moves an objectives list between two heights and keeps its two buttons in step. Open, Close and
 * ShowCurState all go through Slide, which ends a running tween before it sets a new target; Open
 * and Close also store the choice. Bind has to come first, since without a content Slide returns
 * before it touches anything.
 */
#include "src/hud/ObjectivesSlide.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "src/backend/store/NetworkPrefs.h"
#include "src/hud/ProgressItem.h"

namespace hud {

namespace {
constexpr const char* kObjectivesStateKey = "ObjectivesState";
}

void ObjectivesSlide::ShowLines(const std::vector<ProgressItem*>& lines, bool all) {
  const auto current = std::find_if(lines.begin(), lines.end(), [](const ProgressItem* item) { return !item->IsFinished(); });
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    // With lines done, done, open, open, current is the third, so the second and third show. If
    // the first line is still open, it shows alone.
    const bool shown = all || (current == lines.end() ? it + 1 == lines.end() : it == current || it + 1 == current);
    (*it)->gameObject().SetActive(shown);
  }
}

void ObjectivesSlide::CreateState() {
  // Writes only when the key is missing, so a stored 0 from Close survives.
  if (!backend::NetworkPrefs::HasKey(kObjectivesStateKey)) backend::NetworkPrefs::SetInt(kObjectivesStateKey, 1);
}

void ObjectivesSlide::Bind(engine::RectTransform& content, engine::GameObject& openButton, engine::GameObject& closeButton,
                           engine::GameObject& owner) {
  content_ = &content;
  openButton_ = &openButton;
  closeButton_ = &closeButton;
  owner_ = &owner;
}

void ObjectivesSlide::ShowCurState() { Slide(kOpenY, 0.0f); }

void ObjectivesSlide::Open() {
  Slide(kOpenY, kSlideSeconds);
  backend::NetworkPrefs::SetInt(kObjectivesStateKey, 1);
}

void ObjectivesSlide::Close() {
  Slide(kShutY, kSlideSeconds);
  backend::NetworkPrefs::SetInt(kObjectivesStateKey, 0);
}

void ObjectivesSlide::Kill() {
  if (slide_) slide_->Kill();
  slide_ = nullptr;
}

void ObjectivesSlide::Slide(float y, float seconds) {
  engine::RectTransform* content = content_.get();
  if (!content) return;
  // Two tweens on the same height would pull against each other, and an old one could move the
  // list after a direct placement.
  Kill();
  if (seconds > 0.0f) {
    slide_ = engine::UiTweens::AnchorPosY(*content, y, seconds);
    if (engine::GameObject* owner = owner_.get()) slide_->SetLink(*owner);
  } else {
    content->set_anchoredPosition(engine::Vector2(content->anchoredPosition().x, y));
  }
  // The exact float comparison works because callers pass the kOpenY and kShutY constants
  // themselves. The buttons switch as the slide starts, not when it ends.
  if (engine::GameObject* open = openButton_.get()) open->SetActive(y != kOpenY);
  if (engine::GameObject* close = closeButton_.get()) close->SetActive(y == kOpenY);
}

}  // namespace hud
