#include "src/player/hero/LevelUpStatusText.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/loc/Localization.h"

namespace player {

void LevelUpStatusText::OnEnable() {
  WorldLabel::OnEnable();
  // Translated on every showing: the language may have changed since the last one.
  text_ = engine::Localization::Translate("tkLevelUp");
  shown_ = 0;
}

void LevelUpStatusText::Update() { shown_ += engine::Time::deltaTime(); }

float LevelUpStatusText::height() const { return kRise * std::min(shown_ / kLifetime, 1.0f); }

engine::WorldLabel::Content LevelUpStatusText::content() const {
  Content c;
  c.name = text_;
  c.alpha = std::max(0.0f, 1.0f - shown_ / kLifetime);
  return c;
}

}  // namespace player
