/*
 * Animates a reward text from a single progress value running from 0 to 1 over kDuration, from
 * which alpha, scale and height are all computed. Awake must run first, since the other methods
 * use the text and group unchecked.
 */
#include "src/ui/widgets/ResourceRewardText.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ui {

void ResourceRewardText::Awake() {
  text_ = gameObject().GetComponent<engine::Text>();
  if (!text_) text_ = &gameObject().AddComponent<engine::Text>();
  group_ = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group_) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
}

void ResourceRewardText::SetText(std::string text) { text_->set_text(std::move(text)); }

const std::string& ResourceRewardText::text() const { return text_->text(); }

void ResourceRewardText::PlayAnimation() {
  elapsed_ = 0;
  // The height is read here, so the object has to be placed before it is played.
  startY_ = transform().position().y;
  playing_ = true;
  group_->set_alpha(0);
}

void ResourceRewardText::Update() {
  if (!playing_) return;
  elapsed_ += engine::Time::deltaTime();
  const float t = std::min(elapsed_ / kDuration, 1.0f);
  // In over the first fifth, out over the last third.
  const float alpha = t < 0.2f ? t / 0.2f : (t > 0.67f ? (1.0f - t) / 0.33f : 1.0f);
  group_->set_alpha(std::clamp(alpha, 0.0f, 1.0f));
  // Grows along with the fade-in: at 0.12 s progress is 0.1, alpha 0.5 and scale 0.8.
  const float scale = 0.6f + 0.4f * std::min(t / 0.2f, 1.0f);
  transform().set_localScale({scale, scale, 1.0f});
  engine::Vector3 position = transform().position();
  // Computed from the start height rather than added up, so frame length doesn't matter: halfway
  // it is 30 up.
  position.y = startY_ + kRise * t;
  transform().set_position(position);
  if (t >= 1.0f) {
    playing_ = false;
    engine::Destroy(gameObject());
  }
}

}  // namespace ui
