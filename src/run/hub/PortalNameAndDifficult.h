#pragma once
#include <array>
#include <string>

#include "engine/render/WorldLabel.h"

namespace run {

// The label over a hub portal: the translated name of the level it leads to and the room's chosen
// difficulty.
class PortalNameAndDifficult final : public engine::WorldLabel {
 public:
  // Under the portal's counter.
  static constexpr float kHeight = 2.2f;
  // By the difficulty table's row.
  static constexpr std::array<const char*, 3> kDifficultyTerms = {"tkDifficultyEasy", "tkDifficultyNormal", "tkDifficultyHard"};

  // A localisation term.
  void SetLevelName(std::string term) { levelName_ = std::move(term); }
  // The label's text for the room's difficulty now.
  const std::string& text() const;

  const engine::Transform& anchor() const override { return transform(); }
  float height() const override { return kHeight; }
  Content content() const override;

 private:
  std::string levelName_;
  // Rebuilt only when the difficulty changes, so drawing allocates nothing.
  mutable std::string shown_;
  mutable int shownDifficulty_ = -1;
};

}  // namespace run
