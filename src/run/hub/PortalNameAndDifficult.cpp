/*
 * Builds the label over a portal and keeps the text until the difficulty index changes; the
 * starting -1 makes the first call for a real row build it.
 */
#include "src/run/hub/PortalNameAndDifficult.h"

#include "engine/Singleton.h"
#include "engine/loc/Localization.h"
#include "src/net/rooms/Difficult.h"

namespace run {

const std::string& PortalNameAndDifficult::text() const {
  const net::Difficult* difficult = engine::Singleton<net::Difficult>::Get();
  // With no difficulty object, row 0 applies.
  const int index = difficult ? difficult->GetDifficult() : 0;
  if (index != shownDifficulty_) {
    shownDifficulty_ = index;
    shown_ = engine::Localization::Translate(levelName_);
    // Index 1 appends the translation of tkDifficultyNormal; index 3 is past the three rows and
    // leaves the level name alone.
    if (index >= 0 && index < static_cast<int>(kDifficultyTerms.size())) {
      shown_ += " - " + engine::Localization::Translate(kDifficultyTerms[static_cast<std::size_t>(index)]);
    }
  }
  return shown_;
}

engine::WorldLabel::Content PortalNameAndDifficult::content() const {
  Content shown;
  shown.name = text();
  shown.nameColor = engine::Color{0.85f, 0.9f, 1.0f};
  return shown;
}

}  // namespace run
