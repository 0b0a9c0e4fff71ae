/*
 * Drives a floating text from one timer, shown_, which OnEnable resets and Update advances. Both
 * the height and the opacity are computed from it on request.
 */
#include "src/player/hero/StatusText.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/loc/Localization.h"

namespace player {

void StatusText::SetTerm(std::string term, engine::Color color) {
  term_ = std::move(term);
  color_ = color;
}

void StatusText::OnEnable() {
  WorldLabel::OnEnable();
  // The language may have changed since the last showing.
  text_ = engine::Localization::Translate(term_);
  shown_ = 0;
}

void StatusText::Update() { shown_ += engine::Time::deltaTime(); }

// Stops rising at the end of the lifetime: 0.5 seconds in, the text is 0.75 up at half opacity;
// from 1 second on it stays at 1.5, fully transparent.
float StatusText::height() const { return kRise * std::min(shown_ / kLifetime, 1.0f); }

engine::WorldLabel::Content StatusText::content() const {
  Content c;
  c.name = text_;
  c.nameColor = color_;
  c.alpha = std::max(0.0f, 1.0f - shown_ / kLifetime);
  return c;
}

}  // namespace player
