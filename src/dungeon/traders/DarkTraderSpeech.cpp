/*
 * Builds the trader's overhead label, translating the current term anew each time the content is
 * asked for.
 */
#include "src/dungeon/traders/DarkTraderSpeech.h"

#include "engine/loc/Localization.h"

namespace dungeon {

engine::WorldLabel::Content DarkTraderSpeech::content() const {
  shown_ = engine::Localization::Translate(term());
  Content c;
  c.name = shown_;
  c.nameColor = engine::Color{0.8f, 0.6f, 1.0f};
  return c;
}

}  // namespace dungeon
